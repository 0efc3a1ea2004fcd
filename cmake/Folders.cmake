# Gives a target the precompiled library headers, compiling them only once for all targets of one GROUP.
# Targets of a group must have the same compiler flags. The JSON header stays out: its templates would be
# instantiated anew for every source file.
function(precompile target group)
    get_property(first GLOBAL PROPERTY precompiled_${group})
    if(first)
        target_precompile_headers(${target} REUSE_FROM ${first})
        return()
    endif()
    set_property(GLOBAL PROPERTY precompiled_${group} ${target})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
        <memory> <mutex> <optional> <set> <span> <string> <thread> <typeindex> <utility> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

# One target for all the sources below a folder. They are object libraries, as the game's folders call each
# other in both directions and templates register themselves.
function(add_folder name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_link_libraries(${name} PUBLIC basics)
    endif()
endfunction()

# An interface target that links the object code of several folders into a program.
function(add_bundle name)
    add_library(${name} INTERFACE)
    foreach(folder ${ARGN})
        if(TARGET ${folder})
            # The precompiled header counts among the objects, but is nothing to link.
            set(objects $<FILTER:$<TARGET_OBJECTS:${folder}>,EXCLUDE,gch$>)
            target_link_libraries(${name} INTERFACE ${folder} ${objects})
        endif()
    endforeach()
endfunction()
