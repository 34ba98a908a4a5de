# Serialisable classes register themselves from static initialisers, and a
# reader meets a class only by the name stored in a file. A plain static
# library would drop the object files that nothing names directly, and with
# them their registration, so every layer is linked whole.
function(selvane_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A program's entry point lives beside its layer but not in it.
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS ARGN)
    target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
endfunction()

# Links a program to layers, whole, for the same reason.
function(selvane_link target)
  foreach(dep IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
endfunction()

# One GoogleTest program per layer; every *Test.cpp file of the folder goes in,
# with the tests' shared support and the given main.
function(selvane_add_test_program name main)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  selvane_link(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${main} testsupport GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
                       PROPERTIES ENVIRONMENT "SELVANE_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

# The tests of a Qt-free layer.
function(selvane_test_program name)
  selvane_add_test_program(${name} GTest::gtest_main ${ARGN})
endfunction()

# The tests of a Qt layer: they run in the one offscreen application that the
# test support makes before the first test.
function(selvane_gui_test_program name)
  selvane_add_test_program(${name} offscreen_test_main ${ARGN})
  target_link_libraries(${name} PRIVATE testsupport_qt Qt6::Test)
endfunction()
