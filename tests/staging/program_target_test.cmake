# The target `program` of the build in BUILD_DIR: the program folder's executable, platform
# library and data, and nothing that only the tests, tools or benchmarks need.
#   cmake -DBUILD_DIR=... -DMAKE_PROGRAM=<ninja> -P program_target_test.cmake
cmake_minimum_required(VERSION 3.25)

function(ninja_tool out tool)
  execute_process(COMMAND "${MAKE_PROGRAM}" -C "${BUILD_DIR}" -t ${tool} program
    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ninja -t ${tool} program failed (${rc}): ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

ninja_tool(parts query)
foreach(part atlasdesk/atlasdesk atlasdesk/libplatform.so stage_data)
  string(FIND "${parts}" "    ${part}\n" at)
  if(at LESS 0)
    message(SEND_ERROR "program does not build ${part}:\n${parts}")
  endif()
endforeach()

ninja_tool(inputs inputs)
string(REPLACE "\n" ";" inputs "${inputs}")
foreach(input IN LISTS inputs)
  if(input MATCHES "(^|/)(tests|bench|tools|testplugins)/" OR input MATCHES "testsupport|GTest|gtest|benchmark")
    message(SEND_ERROR "program needs ${input}, which the program folder does not hold")
  endif()
endforeach()
