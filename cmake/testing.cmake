# GoogleTest is built from its sources, since Windows and each sanitizer need a build of their own.
set(KOVRA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
block()
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  add_subdirectory(${KOVRA_GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
endblock()
target_compile_options(gtest PRIVATE -w)
include(GoogleTest)

# kovra_test(<name> LABEL <folder> SOURCES <file>... [LIBRARIES <target>...])
function(kovra_test name)
  cmake_parse_arguments(arg "" LABEL "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE kovra_options gtest_main ${arg_LIBRARIES})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${arg_LABEL})
endfunction()
