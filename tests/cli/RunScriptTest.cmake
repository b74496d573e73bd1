# Runs scripts/run as a newcomer would and checks what it built and where.
file(READ "${TEST_BUILD}/CMakeCache.txt" test_cache_before)

execute_process(COMMAND ${CMAKE_COMMAND} -E env ZORBIUT_RUN_BUILD_DIR=${RUN_BUILD} ${ROOT}/scripts/run --version
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^zorbiut [0-9]")
  message(FATAL_ERROR "scripts/run --version: status ${status}\n${out}\n${err}")
endif()

file(STRINGS "${RUN_BUILD}/CMakeCache.txt" build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type STREQUAL "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo")
  message(FATAL_ERROR "the program was built as ${build_type}")
endif()
file(READ "${RUN_BUILD}/compile_commands.json" commands)
if(NOT commands MATCHES "-O2 -g" OR commands MATCHES "-fsanitize")
  message(FATAL_ERROR "the program was not compiled optimised with debug information")
endif()

# The test build is left as it was: same folder settings, no program of the run in it.
file(READ "${TEST_BUILD}/CMakeCache.txt" test_cache_after)
if(NOT test_cache_before STREQUAL test_cache_after)
  message(FATAL_ERROR "scripts/run changed the test build in ${TEST_BUILD}")
endif()
message(STATUS "scripts/run built ${build_type} in ${RUN_BUILD}")
