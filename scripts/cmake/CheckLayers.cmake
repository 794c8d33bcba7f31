# Refuses every #include that points against the line of layers, so an upward include fails the build.
#
#   cmake -DROOT=<source root> -DLAYERS="<layer>;<layer>;..." [-DSTAMP=<file>] -P CheckLayers.cmake
#
# LAYERS lists the layers lowest first; a layer is a top-level folder ("core") or a module folder one level down
# ("engine/math"). A source may include its own layer and every layer listed before it, nothing else: not a layer
# above it, and not a folder of the tree that is no layer at all (tests/, bench/).
#
# An include is found the way the compiler finds it, with the source root on the include path:
#   - "a/b.h" first beside the source (when that file exists there), else from the root;
#   - <a/b.h> from the root;
#   - one with "." or ".." in it ("../flow/X.h", "sub/../../y.h") is resolved against the source's own folder
#     ("<...>" against the root) and refused when it leaves the tree.
# Only top-level folders of the tree count: an include from the root whose first folder names none of them
# (<vector>, <SDL2/SDL.h>, "bullet/...") is a system or third-party header and is not checked. Every refused
# include is listed with its file; on success STAMP, when given, is touched.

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

# The layer of a path relative to the root ("engine/ui/Image.h" -> "engine/ui"), or empty when it is in none. A
# macro: it runs for every include, and a function call costs more than the rest of the loop.
macro(layer_of path out)
    set(${out} "")
    if("${path}" MATCHES "^([^/]+)/([^/]+)/")
        if(DEFINED "rank_${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
            set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        elseif(DEFINED "rank_${CMAKE_MATCH_1}")
            set(${out} "${CMAKE_MATCH_1}")
        endif()
    elseif("${path}" MATCHES "^([^/]+)/")
        if(DEFINED "rank_${CMAKE_MATCH_1}")
            set(${out} "${CMAKE_MATCH_1}")
        endif()
    endif()
endmacro()

# Folders of the tree that are no layer: a source may not reach into them.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
set(outside "")
foreach(entry ${entries})
    if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry IN_LIST tops AND NOT entry MATCHES "^(\\.|build)")
        list(APPEND outside ${entry})
    endif()
endforeach()

# Every source of the layered folders, also a set (known_<path>) for finding a file beside a source without asking
# the disk; a file of another kind beside a source is looked for on the disk.
set(globs "")
foreach(top ${tops})
    list(APPEND globs "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp" "${ROOT}/${top}/*.cpp" "${ROOT}/${top}/*.inl")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${ROOT}" ${globs})
foreach(source ${sources})
    set("known_${source}" TRUE)
endforeach()

set(refused "")
set(checked 0)
foreach(source ${sources})
    layer_of("${source}" from)
    if(NOT from)
        # A file of a layered folder outside its modules (engine/Foo.h): it belongs to no module.
        string(REGEX REPLACE "/.*" "" top "${source}")
        string(APPEND refused "  ${source}: the file lies in no layer (move it into one of ${top}/'s modules)\n")
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    string(REGEX REPLACE "/[^/]*$" "" dir "${source}")
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
        if(NOT line MATCHES "#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
            continue()
        endif()
        set(target "${CMAKE_MATCH_2}")
        # path: the included file relative to the root; ours: it is a file of the tree whatever its folder;
        # that: how the message names the file when path is not what the include says.
        set(ours FALSE)
        set(that "")
        if(CMAKE_MATCH_1 STREQUAL "<")
            if(NOT target MATCHES "/")
                continue() # <vector>, <cmath>
            endif()
            set(written "<${target}>")
            set(path "${target}")
            set(from_folder "")
        else()
            set(written "${target}")
            if(DEFINED "known_${dir}/${target}")
                set(path "${dir}/${target}") # a file beside the source, or in a folder beneath it
                set(that ", that is ${path}")
                set(ours TRUE)
            elseif(NOT target MATCHES "\\.(h|hpp|cpp|inl)$" AND EXISTS "${ROOT}/${dir}/${target}")
                set(path "${dir}/${target}")
                set(that ", that is ${path}")
                set(ours TRUE)
            else()
                set(path "${target}")
            endif()
            set(from_folder "${dir}/")
        endif()
        if(target MATCHES "(^|/)\\.\\.?(/|$)")
            # Relative: from the source's folder ("..."), or from the root (<...>).
            cmake_path(SET path NORMALIZE "${from_folder}${target}")
            if(path MATCHES "^\\.\\.(/|$)")
                string(APPEND refused "  ${source}: includes ${written}, which leaves the tree\n")
                continue()
            endif()
            set(that ", that is ${path}")
            set(ours TRUE)
        endif()
        if(NOT ours)
            if(NOT path MATCHES "^([^/]+)/")
                continue() # a file beside the source that is not there (made by the build, or a typo)
            endif()
            if(NOT CMAKE_MATCH_1 IN_LIST tops AND NOT CMAKE_MATCH_1 IN_LIST outside)
                continue() # a system or third-party header
            endif()
        endif()
        layer_of("${path}" to)
        if(NOT to)
            string(APPEND refused "  ${source}: includes ${written}${that}, which is in no layer\n")
        elseif(rank_${to} GREATER rank_${from})
            string(APPEND refused "  ${source}: includes ${written}${that} (${to} is above ${from})\n")
        endif()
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
