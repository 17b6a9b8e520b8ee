# run(<out> <what> <command>...): runs a command for the staging tests, at most 60 s, and stops
# the test with its output when it fails; its output goes to <out> in the caller.
function(run out what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
