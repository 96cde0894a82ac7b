# The seams between the layers. Only the platform's desktop backend
# (src/platform/desktop/) may see SDL and X, and only its web backend
# (src/platform/web/) emscripten: every build scans every source (platform, game,
# tests, benchmarks, fuzz targets and tools) and stops when a file reaches a system it
# may not (tools/seamcheck/Seam.h says how). Above the engine only the shell's start-up
# may include platform/: the game reaches the platform through src/vantor/. The build
# names every breaching file and line; the scan reruns whenever one of those files
# changes.

file(GLOB_RECURSE SEAM_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.inc
  ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.h
  ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.h
  ${CMAKE_SOURCE_DIR}/fuzz/*.cpp ${CMAKE_SOURCE_DIR}/fuzz/*.h
  ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h)

set(SEAM_STAMP ${CMAKE_BINARY_DIR}/seamcheck.stamp)
add_custom_command(
  OUTPUT ${SEAM_STAMP}
  COMMAND ${SEAMCHECK_PROGRAM} ${SEAM_STAMP} ${CMAKE_SOURCE_DIR} ${SEAM_SOURCES}
  DEPENDS ${BUILDTOOLS} ${SEAM_SOURCES}
  COMMENT "Checking that only the platform's backends see SDL, X and emscripten, and only the engine and start-up include the platform"
  VERBATIM)
add_custom_target(quandrel_seam ALL DEPENDS ${SEAM_STAMP})
# Everything else builds on the platform and game libraries, so no target builds past a
# breach.
add_dependencies(quandrel_platform quandrel_seam)
add_dependencies(quandrel_game quandrel_seam)

if(QUANDREL_TESTS)
  target_link_libraries(quandrel_tests PRIVATE quandrel_seamscan)
  # The build step itself is run by its test, on a tree of its own.
  target_compile_definitions(quandrel_tests PRIVATE QUANDREL_SEAMCHECK="$<TARGET_FILE:quandrel_seamcheck>")
endif()
