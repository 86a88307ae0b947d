find_package(GTest REQUIRED)
include(GoogleTest)

# One test executable per area of the source tree: every .cpp under tests/<area>.
function(pomu_add_test_area area)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "${area}")
  set(exe "test_${exe}")
  add_executable(${exe} ${sources})
  pomu_warnings(${exe})
  target_link_libraries(${exe} PRIVATE pomu_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 300 ENVIRONMENT "POMU_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
