# Refuses every #include "..." that points against the line of layers, so an upward include fails the build.
#
#   cmake -DROOT=<source root> -DLAYERS="<layer>;<layer>;..." [-DSTAMP=<file>] -P CheckLayers.cmake
#
# LAYERS lists the layers lowest first; a layer is a top-level folder ("core") or a module folder one level down
# ("engine/math"). A source may include its own layer and every layer listed before it, nothing else: not a layer
# above it, and not a folder of the tree that is no layer at all (tests/, bench/). Includes whose first folder
# names no folder of the tree (system and third-party headers, files beside the source) are not checked. Every
# refused include is listed with its file; on success STAMP, when given, is touched.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT OR NOT DEFINED LAYERS)
    message(FATAL_ERROR "CheckLayers.cmake needs -DROOT=<source root> and -DLAYERS=<layers, lowest first>")
endif()

# The rank of each layer, and the top-level folders that hold layers.
set(rank 0)
set(tops "")
foreach(layer ${LAYERS})
    set(rank_${layer} ${rank})
    math(EXPR rank "${rank} + 1")
    string(REGEX REPLACE "/.*" "" top "${layer}")
    list(APPEND tops ${top})
endforeach()
list(REMOVE_DUPLICATES tops)

# The layer of a path relative to the root ("engine/ui/Image.h" -> "engine/ui"), or empty when it is in none.
function(layer_of path out)
    set(result "")
    if(path MATCHES "^([^/]+)/([^/]+)/")
        set(two "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        if(DEFINED rank_${two})
            set(result "${two}")
        endif()
    endif()
    if(NOT result AND path MATCHES "^([^/]+)/")
        if(DEFINED rank_${CMAKE_MATCH_1})
            set(result "${CMAKE_MATCH_1}")
        endif()
    endif()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Folders of the tree that are no layer: a source may not reach into them.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
set(outside "")
foreach(entry ${entries})
    if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry IN_LIST tops AND NOT entry MATCHES "^(\\.|build)")
        list(APPEND outside ${entry})
    endif()
endforeach()

set(refused "")
set(checked 0)
foreach(top ${tops})
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp" "${ROOT}/${top}/*.cpp"
         "${ROOT}/${top}/*.inl")
    foreach(source ${sources})
        layer_of("${source}" from)
        if(NOT from)
            # A file of a layered folder outside its modules (engine/Foo.h): it belongs to no module.
            string(APPEND refused "  ${source}: the file lies in no layer (move it into one of ${top}/'s modules)\n")
            continue()
        endif()
        math(EXPR checked "${checked} + 1")
        file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
            if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
                continue()
            endif()
            set(target "${CMAKE_MATCH_1}")
            if(NOT target MATCHES "^([^/]+)/")
                continue() # a file beside the source
            endif()
            set(first "${CMAKE_MATCH_1}")
            if(first IN_LIST outside)
                string(APPEND refused "  ${source}: includes ${target}, which is in no layer\n")
                continue()
            endif()
            if(NOT first IN_LIST tops)
                continue() # a system or third-party header
            endif()
            layer_of("${target}" to)
            if(NOT to)
                string(APPEND refused "  ${source}: includes ${target}, which is in no layer\n")
            elseif(rank_${to} GREATER rank_${from})
                string(APPEND refused "  ${source}: includes ${target} (${to} is above ${from})\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(refused)
    message(FATAL_ERROR "Includes against the direction of the layers (lowest first: ${LAYERS}):\n${refused}"
                        "A lower layer reaches a higher one only through what the higher one registers with it.")
endif()
message(STATUS "Layers: ${checked} sources include only downwards")
if(DEFINED STAMP)
    file(TOUCH "${STAMP}")
endif()
