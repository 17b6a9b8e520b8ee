# Shared build helpers.
set(ATLAS_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The target `program` builds what the program folder holds and nothing else (no tests, tools or
# benchmarks): `bash scripts/run` builds it. Each executable, library and plug-in of the folder
# joins it through atlas_program_part; the functions below do so for their own targets.
if(NOT TARGET program)
  add_custom_target(program)
endif()

function(atlas_program_part target)
  add_dependencies(program ${target})
endfunction()

# A target that stages the delivered files of data into the program folder stage at every build,
# recording in manifest what it put there; a file the user changed there is never replaced.
function(atlas_stage_data target data stage manifest)
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -DDATA=${data} -DSTAGE=${stage} -DMANIFEST=${manifest}
            -P ${ATLAS_CMAKE_DIR}/stage_data.cmake
    COMMENT "Staging the program folder's data"
    VERBATIM)
  atlas_program_part(${target})
endfunction()

# Sources of a folder, recursively, picked up without editing CMake files.
function(atlas_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Executables of the program folder find their libraries beside themselves.
function(atlas_stage_executable target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${ATLAS_STAGE_DIR}
    BUILD_RPATH "$ORIGIN")
  atlas_program_part(${target})
endfunction()

# A plug-in library, <Name>.dll, built in Plugins/ and finding the platform library one folder
# up; it belongs to no folder's program (the tests' plug-ins are built so).
function(atlas_plugin_library target name)
  add_library(${target} MODULE ${ARGN})
  target_link_libraries(${target} PRIVATE platform Qt6::Widgets)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name} PREFIX "" SUFFIX ".dll"
    # Each library keeps its classes to itself: two plug-ins (or a plug-in and the program) may
    # have a window class of the same name.
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${ATLAS_PLUGIN_DIR}
    BUILD_RPATH "$ORIGIN/..")
endfunction()

# A plug-in of the program folder.
function(atlas_plugin target name)
  atlas_plugin_library(${target} ${name} ${ARGN})
  atlas_program_part(${target})
endfunction()

# A delivered plug-in, from the sources of the calling folder: <Name>.dll in Plugins/, linking
# the plug-in contract, as target plugin_<Name>. The contract test runs over every one.
function(atlas_delivered_plugin name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  atlas_plugin(plugin_${name} ${name} ${sources})
  target_link_libraries(plugin_${name} PRIVATE plugincontract)
  set_property(GLOBAL APPEND PROPERTY ATLAS_DELIVERED_PLUGINS plugin_${name})
endfunction()
