# The records of installs, kept in the build folder they were installed from: one for
# each destination (DESTDIR and prefix), written by cmake/InstallRecord.cmake as an
# install runs and read by cmake/Uninstall.cmake, and a note naming the destination of
# the last install attempted, which a plain `make uninstall` removes.
#
# A record, UTF-8, one tab-separated line each:
#   destdir <TAB> the DESTDIR, absolute, or nothing
#   prefix  <TAB> the prefix, absolute
#   owned   <TAB> the game's own folder, relative to the prefix
#   file    <TAB> size <TAB> SHA-256 <TAB> the installed path, without the DESTDIR

# A DESTDIR and prefix as the install takes them, absolute, and without the trailing
# '/' the install strips, so that a destination is named alike however it was written.
# file(INSTALL) takes a relative one from the folder it runs in, the current folder of
# the install and of the uninstall alike; an empty prefix is the root, as it is to
# file(INSTALL).
function(quandrel_destination destdirvariable prefixvariable)
  set(destdir "${${destdirvariable}}")
  if(NOT destdir STREQUAL "")
    cmake_path(ABSOLUTE_PATH destdir NORMALIZE)
    string(REGEX REPLACE "/+$" "" destdir "${destdir}")
  endif()
  set(prefix "${${prefixvariable}}")
  if(prefix STREQUAL "")
    set(prefix /)
  endif()
  cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
  string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
  set(${destdirvariable} "${destdir}" PARENT_SCOPE)
  set(${prefixvariable} "${prefix}" PARENT_SCOPE)
endfunction()

# The record of a destination, named by a checksum of it, since a DESTDIR or prefix
# may hold any character a file name can.
function(quandrel_recordof folder destdir prefix recordvariable)
  string(SHA256 name "${destdir}\t${prefix}")
  set(${recordvariable} "${folder}/${name}.txt" PARENT_SCOPE)
endfunction()

function(quandrel_lastnote folder notevariable)
  set(${notevariable} "${folder}/last" PARENT_SCOPE)
endfunction()

# Reads a record's lines as UTF-8, or a prefix such as /home/josé/.local is cut at its
# first letter outside ASCII.
function(quandrel_readrecord record linesvariable)
  file(STRINGS "${record}" lines ENCODING UTF-8)
  set(${linesvariable} "${lines}" PARENT_SCOPE)
endfunction()

# Writes a record whole, in place of the one before only once it is written: an
# install or uninstall stopped part way never leaves a record cut short.
function(quandrel_writerecord record destdir prefix owned lines)
  set(text "destdir\t${destdir}\nprefix\t${prefix}\nowned\t${owned}\n")
  foreach(line IN LISTS lines)
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE "${record}.new" "${text}")
  file(RENAME "${record}.new" "${record}")
endfunction()
