# Fails the build when a core folder includes a header it must not see. The core's folders
# stand on one another in one direction only: common/ on nothing of the game, playfield/ and
# scores/ on common/ alone (and themselves), flow/ on all three. Nothing in the core sees the
# windows, the sound or the app layer. replay/ stands on the core alone.
#
#   cmake -DSOURCE_DIR=<top> -DSTAMP=<file> -P check_includes.cmake
set(allowed_common common)
set(allowed_playfield common playfield)
set(allowed_scores common scores)
set(allowed_flow common playfield scores flow)
set(allowed_replay common playfield scores flow replay)
set(game_folders common playfield scores flow replay ui sound app)

set(faults "")
foreach(folder common playfield scores flow replay)
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp"
         "${SOURCE_DIR}/${folder}/*.in")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]*)/.*$" "\\1" top "${line}")
            if(top STREQUAL line)
                continue() # a header beside it, or one that names no folder
            endif()
            list(FIND game_folders "${top}" isGameFolder)
            list(FIND allowed_${folder} "${top}" isAllowed)
            if(isGameFolder GREATER -1 AND isAllowed EQUAL -1)
                file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
                string(APPEND faults "\n  ${shown}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "A core folder includes a header it must not see:${faults}")
endif()
file(TOUCH "${STAMP}")
