# Precompiles the heavy third-party headers for a target; extra headers may follow its name.
function(qv_precompile target)
    if(QV_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string>
            <unordered_map> <vector> <nlohmann/json.hpp> ${ARGN})
    endif()
endfunction()

# Makes qv_<layer> from src/<layer>, each linked to the one before it. A layer exports an include folder that
# holds nothing but a link to its own sources, so an include of a higher layer does not compile.
function(qv_add_layers)
    set(below "")
    foreach(layer IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        if(NOT sources)
            continue()
        endif()

        set(includes ${PROJECT_BINARY_DIR}/layers/${layer})
        file(MAKE_DIRECTORY ${includes})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${includes}/${layer} SYMBOLIC)

        add_library(qv_${layer} STATIC ${sources})
        target_include_directories(qv_${layer} PUBLIC ${includes})
        target_link_libraries(qv_${layer} PUBLIC ${below})
        if(QV_PRECOMPILE AND TARGET qv_core AND NOT layer STREQUAL "core")
            target_precompile_headers(qv_${layer} REUSE_FROM qv_core)
        else()
            qv_precompile(qv_${layer})
        endif()
        set(below qv_${layer})
    endforeach()
endfunction()
