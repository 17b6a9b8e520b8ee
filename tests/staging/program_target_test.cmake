# The target `program` of the build in BUILD_DIR: the program folder's executable, platform
# library and data, and nothing that only the tests, tools or benchmarks need.
#   cmake -DBUILD_DIR=... -DMAKE_PROGRAM=<ninja> -P program_target_test.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

run(parts "ninja -t query program" "${MAKE_PROGRAM}" -C "${BUILD_DIR}" -t query program)
foreach(part atlasdesk/atlasdesk atlasdesk/libplatform.so stage_data)
  string(FIND "${parts}" "    ${part}\n" at)
  if(at LESS 0)
    message(SEND_ERROR "program does not build ${part}:\n${parts}")
  endif()
endforeach()

run(inputs "ninja -t inputs program" "${MAKE_PROGRAM}" -C "${BUILD_DIR}" -t inputs program)
string(REPLACE "\n" ";" inputs "${inputs}")
foreach(input IN LISTS inputs)
  if(input MATCHES "(^|/)(tests|bench|tools|testplugins)/" OR input MATCHES "testsupport|GTest|gtest|benchmark")
    message(SEND_ERROR "program needs ${input}, which the program folder does not hold")
  endif()
endforeach()
