# `make install`: the game on the path, its data below the prefix's share/, and a
# desktop entry with its icon. An installed game finds its data from its own folder
# (bin/../share/quandrel), so the prefix and DESTDIR are free and nothing is rebuilt.
# Two components: "game" (program, data, desktop entry) and "icon", the picture
# `make assets` draws.

set(QUANDREL_BINDIR bin)
set(QUANDREL_DATADIR share/quandrel)

# First in every install, whichever components it takes: the refusal of a DESTDIR or
# prefix that cannot be recorded, else the record of where the install goes and of
# what it writes, which the uninstall goes by. The refusal is raised here, not in the
# script, so that no call stack follows it, and begun with a space, which keeps it on
# one line where CMake would wrap an error's text.
set(QUANDREL_RECORDS ${CMAKE_BINARY_DIR}/install_records)
install(CODE "set(RECORDS [[${QUANDREL_RECORDS}]])\nset(OWNED [[${QUANDREL_DATADIR}]])"
        SCRIPT cmake/InstallRecord.cmake
        CODE [[
if(QUANDREL_INSTALL_REFUSED)
  message(FATAL_ERROR " ${QUANDREL_INSTALL_REFUSED}")
endif()]]
        ALL_COMPONENTS)
install(TARGETS quandrel RUNTIME DESTINATION ${QUANDREL_BINDIR} COMPONENT game)
install(DIRECTORY data DESTINATION ${QUANDREL_DATADIR} COMPONENT game)
install(FILES dist/quandrel.desktop DESTINATION share/applications COMPONENT game)
install(FILES data/icons/quandrel.png DESTINATION share/icons/hicolor/64x64/apps COMPONENT icon)
# Last in every install: the record takes the last rule's files again, as CMake left
# them once it had copied them.
install(CODE "quandrel_recordsettled()" ALL_COMPONENTS)

# Where the installed data lies, seen from the installed program's folder.
file(RELATIVE_PATH QUANDREL_INSTALLED_ROOT /prefix/${QUANDREL_BINDIR} /prefix/${QUANDREL_DATADIR})
target_compile_definitions(quandrel_platform PRIVATE QUANDREL_INSTALLED_ROOT="${QUANDREL_INSTALLED_ROOT}")

# Removes what the last install attempted wrote, from where it wrote it.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DRECORDS=${QUANDREL_RECORDS} -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  VERBATIM)

# The suite installs this build's program into a temporary prefix and starts it.
if(TARGET quandrel_tests)
  add_dependencies(quandrel_tests quandrel)
  target_compile_definitions(quandrel_tests PRIVATE QUANDREL_BUILD_DIR="${CMAKE_BINARY_DIR}")
endif()
