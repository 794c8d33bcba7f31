# Runs the build's include check over the small trees in fixtures/ and compares each outcome with the expected one:
# a tree whose includes all point down passes (rooted, in angle brackets, relative, beside, and system headers), and
# every include against the line, into a folder that is no layer, out of the tree, or from a file outside every
# module fails the check with that file and include named.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DFIXTURES=<fixtures folder> -P CheckLayersTest.cmake

set(layers "engine/low;engine/high;game;app")
set(failures "")

# check(<tree> <PASS|FAIL> [<text the output must hold>...])
function(check tree outcome)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURES}/${tree} "-DLAYERS=${layers}" -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # CMake wraps long messages: compare with the line breaks and indents taken out.
    string(REGEX REPLACE "[ \n]+" " " output "${out} ${err}")
    if(outcome STREQUAL "PASS" AND NOT result EQUAL 0)
        string(APPEND failures "${tree}: expected the check to pass, it failed:\n${output}\n")
    elseif(outcome STREQUAL "FAIL" AND result EQUAL 0)
        string(APPEND failures "${tree}: expected the check to fail, it passed:\n${output}\n")
    endif()
    foreach(text ${ARGN})
        string(FIND "${output}" "${text}" at)
        if(at EQUAL -1)
            string(APPEND failures "${tree}: the output lacks \"${text}\":\n${output}\n")
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

check(downward PASS "Layers: 7 sources include only downwards")
# Each way of reaching up is refused with its file and the include as written: rooted, in angle brackets, up and
# over from the source's folder (named as what it resolves to), and out of the tree.
check(upward FAIL "engine/low/Low.h: includes engine/high/High.h (engine/high is above engine/low)"
      "engine/low/Low.h: includes <engine/high/High.h> (engine/high is above engine/low)"
      "engine/low/Low.h: includes ../high/High.h, that is engine/high/High.h (engine/high is above engine/low)"
      "engine/low/Low.h: includes sub/../../high/High.h, that is engine/high/High.h (engine/high is above engine/low)"
      "game/Game.cpp: includes app/Main.h (app is above game)"
      "game/Game.cpp: includes <app/Main.h> (app is above game)"
      "game/Game.cpp: includes ../app/Main.h, that is app/Main.h (app is above game)"
      "game/Game.cpp: includes ../../Outside.h, which leaves the tree"
      "game/Game.cpp: includes <../Outside.h>, which leaves the tree")
check(outside FAIL "game/Game.cpp: includes tests/Fixture.h, which is in no layer"
      "game/Game.cpp: includes <tests/Fixture.h>, which is in no layer"
      "game/Game.cpp: includes ../tests/Fixture.h, that is tests/Fixture.h, which is in no layer"
      "engine/Loose.h: the file lies in no layer")

# The allowed include of the same tree is not listed among the refused ones.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURES}/upward "-DLAYERS=${layers}" -P ${CHECK}
                ERROR_VARIABLE err)
string(FIND "${err}" "engine/high/High.h: includes" allowed)
if(NOT allowed EQUAL -1)
    string(APPEND failures "upward: an include down the line was refused:\n${err}\n")
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "The include check passes the downward tree and refuses the others")
