# Stages the delivered data into the program folder without replacing what the user changed:
#   cmake -DDATA=<delivered folder> -DSTAGE=<program folder> -DMANIFEST=<file> -P stage_data.cmake
# The program folder is the user's data folder too (main.ini, places lists, regions, the weather
# base, ticker scripts). The manifest, kept in the build folder, records the size and hash of
# every file as staging last put it there. A delivered file is copied when the program folder
# lacks it, or when the copy there is still exactly what staging left; a copy that differs from
# both is the user's and stays.
cmake_minimum_required(VERSION 3.25)

foreach(var DATA STAGE MANIFEST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "stage_data.cmake needs -D${var}=...")
  endif()
endforeach()

# Entries are kept in variables named after a hash of the path: paths hold Cyrillic letters and
# blanks, which a variable name cannot.
function(entry_key out rel)
  string(SHA1 key "${rel}")
  set(${out} "staged_${key}" PARENT_SCOPE)
endfunction()

# The manifest: one line per file, "<sha256> <size> <path under the program folder>".
set(known)
if(EXISTS "${MANIFEST}")
  file(STRINGS "${MANIFEST}" lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+) ([0-9]+) (.+)$")
      entry_key(key "${CMAKE_MATCH_3}")
      set(${key} "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      list(APPEND known "${CMAKE_MATCH_3}")
    endif()
  endforeach()
endif()

file(GLOB_RECURSE delivered LIST_DIRECTORIES false RELATIVE "${DATA}" "${DATA}/*")
list(SORT delivered)
set(copied 0)
foreach(rel IN LISTS delivered)
  set(src "${DATA}/${rel}")
  set(dest "${STAGE}/${rel}")
  file(SHA256 "${src}" src_hash)
  file(SIZE "${src}" src_size)
  entry_key(key "${rel}")
  set(take FALSE)
  if(NOT EXISTS "${dest}")
    set(take TRUE)
  else()
    file(SHA256 "${dest}" dest_hash)
    file(SIZE "${dest}" dest_size)
    if(dest_hash STREQUAL src_hash)
      set(${key} "${src_hash} ${src_size}")
    elseif(DEFINED ${key} AND "${${key}}" STREQUAL "${dest_hash} ${dest_size}")
      set(take TRUE)
    else()
      message(STATUS "Keeping ${rel}: it was changed in the program folder")
    endif()
  endif()
  if(take)
    # Copied beside and renamed over, so that an interrupted build leaves no half file.
    get_filename_component(folder "${dest}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${src}" "${dest}.staging")
    file(RENAME "${dest}.staging" "${dest}")
    set(${key} "${src_hash} ${src_size}")
    math(EXPR copied "${copied} + 1")
  endif()
  list(APPEND known "${rel}")
endforeach()

# Files no longer delivered keep their entries: should one come back, the program folder's copy
# is still recognised as staged.
list(REMOVE_DUPLICATES known)
list(SORT known)
set(text "")
foreach(rel IN LISTS known)
  entry_key(key "${rel}")
  if(DEFINED ${key})
    string(APPEND text "${${key}} ${rel}\n")
  endif()
endforeach()
get_filename_component(manifest_folder "${MANIFEST}" DIRECTORY)
file(MAKE_DIRECTORY "${manifest_folder}")
file(WRITE "${MANIFEST}.new" "${text}")
file(RENAME "${MANIFEST}.new" "${MANIFEST}")
if(copied GREATER 0)
  message(STATUS "Staged ${copied} delivered file(s) into ${STAGE}")
endif()
