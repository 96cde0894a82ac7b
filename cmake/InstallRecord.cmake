# Runs first in every `cmake --install` of this build (cmake/Install.cmake), whichever
# components it takes. It notes where the install goes as the last install attempted.
# A DESTDIR or prefix that CMake or the record cannot carry is refused before anything
# is written: QUANDREL_INSTALL_REFUSED says why, and the rule after this script stops
# the install with it. Otherwise every file the install writes joins the record of its
# destination (cmake/InstallRecords.cmake) as each install step ends, failing or not,
# and again as CMake is done with it (quandrel_settle), beside the files an earlier
# install there wrote and this one has not written again:
# whatever fails, every file installed there stays reachable to the uninstall, and no
# install touches another destination's record. cmake/Uninstall.cmake reads a record
# alone, so it removes only those files, only from there, and only while they are still
# the ones installed. Given by the install rule: RECORDS, the folder of the records, and
# OWNED, the game's own folder below the prefix.

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/InstallRecords.cmake")

set(QUANDREL_DESTDIR "$ENV{DESTDIR}")
set(QUANDREL_PREFIX "${CMAKE_INSTALL_PREFIX}")
quandrel_destination(QUANDREL_DESTDIR QUANDREL_PREFIX)
quandrel_recordof("${RECORDS}" "${QUANDREL_DESTDIR}" "${QUANDREL_PREFIX}" QUANDREL_RECORD)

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

# A refused install is the last one attempted too: a plain uninstall then finds nothing
# of it to remove, rather than reaching an install before it.
quandrel_lastnote("${RECORDS}" note)
get_filename_component(recordname "${QUANDREL_RECORD}" NAME)
file(WRITE "${note}" "${recordname}\n")

unset(QUANDREL_INSTALL_REFUSED)
quandrel_refuse_uncarried(prefix "${QUANDREL_PREFIX}")
if(NOT QUANDREL_INSTALL_REFUSED)
  quandrel_refuse_uncarried(DESTDIR "${QUANDREL_DESTDIR}")
endif()
if(QUANDREL_INSTALL_REFUSED)
  return()
endif()

# The earlier record's lines but its head, which this install writes anew; a line the
# uninstall would not trust stays too, so that the uninstall still refuses the record.
set(earlier)
if(EXISTS "${QUANDREL_RECORD}")
  quandrel_readrecord("${QUANDREL_RECORD}" lines)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(destdir|prefix|owned)\t")
      list(APPEND earlier "${line}")
    endif()
  endforeach()
endif()
set_property(GLOBAL PROPERTY QUANDREL_EARLIER "${earlier}")
# This install's files in the order written, and those of its last step, which CMake
# may still change once they are copied: it strips the program, or rewrites its run path.
set_property(GLOBAL PROPERTY QUANDREL_WRITTEN "")
set_property(GLOBAL PROPERTY QUANDREL_SETTLING "")
set_property(GLOBAL PROPERTY QUANDREL_LISTED 0)

# When an installed file was last written, to the microsecond, with its size; nothing
# when no file lies there.
function(quandrel_stamp installed stampvariable)
  set(stamp "")
  if(EXISTS "${installed}" AND NOT IS_DIRECTORY "${installed}")
    file(SIZE "${installed}" size)
    file(TIMESTAMP "${installed}" written "%s.%f" UTC)
    set(stamp "${size} ${written}")
  endif()
  set(${stampvariable} "${stamp}" PARENT_SCOPE)
endfunction()

# The record's line for an installed file as it lies now, or nothing when no file lies
# there: a file named but never written is no file of this install.
function(quandrel_takefile file)
  set(installed "${QUANDREL_DESTDIR}${file}")
  quandrel_stamp("${installed}" stamp)
  set(line "")
  if(NOT stamp STREQUAL "")
    file(SIZE "${installed}" size)
    file(SHA256 "${installed}" checksum)
    set(line "file\t${size}\t${checksum}\t${file}")
  endif()
  set_property(GLOBAL PROPERTY "QUANDREL_LINE ${file}" "${line}")
  set_property(GLOBAL PROPERTY "QUANDREL_STAMP ${file}" "${stamp}")
endfunction()

# Writes the record: the earlier install's files not written again, then this install's.
function(quandrel_writeout)
  get_property(earlier GLOBAL PROPERTY QUANDREL_EARLIER)
  get_property(written GLOBAL PROPERTY QUANDREL_WRITTEN)
  set(lines)
  foreach(line IN LISTS earlier)
    if(line MATCHES "^file\t[^\t]*\t[^\t]*\t(.*)$")
      if(CMAKE_MATCH_1 IN_LIST written)
        continue()
      endif()
    endif()
    list(APPEND lines "${line}")
  endforeach()
  foreach(file IN LISTS written)
    get_property(line GLOBAL PROPERTY "QUANDREL_LINE ${file}")
    if(NOT line STREQUAL "")
      list(APPEND lines "${line}")
    endif()
  endforeach()
  quandrel_writerecord("${QUANDREL_RECORD}" "${QUANDREL_DESTDIR}" "${QUANDREL_PREFIX}" "${OWNED}" "${lines}")
endfunction()

# The last step's files taken again, now that CMake is done with them, as the next
# step ends: those it has written since (stripped, run path rewritten). The others,
# the data above all, are not read twice.
function(quandrel_settle)
  get_property(settling GLOBAL PROPERTY QUANDREL_SETTLING)
  foreach(file IN LISTS settling)
    get_property(taken GLOBAL PROPERTY "QUANDREL_STAMP ${file}")
    quandrel_stamp("${QUANDREL_DESTDIR}${file}" now)
    if(NOT now STREQUAL taken)
      quandrel_takefile("${file}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY QUANDREL_SETTLING "")
endfunction()

# The same for the last step of all, by the rule after it.
function(quandrel_recordsettled)
  get_property(settling GLOBAL PROPERTY QUANDREL_SETTLING)
  if(NOT settling STREQUAL "")
    quandrel_settle()
    quandrel_writeout()
  endif()
endfunction()

# Each install step hands cmake its files as it ends, those of a step that failed
# included: they join the record as they lie now, and so do the last step's again.
function(quandrel_record variable access manifest)
  if(NOT access STREQUAL "MODIFIED_ACCESS")
    return()
  endif()
  get_property(listed GLOBAL PROPERTY QUANDREL_LISTED)
  list(LENGTH manifest count)
  if(count EQUAL listed)
    return()
  endif()
  quandrel_settle()
  list(SUBLIST manifest ${listed} -1 step)
  get_property(written GLOBAL PROPERTY QUANDREL_WRITTEN)
  set(settling)
  foreach(file IN LISTS step)
    # Named plainly, as the uninstall reads it. A folder standing where a file goes
    # receives the file under its own name, as no rule here renames one.
    cmake_path(NORMAL_PATH file)
    if(IS_DIRECTORY "${QUANDREL_DESTDIR}${file}")
      cmake_path(GET file FILENAME name)
      cmake_path(APPEND file "${name}")
    endif()
    quandrel_takefile("${file}")
    list(APPEND settling "${file}")
    if(NOT file IN_LIST written)
      list(APPEND written "${file}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY QUANDREL_WRITTEN "${written}")
  set_property(GLOBAL PROPERTY QUANDREL_SETTLING "${settling}")
  set_property(GLOBAL PROPERTY QUANDREL_LISTED ${count})
  quandrel_writeout()
endfunction()
variable_watch(CMAKE_INSTALL_MANIFEST_FILES quandrel_record)
