# Under emscripten the build's own programs are made by the building machine's compiler
# in a build folder of their own, brought up to date on every build.
include(ExternalProject)
set(HOSTTOOLS_DIR ${CMAKE_BINARY_DIR}/hosttools)
ExternalProject_Add(quandrel_hosttools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/cmake/hosttools
  BINARY_DIR ${HOSTTOOLS_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${QUANDREL_HOST_CXX}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${HOSTTOOLS_DIR}/quandrel_roomtables ${HOSTTOOLS_DIR}/quandrel_seamcheck)
set(ROOMTABLES_PROGRAM ${HOSTTOOLS_DIR}/quandrel_roomtables)
set(SEAMCHECK_PROGRAM ${HOSTTOOLS_DIR}/quandrel_seamcheck)
set(BUILDTOOLS quandrel_hosttools)
