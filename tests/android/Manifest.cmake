# Checks android/app/src/main/AndroidManifest.xml; SOURCE is the repository, XMLLINT the XML checker.
set(manifest ${SOURCE}/android/app/src/main/AndroidManifest.xml)
if(NOT XMLLINT)
  message(FATAL_ERROR "xmllint not found (tools/bootstrap.sh installs libxml2-utils)")
endif()
execute_process(COMMAND ${XMLLINT} --noout ${manifest} RESULT_VARIABLE bad ERROR_VARIABLE why)
if(bad)
  message(FATAL_ERROR "${manifest} is not well-formed XML:\n${why}")
endif()
file(READ ${manifest} text)
# Comments may mention permissions; only elements count.
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" text "${text}")

# The permissions the game needs: none (saves in the app's own folder; ads and services are local stand-ins).
set(allowed "")
string(REGEX MATCHALL "<uses-permission[^>]*android:name=\"[^\"]+\"" found "${text}")
foreach(p ${found})
  string(REGEX REPLACE ".*android:name=\"([^\"]+)\"" "\\1" name "${p}")
  if(NOT name IN_LIST allowed)
    message(FATAL_ERROR "the manifest asks for ${name}, which the game does not need")
  endif()
endforeach()

foreach(needed "android:screenOrientation=\"portrait\"" "android:name=\"com.hexfit.game.HexfitActivity\""
               "android.intent.action.MAIN" "android.intent.category.LAUNCHER")
  string(FIND "${text}" "${needed}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the manifest lacks ${needed}")
  endif()
endforeach()
if(NOT EXISTS ${SOURCE}/android/app/src/main/java/com/hexfit/game/HexfitActivity.java)
  message(FATAL_ERROR "the manifest's activity has no Java class")
endif()
message(STATUS "manifest: well-formed, portrait, no permissions")
