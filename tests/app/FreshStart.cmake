# Runs the command given after "--" as a new user would, from a home that holds nothing of the client's, and expects
# the client to print nothing but warnings, and to keep its whole log in the file.
# Run with -DHOME_FOLDER=<a folder that may be replaced>.
cmake_minimum_required(VERSION 3.25)

set(command)
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    if(after_separator)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif("${CMAKE_ARGV${index}}" STREQUAL "--")
        set(after_separator TRUE)
    endif()
endforeach()

file(REMOVE_RECURSE ${HOME_FOLDER})
file(MAKE_DIRECTORY ${HOME_FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QUORVANE_DATA_DIR --unset=XDG_DATA_HOME
                        --unset=XDG_STATE_HOME HOME=${HOME_FOLDER} ${command}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The client ended with ${result}: ${errors}")
endif()
if(NOT output STREQUAL "")
    message(FATAL_ERROR "The client printed: ${output}")
endif()
string(REGEX REPLACE "\n$" "" lines "${errors}")
string(REPLACE "\n" ";" lines "${lines}")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^warning: ")
        message(FATAL_ERROR "A line that is not a warning: '${line}', in:\n${errors}")
    endif()
endforeach()

file(READ ${HOME_FOLDER}/.local/state/quorvane/quorvane.log log)
foreach(line "\nData folder: ${HOME_FOLDER}/.local/share/quorvane\n" "\nGame Managers Init\n")
    string(FIND "${log}" "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The log file does not hold the start: ${log}")
    endif()
endforeach()
