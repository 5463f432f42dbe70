# Starts the client from a fresh home with a link, and expects the log to say what became of it.
# Run with -DCLIENT=<the program> -DHOME_FOLDER=<a folder that may be replaced> -DLINK=<the link> -DEXPECT=<a log line>.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${HOME_FOLDER})
file(MAKE_DIRECTORY ${HOME_FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QUORVANE_DATA_DIR --unset=XDG_DATA_HOME
                        --unset=XDG_STATE_HOME HOME=${HOME_FOLDER} ${CLIENT} --headless --frames 3 --link ${LINK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The client ended with ${result}: ${errors}")
endif()
file(READ ${HOME_FOLDER}/.local/state/quorvane/quorvane.log log)
string(FIND "${log}" "${EXPECT}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "The log does not say '${EXPECT}':\n${log}")
endif()
string(FIND "${log}" "DeepLink Manager Init" init)
if(found LESS init)
    message(FATAL_ERROR "The link was read before the links manager started:\n${log}")
endif()
