# Runs first in every `cmake --install` of this build (cmake/Install.cmake), whichever
# components it takes. A DESTDIR or prefix that CMake or the record cannot carry is
# refused before anything is written, and the last install's record is dropped:
# QUANDREL_INSTALL_REFUSED says why, and the rule after this script stops the install
# with it. Otherwise the record of this install takes the place of the last one's at
# once, and every file the install writes is added to it as each install step ends,
# failing or not: an install that fails part way leaves the record of what it wrote,
# and the uninstall never reaches an earlier install. cmake/Uninstall.cmake reads this
# record alone, so it removes only these files, only from there, and only while they
# are still the ones installed. Given by the install rule: RECORD_FOLDER, the build
# folder the record goes to, and OWNED, the game's own folder below the prefix.
#
# The record, UTF-8, one tab-separated line each:
#   destdir <TAB> the DESTDIR, absolute, or nothing
#   prefix  <TAB> the prefix, absolute
#   owned   <TAB> the game's own folder, relative to the prefix
#   file    <TAB> size <TAB> SHA-256 <TAB> the installed path, without the DESTDIR

# file(INSTALL) takes a relative DESTDIR or prefix from the folder the install runs
# in, which is this script's current folder; the record holds them absolute.
set(QUANDREL_DESTDIR "$ENV{DESTDIR}")
if(NOT QUANDREL_DESTDIR STREQUAL "")
  cmake_path(ABSOLUTE_PATH QUANDREL_DESTDIR NORMALIZE)
  string(REGEX REPLACE "/+$" "" QUANDREL_DESTDIR "${QUANDREL_DESTDIR}")
endif()
set(QUANDREL_PREFIX "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH QUANDREL_PREFIX NORMALIZE)

# Refuses the install when CMake's lists or the record could not carry the paths below
# this folder, saying why in QUANDREL_INSTALL_REFUSED. The list of installed files is
# split at every ';', and not inside an open '['; file(INSTALL) takes '\' for '/';
# the record is UTF-8 text of one line each, which the uninstall reads back.
function(quandrel_refuse_uncarried named folder)
  set(pair "${folder}/a;${folder}/b")
  list(LENGTH pair parts)
  # Byte by byte, two hex digits each: a control character, then UTF-8's sequences.
  string(HEX "${folder}" bytes)
  if(folder MATCHES ";")
    set(why "holds a ';', where CMake would split the list of installed files")
  elseif(NOT parts EQUAL 2)
    set(why "holds a '[' without its ']', where CMake would join the installed files into one")
  elseif(folder MATCHES "\\\\")
    set(why "holds a '\\', which CMake takes for a '/'")
  elseif(bytes MATCHES "^(..)*(0.|1.|7f)")
    set(why "holds a control character, which the install record cannot hold")
  elseif(NOT bytes MATCHES "^([0-7].|[cd].[89ab].|e.[89ab].[89ab].|f[0-7][89ab].[89ab].[89ab].)*$")
    set(why "is not valid UTF-8, which the install record is written in")
  else()
    return()
  endif()
  set(QUANDREL_INSTALL_REFUSED "Refusing to install: the ${named} ${why}" PARENT_SCOPE)
endfunction()

# Named as cmake names its own manifest, one for each component installed alone.
if(CMAKE_INSTALL_COMPONENT)
  set(QUANDREL_RECORD "${RECORD_FOLDER}/install_record_${CMAKE_INSTALL_COMPONENT}.txt")
else()
  set(QUANDREL_RECORD "${RECORD_FOLDER}/install_record.txt")
endif()

# A refused install is still the last one attempted: its record goes, so that the
# uninstall finds nothing to remove rather than an earlier install.
unset(QUANDREL_INSTALL_REFUSED)
quandrel_refuse_uncarried(prefix "${QUANDREL_PREFIX}")
if(NOT QUANDREL_INSTALL_REFUSED)
  quandrel_refuse_uncarried(DESTDIR "${QUANDREL_DESTDIR}")
endif()
if(QUANDREL_INSTALL_REFUSED)
  file(REMOVE "${QUANDREL_RECORD}")
  return()
endif()

file(WRITE "${QUANDREL_RECORD}" "destdir\t${QUANDREL_DESTDIR}\nprefix\t${QUANDREL_PREFIX}\nowned\t${OWNED}\n")
set_property(GLOBAL PROPERTY QUANDREL_RECORDED 0)

# Each install step hands cmake its files as it ends, those of a step that failed
# included: the files not yet in the record are added, as they lie now. A file named
# but never written is no file of this install.
function(quandrel_record variable access manifest)
  if(NOT access STREQUAL "MODIFIED_ACCESS")
    return()
  endif()
  get_property(recorded GLOBAL PROPERTY QUANDREL_RECORDED)
  list(LENGTH manifest listed)
  if(listed EQUAL recorded)
    return()
  endif()
  list(SUBLIST manifest ${recorded} -1 written)
  set(lines "")
  foreach(file IN LISTS written)
    set(installed "${QUANDREL_DESTDIR}${file}")
    if(NOT EXISTS "${installed}" OR IS_DIRECTORY "${installed}")
      continue()
    endif()
    file(SIZE "${installed}" size)
    file(SHA256 "${installed}" checksum)
    string(APPEND lines "file\t${size}\t${checksum}\t${file}\n")
  endforeach()
  file(APPEND "${QUANDREL_RECORD}" "${lines}")
  set_property(GLOBAL PROPERTY QUANDREL_RECORDED ${listed})
endfunction()
variable_watch(CMAKE_INSTALL_MANIFEST_FILES quandrel_record)
