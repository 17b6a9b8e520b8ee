# Stages a small delivered folder through a build, changes files on both sides as a user and a
# new delivery would, builds again and checks what the program folder holds.
#   cmake -DATLAS_SOURCE_DIR=... -DWORK=... -DGENERATOR=... -DMAKE_PROGRAM=... -P staging_test.cmake
cmake_minimum_required(VERSION 3.25)

set(data "${WORK}/data")
set(stage "${WORK}/stage")

function(put path text)
  get_filename_component(folder "${path}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${path}" "${text}")
endfunction()

function(expect_text path text what)
  if(NOT EXISTS "${path}")
    message(SEND_ERROR "${what}: ${path} is missing")
    return()
  endif()
  # Compared as hex: brackets and line ends do not survive CMake's own string handling whole.
  file(READ "${path}" actual HEX)
  string(HEX "${text}" expected)
  if(NOT actual STREQUAL expected)
    file(READ "${path}" shown)
    message(SEND_ERROR "${what}: ${path} holds \"${shown}\", expected \"${text}\"")
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# One build of the staging project; its output goes to `out` in the caller.
function(build out)
  run(text "the build" ${CMAKE_COMMAND} --build "${WORK}/build")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
put("${data}/main.ini" "[MAIN]\r\nSKIN=Skins\\blue.jss\r\n")
put("${data}/temper.vtem" "delivered 1")
put("${data}/Karta/КартаМира/NEW KARTA.txt" "cities 1")
put("${data}/Karta/Атлантика/Data.txt" "regions 1")

run(text "configuring the staging project"
  ${CMAKE_COMMAND} -S "${ATLAS_SOURCE_DIR}/tests/staging/project" -B "${WORK}/build"
  -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DATLAS_SOURCE_DIR=${ATLAS_SOURCE_DIR}"
  "-DATLAS_TEST_DATA=${data}" "-DATLAS_TEST_STAGE=${stage}")

# A first build stages everything.
build(out)
expect_text("${stage}/main.ini" "[MAIN]\r\nSKIN=Skins\\blue.jss\r\n" "first staging")
expect_text("${stage}/temper.vtem" "delivered 1" "first staging")
expect_text("${stage}/Karta/КартаМира/NEW KARTA.txt" "cities 1" "first staging")
expect_text("${stage}/Karta/Атлантика/Data.txt" "regions 1" "first staging")

# The user changes a setting, saves regions, writes a file of their own and deletes one; a new
# delivery changes the settings, the weather base and the regions and adds a skin.
put("${stage}/main.ini" "[MAIN]\r\nSKIN=Skins\\green.jss\r\n")
put("${stage}/Karta/Атлантика/Data.txt" "regions of the user")
put("${stage}/Мой скрипт.vscr" "user script")
file(REMOVE "${stage}/Karta/КартаМира/NEW KARTA.txt")
put("${data}/main.ini" "[MAIN]\r\nSKIN=Skins\\red.jss\r\n")
put("${data}/temper.vtem" "delivered 2")
put("${data}/Karta/Атлантика/Data.txt" "regions 2")
put("${data}/Skins/new.jss" "skin")

build(out)
expect_text("${stage}/main.ini" "[MAIN]\r\nSKIN=Skins\\green.jss\r\n" "a changed setting stays")
expect_text("${stage}/Karta/Атлантика/Data.txt" "regions of the user" "saved regions stay")
expect_text("${stage}/Мой скрипт.vscr" "user script" "the user's own file stays")
expect_text("${stage}/temper.vtem" "delivered 2" "an unchanged file follows the delivery")
expect_text("${stage}/Karta/КартаМира/NEW KARTA.txt" "cities 1" "a missing file comes back")
expect_text("${stage}/Skins/new.jss" "skin" "a newly delivered file appears")
if(NOT out MATCHES "Keeping main.ini")
  message(SEND_ERROR "the build did not say that it kept main.ini:\n${out}")
endif()

# A build with nothing changed changes nothing.
build(out)
expect_text("${stage}/main.ini" "[MAIN]\r\nSKIN=Skins\\green.jss\r\n" "a second build keeps the setting")
expect_text("${stage}/temper.vtem" "delivered 2" "a second build")

# A file the user made equal to the delivered one counts as staged again and follows later
# deliveries.
put("${stage}/main.ini" "[MAIN]\r\nSKIN=Skins\\red.jss\r\n")
build(out)
put("${data}/main.ini" "[MAIN]\r\nSKIN=Skins\\blue.jss\r\n")
build(out)
expect_text("${stage}/main.ini" "[MAIN]\r\nSKIN=Skins\\blue.jss\r\n" "a file put back as delivered is updated")

# Without a record of what was staged, a copy that differs from the delivery is the user's.
file(REMOVE "${WORK}/build/staged-data.txt")
put("${stage}/temper.vtem" "downloaded weather")
build(out)
expect_text("${stage}/temper.vtem" "downloaded weather" "with no manifest a differing copy stays")
expect_text("${stage}/main.ini" "[MAIN]\r\nSKIN=Skins\\blue.jss\r\n" "with no manifest an equal copy stays")

file(REMOVE_RECURSE "${WORK}")
