# tovlin_add_library(name SOURCES ... [DEPS ...])
# One static library per folder; its folder is on the include path of whoever links it.
function(tovlin_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tovlin_add_test(name SOURCES ... [DEPS ...])
# A GoogleTest executable registered with ctest. Tests run without a display.
function(tovlin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tovlin_testsupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

include(GoogleTest)

# tovlin_add_cli_test(name SOURCES ... [DEPS ...])
# A test that runs the built tovlin-cli (tests/support/CliProcess.h's runCli).
function(tovlin_add_cli_test name)
  tovlin_add_test(${name} ${ARGN})
  target_compile_definitions(${name} PRIVATE TOVLIN_CLI_PATH="$<TARGET_FILE:tovlin-cli>")
  add_dependencies(${name} tovlin-cli)
endfunction()
