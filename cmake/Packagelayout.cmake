# Run by CPack once it has installed the game into its staging folder, before it packs
# it (CPACK_PRE_BUILD_SCRIPTS): lays the install out as Debian lays out a game's
# package. `make install` keeps the layout of the install rules.

set(prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
set(root ${CPACK_TEMPORARY_DIRECTORY}${prefix})
set(data ${CPACK_QUANDREL_DATADIR}/data)
set(doc share/doc/${CPACK_PACKAGE_NAME})
set(facefolder ${data}/graphics/fonts/verdana)
set(dejavusans /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# Each licence the copyright names, with the file of data/licenses that holds its text.
set(licences OFL-1.1 terminus-font.txt bitstream-vera dejavu-fonts.txt)

# A file compressed as Debian wants it, the same bytes from every build.
function(compress from to)
  execute_process(COMMAND gzip -9n -c ${from} OUTPUT_FILE ${to} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Debian's games lie in games/, beside bin/: the program finds its data from its own
# folder just as well. It is stripped as Debian strips, without the compilers' notes.
file(RENAME ${root}/${CPACK_QUANDREL_BINDIR} ${root}/games)
execute_process(COMMAND ${CPACK_QUANDREL_STRIP} --remove-section=.comment --remove-section=.note
                        ${root}/games/quandrel COMMAND_ERROR_IS_FATAL ANY)

file(GLOB pages ${root}/share/man/man*/*)
foreach(page IN LISTS pages)
  compress(${page} ${page}.gz)
  file(REMOVE ${page})
endforeach()

# The outline face is DejaVu Sans, which fonts-dejavu-core (a dependency) carries: the
# package links to it, relatively as Debian links within /usr, where the engine reads
# its face.
file(REMOVE ${root}/${facefolder}/verdana.ttf)
file(RELATIVE_PATH face ${prefix}/${facefolder} ${dejavusans})
file(CREATE_LINK ${face} ${root}/${facefolder}/verdana.ttf SYMBOLIC)

# The credits and licences are the package's documentation; the copyright holds the
# licences' texts as well, in Debian's machine-readable form, after the paragraphs of
# dist/copyright.
file(MAKE_DIRECTORY ${root}/${doc})
file(RENAME ${root}/${data}/CREDITS ${root}/${doc}/CREDITS)
file(RENAME ${root}/${data}/licenses ${root}/${doc}/licenses)
file(READ ${CPACK_QUANDREL_SOURCE}/dist/copyright copyright)
while(licences)
  list(POP_FRONT licences name textfile)
  file(READ ${CPACK_QUANDREL_SOURCE}/data/licenses/${textfile} text)
  if(text MATCHES "^Format: ")
    # A copyright file of this form itself: its paragraph of that licence, as it stands.
    string(REGEX MATCH "\nLicense: ${name}\n( [^\n]*\n)+" paragraph "${text}")
    string(APPEND copyright "${paragraph}")
  else()
    # Plain text: each line indented by a space, a blank one holding a dot.
    string(STRIP "${text}" text)
    set(spaced "")
    while(NOT text STREQUAL spaced)
      set(spaced "${text}")
      string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
    endwhile()
    string(REPLACE "\n" "\n " text "${text}")
    string(APPEND copyright "\nLicense: ${name}\n ${text}\n")
  endif()
endwhile()
file(WRITE ${root}/${doc}/copyright "${copyright}")
compress(${CPACK_QUANDREL_SOURCE}/dist/changelog ${root}/${doc}/changelog.gz)
