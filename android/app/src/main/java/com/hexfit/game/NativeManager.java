package com.hexfit.game;

import android.app.Activity;
import android.content.Intent;
import android.net.Uri;
import java.util.Locale;
import org.libsdl.app.SDLActivity;

/**
 * What the game asks of the phone itself, called from the native side (engine/device/AndroidBridge.cpp).
 * Every method is static; the native side finds each one by the name and signature it lists in
 * engine/device/AndroidMethods.h, and a test checks that both lists agree.
 */
public final class NativeManager {
    private NativeManager() {}

    /** The language of the Java default locale ("en", "ko"); the native side upper-cases it. */
    public static String getLanguageCode() {
        return Locale.getDefault().getLanguage();
    }

    /** The country of the Java default locale ("US", "gb"); the native side upper-cases it. */
    public static String getCountryCode() {
        return Locale.getDefault().getCountry();
    }

    /** Opens the system share sheet with a plain text; returns at once, the choice is not reported. */
    public static void shareText(String title, String text) {
        final Activity activity = currentActivity();
        if (activity == null) return;
        final Intent intent = new Intent();
        intent.setAction(Intent.ACTION_SEND);
        intent.setType("text/plain");
        intent.putExtra(Intent.EXTRA_SUBJECT, title);
        intent.putExtra(Intent.EXTRA_TITLE, title);
        intent.putExtra(Intent.EXTRA_TEXT, text);
        final Intent chooser = Intent.createChooser(intent, "Share Via");
        activity.runOnUiThread(() -> activity.startActivity(chooser));
    }

    /** Opens a web page or a store page; anything but http, https and market is refused. */
    public static boolean openAddress(String address) {
        final Activity activity = currentActivity();
        if (activity == null || address == null) return false;
        final Uri uri = Uri.parse(address);
        final String scheme = uri.getScheme();
        if (!"http".equals(scheme) && !"https".equals(scheme) && !"market".equals(scheme)) return false;
        final Intent view = new Intent(Intent.ACTION_VIEW, uri);
        view.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        try {
            activity.startActivity(view);
            return true;
        } catch (android.content.ActivityNotFoundException e) {
            return false;
        }
    }

    private static Activity currentActivity() {
        final android.content.Context context = SDLActivity.getContext();
        return context instanceof Activity ? (Activity) context : null;
    }
}
