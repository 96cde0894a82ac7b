# The game's install rules: the program on the path, its data below the prefix's
# share/, its manual page, and a desktop entry with its icon. An installed game finds
# its data from its own folder (bin/../share/quandrel), so the prefix and DESTDIR are
# free and nothing is rebuilt. Two components: "game" (program, data, manual page,
# desktop entry) and "icon", the picture `make assets` draws. A plain `cmake --install`
# is CMake's own; `make install` stages it and records what it places (dist/install.sh).

set(QUANDREL_BINDIR bin)
set(QUANDREL_DATADIR share/quandrel)

install(TARGETS quandrel RUNTIME DESTINATION ${QUANDREL_BINDIR} COMPONENT game)
install(DIRECTORY data DESTINATION ${QUANDREL_DATADIR} COMPONENT game)
install(FILES dist/quandrel.desktop DESTINATION share/applications COMPONENT game)
install(FILES dist/quandrel.6 DESTINATION share/man/man6 COMPONENT game)
install(FILES data/icons/quandrel.png DESTINATION share/icons/hicolor/64x64/apps COMPONENT icon)

# Where the installed data lies, seen from the installed program's folder.
file(RELATIVE_PATH QUANDREL_INSTALLED_ROOT /prefix/${QUANDREL_BINDIR} /prefix/${QUANDREL_DATADIR})
target_compile_definitions(quandrel_platform PRIVATE QUANDREL_INSTALLED_ROOT="${QUANDREL_INSTALLED_ROOT}")

# The suite installs this build's program into a temporary prefix and starts it, and
# tries the install's every road, and the package, on a small stand-in built by these
# same rules, whose build `make install` brings up to date each time. The stand-in is
# built twice: by Ninja, whose build is up to date at a glance, for the many installs
# that only need a build; and by a make as a user's is, for those that need make's own
# road (a sub-make under `make install`) or a build folder copied elsewhere, which a
# Ninja build takes for a new one to redo.
if(TARGET quandrel_tests)
  add_dependencies(quandrel_tests quandrel)
  find_program(QUANDREL_NINJA ninja)
  if(NOT QUANDREL_NINJA)
    message(FATAL_ERROR "The tests need ninja-build (`make test` installs it)")
  endif()
  include(ExternalProject)
  set(fixtures installable installable-ninja)
  set(generators "Unix Makefiles" Ninja)
  foreach(fixture generator IN ZIP_LISTS fixtures generators)
    ExternalProject_Add(quandrel_${fixture}
      SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fixtures/installable
      BINARY_DIR ${CMAKE_BINARY_DIR}/fixtures/${fixture}
      CMAKE_GENERATOR ${generator}
      CMAKE_ARGS -DGAME_SOURCE=${CMAKE_SOURCE_DIR} -DGAME_VERSION=${PROJECT_VERSION}
      BUILD_ALWAYS ON
      INSTALL_COMMAND "")
    add_dependencies(quandrel_tests quandrel_${fixture})
  endforeach()
  target_compile_definitions(quandrel_tests PRIVATE QUANDREL_BUILD_DIR="${CMAKE_BINARY_DIR}")
endif()
