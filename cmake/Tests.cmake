find_package(GTest REQUIRED)
include(GoogleTest)

# Tests are built unoptimised: their time goes into compiling, not into running.
add_library(test_options INTERFACE)
target_include_directories(test_options INTERFACE .)
target_compile_options(test_options INTERFACE -O0)
target_link_libraries(test_options INTERFACE engine GTest::gtest_main GTest::gmock)

fernwhistle_sources(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_link_libraries(test_support PUBLIC test_options)
target_precompile_headers(test_support PRIVATE ${FERNWHISTLE_COMMON_HEADERS} <gtest/gtest.h>)

# One program for each folder of tests. The game has statics, so each test runs in a process of its own.
foreach(folder engine tables core toolkit ponies world games/castle_puzzle games/runner content)
  cmake_path(GET folder FILENAME area)
  if(area STREQUAL engine)
    fernwhistle_program(${area}_tests tests/${folder} test_support engine)
  else()
    fernwhistle_program(${area}_tests tests/${folder} test_support content)
  endif()
  if(TARGET ${area}_tests)
    target_precompile_headers(${area}_tests REUSE_FROM test_support)
    gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
  endif()
endforeach()

# A script whose name ends in ".2" before the extension restarts the game on its namesake's data folder.
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.play)
list(FILTER journeys EXCLUDE REGEX "\\.[0-9]\\.play$")
foreach(script ${journeys})
  cmake_path(GET script STEM name)
  add_test(NAME journey.${name} COMMAND ${CMAKE_SOURCE_DIR}/tools/run-journey ${CMAKE_BINARY_DIR} ${script})
  set_tests_properties(journey.${name} PROPERTIES TIMEOUT 900)
endforeach()

set(trials monkey kills damage repeat)
if(NOT FERNWHISTLE_SANITIZE)
  list(APPEND trials memory)  # AddressSanitizer holds freed memory back.
endif()
foreach(trial ${trials})
  add_test(NAME soak.${trial} COMMAND ${CMAKE_SOURCE_DIR}/tools/soak ${CMAKE_BINARY_DIR} short ${trial})
  # The cost makes these long ones start first.
  set_tests_properties(soak.${trial} PROPERTIES TIMEOUT 1800 COST 1000)
endforeach()

add_test(NAME borders COMMAND ${CMAKE_SOURCE_DIR}/tools/check-borders)

# These start the real programs in a real window, on an X server of their own.
file(GLOB window_tests CONFIGURE_DEPENDS tests/window/*)
list(FILTER window_tests EXCLUDE REGEX "\\.sh$")
foreach(script ${window_tests})
  cmake_path(GET script STEM name)
  add_test(NAME window.${name} COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${script} ${CMAKE_BINARY_DIR})
  set_tests_properties(window.${name} PROPERTIES TIMEOUT 900 RESOURCE_LOCK display)
endforeach()
