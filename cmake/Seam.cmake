# The seams between the layers. Only src/platform/ may see SDL: every build scans the
# other sources (game, tests, benchmarks, fuzz targets and tools) and stops when a
# file includes an SDL header, includes the platform's SDL state or names an SDL_
# symbol. Above the engine only the shell's start-up may include platform/: the
# game reaches the platform through src/vantor/. The build names every breaching
# file and line; the scan reruns whenever one of those files changes.

# The scanner, compiled once for the build step and its tests.
add_library(quandrel_seamscan STATIC tools/seamcheck/Seam.cpp)
target_include_directories(quandrel_seamscan PUBLIC tools)
add_executable(quandrel_seamcheck tools/seamcheck/main.cpp)
target_link_libraries(quandrel_seamcheck PRIVATE quandrel_seamscan)

file(GLOB_RECURSE SEAM_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.inc
  ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.h
  ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.h
  ${CMAKE_SOURCE_DIR}/fuzz/*.cpp ${CMAKE_SOURCE_DIR}/fuzz/*.h
  ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h)
list(FILTER SEAM_SOURCES EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/platform/")

set(SEAM_STAMP ${CMAKE_BINARY_DIR}/seamcheck.stamp)
add_custom_command(
  OUTPUT ${SEAM_STAMP}
  COMMAND quandrel_seamcheck ${SEAM_STAMP} ${CMAKE_SOURCE_DIR} ${SEAM_SOURCES}
  DEPENDS quandrel_seamcheck ${SEAM_SOURCES}
  COMMENT "Checking that only src/platform/ sees SDL and only the engine and start-up include it"
  VERBATIM)
add_custom_target(quandrel_seam ALL DEPENDS ${SEAM_STAMP})
# Everything else builds on the game library, so no target builds past a breach.
add_dependencies(quandrel_game quandrel_seam)

if(QUANDREL_TESTS)
  target_link_libraries(quandrel_tests PRIVATE quandrel_seamscan)
  # The build step itself is run by its test, on a tree of its own.
  target_compile_definitions(quandrel_tests PRIVATE QUANDREL_SEAMCHECK="$<TARGET_FILE:quandrel_seamcheck>")
endif()
