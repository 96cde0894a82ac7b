# The stage of `make install` (dist/install.sh): the build's install rules
# (BUILD/cmake_install.cmake) run into PREFIX one component at a time, as
# `cmake --install --component` runs them, but in one process; the files of each, as
# CMake lists what it installed, are appended to LIST one a line, as the component's
# name, a tab and the path relative to PREFIX. STRIP=1 strips the programs.
#   cmake -DBUILD=... -DPREFIX=... "-DCOMPONENTS=game;icon" -DSTRIP=0 -DLIST=... -P stage.cmake
cmake_minimum_required(VERSION 3.25)

# A function of its own for each, so that nothing one component's install sets is
# seen by the next.
function(stage component)
  set(CMAKE_INSTALL_PREFIX "${PREFIX}")
  set(CMAKE_INSTALL_COMPONENT "${component}")
  set(CMAKE_INSTALL_DO_STRIP "${STRIP}")
  include("${BUILD}/cmake_install.cmake")
  set(listed "")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    file(RELATIVE_PATH file "${PREFIX}" "${file}")
    string(APPEND listed "${component}\t${file}\n")
  endforeach()
  file(APPEND "${LIST}" "${listed}")
endfunction()

foreach(component IN LISTS COMPONENTS)
  stage("${component}")
endforeach()
