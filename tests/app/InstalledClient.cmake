# Installs the build into a fresh prefix and runs the installed client, which has no assets beside it: it must find
# them under share/, and a copy that has them nowhere must name the places it looked in.
# Run with -DBUILD=<build folder> -DPREFIX=<a folder that may be replaced>.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The install failed: ${errors}")
endif()

foreach(file bin/quorvane share/quorvane/Quorvane/Settings.json share/quorvane/Quorvane/Icon.png
             share/applications/quorvane.desktop share/icons/hicolor/256x256/apps/quorvane.png)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "The install has no ${file}")
    endif()
endforeach()
if(EXISTS ${PREFIX}/bin/assets)
    message(FATAL_ERROR "The install put assets beside the program")
endif()
file(READ ${PREFIX}/share/applications/quorvane.desktop entry)
if(NOT entry MATCHES "\nExec=quorvane %u\n" OR NOT entry MATCHES "\nIcon=quorvane\n")
    message(FATAL_ERROR "The desktop entry does not start the installed program with its icon and a link: ${entry}")
endif()
if(NOT entry MATCHES "\nMimeType=x-scheme-handler/quorvane;\n")
    message(FATAL_ERROR "The desktop entry does not take the client's links: ${entry}")
endif()

set(home ${PREFIX}/home)
set(environment --unset=QUORVANE_ASSETS --unset=QUORVANE_DATA_DIR --unset=XDG_DATA_HOME --unset=XDG_STATE_HOME
    HOME=${home})

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PREFIX}/bin/quorvane --headless --verbose
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The installed client ended with ${result}: ${errors}")
endif()
if(NOT errors MATCHES "(^|\n)Assets: ${PREFIX}/share/quorvane\n")
    message(FATAL_ERROR "The installed client did not use the assets under share/: ${errors}")
endif()
if(errors MATCHES "(^|\n)(error|warning): ")
    message(FATAL_ERROR "The installed client complained: ${errors}")
endif()
if(NOT EXISTS ${home}/.local/state/quorvane/quorvane.log)
    message(FATAL_ERROR "The installed client kept no log")
endif()

# Moved alone, away from the assets.
file(COPY ${PREFIX}/bin/quorvane DESTINATION ${PREFIX}/moved/bin)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PREFIX}/moved/bin/quorvane --headless
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 1)
    message(FATAL_ERROR "The moved client ended with ${result}: ${errors}")
endif()
foreach(place ${PREFIX}/moved/bin/assets ${PREFIX}/moved/share/quorvane QUORVANE_ASSETS)
    string(FIND "${errors}" "${place}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The moved client did not name ${place}: ${errors}")
    endif()
endforeach()
