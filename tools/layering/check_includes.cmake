# Fails the build when a folder includes a header it must not see. The folders stand on one
# another in one direction only: files/ (the safe-file module) on nothing of the game, common/ on
# files/, playfield/ and scores/ on common/ and files/ (and themselves), flow/ on all of those,
# storage/ (the table's store) and replay/ on the core. Beside the core, levels/ stands on the
# core's level reader, editor/ on levels/, input/ on nothing of the game, preferences/ on the
# safe-file module, and world/ (sending a score) on common/ and preferences/. None of them sees
# the windows, the sound or the app layer.
#
#   cmake -DSOURCE_DIR=<top> -DSTAMP=<file> -P check_includes.cmake
set(allowed_files files)
set(allowed_common common files)
set(allowed_playfield common files playfield)
set(allowed_scores common files scores)
set(allowed_flow common files playfield scores flow)
set(allowed_storage common files scores storage)
set(allowed_replay common files playfield scores flow replay)
set(allowed_levels common files playfield levels)
set(allowed_editor common files playfield levels editor)
set(allowed_input input)
set(allowed_preferences files preferences)
set(allowed_world common files preferences world)
set(checked_folders files common playfield scores flow storage replay levels editor input
    preferences world)
set(game_folders ${checked_folders} ui sound app server)

set(faults "")
foreach(folder IN LISTS checked_folders)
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
    message(FATAL_ERROR "A folder includes a header it must not see:${faults}")
endif()
file(TOUCH "${STAMP}")
