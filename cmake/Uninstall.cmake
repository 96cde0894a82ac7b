# Removes what one install wrote, as its record (RECORD, written at install time by
# cmake/InstallRecord.cmake) lists it:
# - only from where that install went, its recorded DESTDIR and prefix; the DESTDIR
#   of the caller plays no part, so a staged install is never removed from the live
#   prefix;
# - only files still as they were installed, by size and checksum; one changed or
#   replaced since is left where it is, and named;
# - then the folders this leaves empty below the game's own folder (share/quandrel),
#   by rmdir alone: a folder that still holds anything, a file of the user's above
#   all, stays, and is named. Shared folders such as bin/, share/applications/ and
#   share/icons/ stay.
# A record with a line it cannot trust, a file outside the prefix above all, is
# refused whole: nothing is removed.
#   cmake -DRECORD=build/release/install_record.txt -P cmake/Uninstall.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${RECORD}")
  message(FATAL_ERROR "Nothing to uninstall: no install record at ${RECORD}")
endif()
# Read as UTF-8, or a prefix such as /home/josé/.local is cut at its first letter
# outside ASCII.
file(STRINGS "${RECORD}" lines ENCODING UTF-8)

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
set(emptied)
foreach(file installedsize installedchecksum IN ZIP_LISTS files sizes checksums)
  set(installed "${destdir}${file}")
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
    continue()
  endif()
  message(STATUS "Removing ${installed}")
  file(REMOVE "${installed}")

  # The folders this file lay in, up to the game's own: candidates for removal.
  get_filename_component(folder "${installed}" DIRECTORY)
  cmake_path(IS_PREFIX ownedfolder "${folder}" ours)
  while(ours)
    list(APPEND emptied "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
    cmake_path(IS_PREFIX ownedfolder "${folder}" ours)
  endwhile()
endforeach()

# Then those folders, each before the one it lies in (a path sorts after its folder's),
# each removed only by rmdir, which refuses a folder that holds anything: a file of
# the user's, one that changed, or a folder left for either. Only the deepest folder
# left is named; the folders above it hold it.
list(REMOVE_DUPLICATES emptied)
list(SORT emptied ORDER DESCENDING)
set(left)
foreach(folder IN LISTS emptied)
  if(IS_SYMLINK "${folder}" OR NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE said)
  if(NOT failed)
    continue()
  endif()
  set(holdsaleftfolder FALSE)
  foreach(below IN LISTS left)
    cmake_path(IS_PREFIX folder "${below}" holdsaleftfolder)
    if(holdsaleftfolder)
      break()
    endif()
  endforeach()
  if(NOT holdsaleftfolder)
    # rmdir's own reason, after its last ": ", or why it could not run.
    string(REGEX REPLACE "^.*: |\n$" "" why "${said}")
    if(why STREQUAL "")
      set(why "${failed}")
    endif()
    message(NOTICE "Leaving ${folder}: ${why}")
  endif()
  list(APPEND left "${folder}")
endforeach()
