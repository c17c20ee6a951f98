# qiro_layer(NAME SOURCES... DEPENDS layers...)
# One static library per layer. Each layer publishes only its own include/
# folder, so a header of a layer that is not linked cannot even be found:
# the link list is the dependency rule.
function(qiro_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${LAYER_DEPENDS})
endfunction()

# How long one test may run before ctest stops it as hung: far beyond what any needs on a
# slow, busy machine. A case on a real X server also starts and stops its own server.
set(QIRO_TEST_TIMEOUT 120)
set(QIRO_X_TEST_TIMEOUT 180)

# qiro_test(NAME SOURCES... DEPENDS layers...)
# One GoogleTest executable per layer, its cases discovered by ctest.
function(qiro_test name)
  cmake_parse_arguments(TEST "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${TEST_SOURCES})
  target_link_libraries(${name} PRIVATE ${TEST_DEPENDS} GTest::gtest GTest::gtest_main)
  # The helpers several test folders share (tests/*.h).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Anything that draws runs headless, whatever display the machine has, and tones go to
  # SDL's dummy audio device, whatever sound the machine has.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${QIRO_TEST_TIMEOUT}
      ENVIRONMENT QT_QPA_PLATFORM=offscreen ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy)
endfunction()

# qiro_x_test(TARGET)
# Runs the cases of an existing GoogleTest executable on a real X server: each case
# starts a private Xvfb of its own on a free display and stops it when it ends
# (tests/with-xvfb.sh), so ctest alone runs them and no other display is touched.
function(qiro_x_test target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/tests/with-xvfb.sh)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${QIRO_X_TEST_TIMEOUT} ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS xvfb)
endfunction()
