// Runs before the game's main: mounts IndexedDB (through Emscripten's IDBFS) over the folder where SDL
// keeps the app's data ("/libsdl/<org>/<app>/", so the saves in "Data" and the preferences), restores its
// content and only then lets main start. Module.hexfitPersist() writes the folder back to IndexedDB; the
// game calls it after every save write. Syncs never overlap: a request during a sync runs once after it.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var root = '/libsdl';
  try {
    FS.mkdir(root);
  } catch (e) {
    // already there
  }
  try {
    FS.mount(IDBFS, {}, root);
  } catch (e) {
    console.warn('[warning] Web: no IndexedDB, progress will not survive a reload: ' + e);
    return;
  }
  addRunDependency('hexfit-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('[warning] Web: could not restore the saved data: ' + err);
    else console.log('[info] Web: data folder restored from IndexedDB');
    removeRunDependency('hexfit-data');
  });

  var busy = false, again = false;
  Module['hexfitPersist'] = function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('[warning] Web: could not store the data: ' + err);
      if (Module['onHexfitPersisted']) Module['onHexfitPersisted'](!err);
      if (again) {
        again = false;
        Module['hexfitPersist']();
      }
    });
  };
  // Leaving or hiding the page: one more sync, in case a write's sync is still pending.
  window.addEventListener('pagehide', function () { Module['hexfitPersist'](); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module['hexfitPersist']();
  });
});
// The engine's after-write hook is registered before main reads anything.
Module['onRuntimeInitialized'] = (function (next) {
  return function () {
    Module['_hexfit_web_start']();
    if (next) next();
  };
})(Module['onRuntimeInitialized']);
