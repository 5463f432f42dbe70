# A launch with a link while a client holds the data folder's lock (here `flock`, standing for that client): the link
# goes to the folder's inbox, and the launch ends at once, keeping no log of its own.
# Run with -DCLIENT=<the program> -DHOME_FOLDER=<a folder that may be replaced> -DLINK=<the link>.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${HOME_FOLDER})
set(data ${HOME_FOLDER}/.local/share/quorvane)
file(MAKE_DIRECTORY ${data})
set(environment --unset=QUORVANE_DATA_DIR --unset=XDG_DATA_HOME --unset=XDG_STATE_HOME HOME=${HOME_FOLDER})
foreach(round 1 2)
    execute_process(COMMAND flock ${data}/client.lock ${CMAKE_COMMAND} -E env ${environment} ${CLIENT} ${LINK}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "" OR NOT errors STREQUAL "")
        message(FATAL_ERROR "The second launch ended with ${result}: ${output}${errors}")
    endif()
endforeach()
file(READ ${data}/inbox.jsonl inbox)
if(NOT inbox STREQUAL "{\"link\":\"${LINK}\"}\n{\"link\":\"${LINK}\"}\n")
    message(FATAL_ERROR "The inbox holds: ${inbox}")
endif()
if(EXISTS ${HOME_FOLDER}/.local/state/quorvane)
    message(FATAL_ERROR "The second launch kept a log, which would have pushed the running client's aside")
endif()
