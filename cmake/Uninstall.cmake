# Removes what the installs into one destination wrote, as its record lists it
# (cmake/InstallRecords.cmake, in the folder RECORDS): that of PREFIX and DESTDIR when
# they are given, else that of the last install attempted. It removes
# - only from where those installs went, the recorded DESTDIR and prefix; a DESTDIR in
#   the caller's environment plays no part, so a staged install is never removed from
#   the live prefix;
# - only files still as they were installed, by size and checksum; one changed or
#   replaced since is left where it is, and named;
# - then the install's folders below the game's own folder (share/quandrel) left empty,
#   by rmdir alone: a folder that still holds anything, a file of the user's above
#   all, stays, and is named. Shared folders such as bin/, share/applications/ and
#   share/icons/ stay.
# A record with a line it cannot trust, a file outside the prefix above all, is
# refused whole: nothing is removed. Afterwards the record lists only the files still
# installed, those that changed, and goes once none is left.
#   cmake -DRECORDS=build/release/install_records [-DPREFIX=… -DDESTDIR=…] -P cmake/Uninstall.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/InstallRecords.cmake")

# Where each record in RECORDS says its install went, a line each, named as PREFIX and
# DESTDIR name it here. find reads no path as a pattern.
function(quandrel_recordedinstalls text)
  execute_process(COMMAND find "${RECORDS}" -mindepth 1 -maxdepth 1 -name "*.txt"
                  OUTPUT_VARIABLE records ERROR_QUIET)
  string(REGEX REPLACE "\n$" "" records "${records}")
  string(REPLACE "\n" ";" records "${records}")
  set(named "")
  foreach(record IN LISTS records)
    set(destdir "")
    set(prefix "")
    quandrel_readrecord("${record}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^(destdir|prefix)\t(.*)$")
        set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
      endif()
    endforeach()
    string(APPEND named "\n   PREFIX=${prefix}")
    if(NOT destdir STREQUAL "")
      string(APPEND named " DESTDIR=${destdir}")
    endif()
  endforeach()
  set(${text} "${named}" PARENT_SCOPE)
endfunction()

if(DEFINED PREFIX)
  set(destdir "${DESTDIR}")
  set(prefix "${PREFIX}")
  quandrel_destination(destdir prefix)
  quandrel_recordof("${RECORDS}" "${destdir}" "${prefix}" RECORD)
  set(named "no install is recorded at ${destdir}${prefix}")
else()
  # A record is named by a checksum: a note edited to name another file names none.
  quandrel_lastnote("${RECORDS}" note)
  set(RECORD "")
  if(EXISTS "${note}")
    file(STRINGS "${note}" name LIMIT_COUNT 1)
    if(name MATCHES "^[0-9a-f]+\\.txt$")
      set(RECORD "${RECORDS}/${name}")
    endif()
  endif()
  set(named "nothing is recorded of the last install attempted")
endif()
if(RECORD STREQUAL "" OR NOT EXISTS "${RECORD}")
  # Each line begun with a space, which keeps it whole where CMake would wrap an
  # error's text.
  quandrel_recordedinstalls(recorded)
  if(NOT recorded STREQUAL "")
    string(PREPEND recorded "\n Each install recorded is removed by naming it:")
  endif()
  message(FATAL_ERROR " Nothing to uninstall: ${named}${recorded}")
endif()
# From here on, where the install went is what its record says.
unset(destdir)
unset(prefix)
quandrel_readrecord("${RECORD}" lines)

set(files)
set(sizes)
set(checksums)
foreach(line IN LISTS lines)
  if(line MATCHES "^(destdir|prefix|owned)\t(.*)$")
    set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^file\t([0-9]+)\t([0-9a-f]+)\t(.+)$")
    list(APPEND sizes "${CMAKE_MATCH_1}")
    list(APPEND checksums "${CMAKE_MATCH_2}")
    list(APPEND files "${CMAKE_MATCH_3}")
  else()
    message(FATAL_ERROR "Refusing to uninstall: ${RECORD} has a line that is not an install record's: ${line}")
  endif()
endforeach()
# Where the install went must be named plainly too: the folders below the game's own
# are removed when empty, so an edited "owned" line must not reach the prefix itself.
if(DEFINED owned)
  cmake_path(NORMAL_PATH owned OUTPUT_VARIABLE normal)
endif()
if(NOT DEFINED destdir OR NOT prefix MATCHES "^/" OR NOT destdir MATCHES "^(/.*)?$"
   OR NOT owned MATCHES "^[^/]" OR NOT normal STREQUAL owned OR owned MATCHES "^\\.\\.?(/|$)")
  message(FATAL_ERROR "Refusing to uninstall: ${RECORD} does not say plainly where the install went")
endif()

# Every file must lie below the prefix, named plainly (no "..", no "." or doubled
# separators), before anything is removed.
foreach(file IN LISTS files)
  cmake_path(IS_PREFIX prefix "${file}" inside)
  cmake_path(NORMAL_PATH file OUTPUT_VARIABLE normal)
  if(NOT inside OR NOT normal STREQUAL file OR file STREQUAL prefix)
    message(FATAL_ERROR "Refusing to uninstall: ${RECORD} lists ${file}, outside the install at ${destdir}${prefix}")
  endif()
endforeach()

message(STATUS "Uninstalling the install at ${destdir}${prefix}")
if(NOT "$ENV{DESTDIR}" STREQUAL "" AND NOT "$ENV{DESTDIR}" STREQUAL destdir)
  message(STATUS "Not using DESTDIR=$ENV{DESTDIR}: the record says where the install went")
endif()

set(ownedfolder "${destdir}${prefix}")
cmake_path(APPEND ownedfolder "${owned}")
set(installedfolders)
set(kept)
foreach(file installedsize installedchecksum IN ZIP_LISTS files sizes checksums)
  set(installed "${destdir}${file}")
  # The folders this file lies in, up to the game's own: removed once empty.
  get_filename_component(folder "${installed}" DIRECTORY)
  cmake_path(IS_PREFIX ownedfolder "${folder}" ours)
  while(ours)
    list(APPEND installedfolders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
    cmake_path(IS_PREFIX ownedfolder "${folder}" ours)
  endwhile()

  if(IS_SYMLINK "${installed}" OR IS_DIRECTORY "${installed}")
    message(NOTICE "Leaving ${installed}: the install wrote a file there, not this")
    continue()
  elseif(NOT EXISTS "${installed}")
    continue()
  endif()
  file(SIZE "${installed}" size)
  file(SHA256 "${installed}" checksum)
  if(NOT size STREQUAL installedsize OR NOT checksum STREQUAL installedchecksum)
    message(NOTICE "Leaving ${installed}: it changed since the install wrote it")
    list(APPEND kept "file\t${installedsize}\t${installedchecksum}\t${file}")
    continue()
  endif()
  message(STATUS "Removing ${installed}")
  file(REMOVE "${installed}")
endforeach()

# The record keeps the files still installed, for an uninstall once they are put back
# as they were installed; with none it goes.
if(kept)
  quandrel_writerecord("${RECORD}" "${destdir}" "${prefix}" "${owned}" "${kept}")
else()
  file(REMOVE "${RECORD}")
endif()

# Then those folders, each before the one it lies in (a path sorts after its folder's),
# each removed only by rmdir, which refuses a folder that holds anything: a file of
# the user's, one that changed, or a folder left for either. A folder left is named
# unless all it holds is folders left, each named or holding one that is.
list(REMOVE_DUPLICATES installedfolders)
list(SORT installedfolders ORDER DESCENDING)
set(left)
foreach(folder IN LISTS installedfolders)
  if(IS_SYMLINK "${folder}" OR NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE said)
  if(NOT failed)
    continue()
  endif()
  # What it holds, one to a line: find reads no path as a pattern.
  execute_process(COMMAND find "${folder}" -mindepth 1 -maxdepth 1 OUTPUT_VARIABLE held)
  string(REGEX REPLACE "\n$" "" held "${held}")
  string(REPLACE "\n" ";" held "${held}")
  foreach(folderleft IN LISTS left)
    list(REMOVE_ITEM held "${folderleft}")
  endforeach()
  if(NOT held STREQUAL "")
    # rmdir's own reason, after its last ": ", or why it could not run.
    string(REGEX REPLACE "^.*: |\n$" "" why "${said}")
    if(why STREQUAL "")
      set(why "${failed}")
    endif()
    message(NOTICE "Leaving ${folder}: ${why}")
  endif()
  list(APPEND left "${folder}")
endforeach()
