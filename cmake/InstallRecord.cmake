# Runs last in every `cmake --install` of this build (cmake/Install.cmake): records
# where the install went, its DESTDIR and prefix as the files were written, and every
# file it wrote with the size and checksum it had then. cmake/Uninstall.cmake reads
# this record alone, so it removes only these files, only from there, and only while
# they are still the ones installed. Given by the install rule: RECORD_FOLDER, the
# build folder the record goes to, and OWNED, the game's own folder below the prefix.
#
# The record, UTF-8, one tab-separated line each:
#   destdir <TAB> the DESTDIR, absolute, or nothing
#   prefix  <TAB> the prefix, absolute
#   owned   <TAB> the game's own folder, relative to the prefix
#   file    <TAB> size <TAB> SHA-256 <TAB> the installed path, without the DESTDIR

# file(INSTALL) takes a relative DESTDIR or prefix from the folder the install runs
# in, which is this script's current folder; the record holds them absolute.
set(destdir "$ENV{DESTDIR}")
if(NOT destdir STREQUAL "")
  cmake_path(ABSOLUTE_PATH destdir NORMALIZE)
  string(REGEX REPLACE "/+$" "" destdir "${destdir}")
endif()
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix NORMALIZE)

set(record "destdir\t${destdir}\nprefix\t${prefix}\nowned\t${OWNED}\n")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  file(SIZE "${destdir}${file}" size)
  file(SHA256 "${destdir}${file}" checksum)
  string(APPEND record "file\t${size}\t${checksum}\t${file}\n")
endforeach()

# Named as cmake names its own manifest, one for each component installed alone.
if(CMAKE_INSTALL_COMPONENT)
  set(name "install_record_${CMAKE_INSTALL_COMPONENT}.txt")
else()
  set(name "install_record.txt")
endif()
file(WRITE "${RECORD_FOLDER}/${name}" "${record}")
