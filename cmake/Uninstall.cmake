# Removes every file an install wrote, as its manifest (MANIFEST) lists it, and the
# folders left empty below the game's own data folder (OWNED, e.g. share/quandrel).
# Shared folders such as bin/ and share/applications/ stay. The manifest lists the
# paths without DESTDIR, so a staged install is removed with the same DESTDIR.
#   cmake -DMANIFEST=build/release/install_manifest.txt -DOWNED=share/quandrel -P cmake/Uninstall.cmake

if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: no install manifest at ${MANIFEST}")
endif()
file(STRINGS "${MANIFEST}" installed)
list(TRANSFORM installed PREPEND "$ENV{DESTDIR}")
foreach(file IN LISTS installed)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder MATCHES "/${OWNED}(/|$)" AND IS_DIRECTORY "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*")
    if(left)
      break()
    endif()
    file(REMOVE_RECURSE "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
