# `make package`: a Debian package of the game, for users who install through their
# package manager. CPack packs what the install rules of cmake/Install.cmake write,
# every component, below /usr, where the installed game finds its data beside itself
# as from any prefix, laid out as Debian lays out a game's package
# (cmake/Packagelayout.cmake): the program in /usr/games, its manual page compressed,
# the outline face a link to the system's copy, and the copyright and changelog in
# /usr/share/doc/quandrel. The package manager keeps the list of the package's files,
# so nothing of the game's own records them.

set(CPACK_GENERATOR DEB)
set(CPACK_MONOLITHIC_INSTALL ON)
set(CPACK_PACKAGE_NAME quandrel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based stealth game on a grid of glyph tiles")
set(CPACK_PACKAGE_DESCRIPTION
    "Climb a generated tower of fifteen floors past guards, dogs, cameras, lasers,
robots and drones, gather gems and keys, use items and gadgets, buy from
shopkeepers, and escape from the rooftop, one turn at a time.")
set(CPACK_PACKAGE_CONTACT "Quandrel maintainers <maintainers@users.noreply.c-seed-3504af4c.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links decide what the package depends on, as the system
# that builds it has them; dpkg-shlibdeps (dpkg-dev) reads them, with `file`. The
# outline face comes from fonts-dejavu-core.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Packagelayout.cmake)
# What the layout needs to know: the packaging's own files (the copyright, the
# changelog) lie in the game's source tree, which need not be the tree being built.
set(CPACK_QUANDREL_SOURCE ${CMAKE_CURRENT_LIST_DIR}/..)
set(CPACK_QUANDREL_BINDIR ${QUANDREL_BINDIR})
set(CPACK_QUANDREL_DATADIR ${QUANDREL_DATADIR})
set(CPACK_QUANDREL_STRIP ${CMAKE_STRIP})
# quandrel_<version>_<architecture>.deb, as Debian names a package's file.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)

# The suite packs the small stand-in that cmake/Install.cmake builds by these same
# rules, with the version declared here, rather than the sanitized program, whose
# libraries dpkg-shlibdeps takes seconds to read; it checks the package against it.
if(TARGET quandrel_tests)
  target_compile_definitions(quandrel_tests PRIVATE
                             QUANDREL_CPACK_CONFIG="${CMAKE_BINARY_DIR}/fixtures/installable/CPackConfig.cmake"
                             QUANDREL_VERSION="${PROJECT_VERSION}")
endif()
