find_package(GTest REQUIRED)
include(GoogleTest)

# One test executable per area of the source tree: every .cpp under tests/<area>,
# except those under the EXCLUDE subdirectories (areas of their own).
# CTest runs each test alone, and once more the whole executable in one process
# (test "<exe>_whole", label "whole"), so state one test leaves behind for the
# next shows as a failure.
# LIBRARIES are linked in addition to the test support; ENVIRONMENT (one
# NAME=value) is set for this executable's tests only. It goes through
# ENVIRONMENT_MODIFICATION because gtest_discover_tests splits list values.
function(pomu_add_test_area area)
  cmake_parse_arguments(ARG "" "ENVIRONMENT" "EXCLUDE;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "${area}")
  set(exe "test_${exe}")
  add_executable(${exe} ${sources})
  pomu_warnings(${exe})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBRARIES} pomu_test_main pomu_test_support GTest::gtest GTest::gmock)
  set(extra)
  if(ARG_ENVIRONMENT)
    string(FIND "${ARG_ENVIRONMENT}" "=" eq)
    string(SUBSTRING "${ARG_ENVIRONMENT}" 0 ${eq} name)
    math(EXPR eq "${eq} + 1")
    string(SUBSTRING "${ARG_ENVIRONMENT}" ${eq} -1 value)
    set(extra ENVIRONMENT_MODIFICATION "${name}=set:${value}")
  endif()
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 300 ENVIRONMENT "POMU_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${extra}
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${exe}_whole COMMAND ${exe})
  set_tests_properties(${exe}_whole PROPERTIES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    TIMEOUT 900 LABELS whole ENVIRONMENT "POMU_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${extra})
endfunction()
