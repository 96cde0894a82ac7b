# Sources the build writes itself, under ${CMAKE_BINARY_DIR}/generated.

# Room templates: the picture file becomes constant tables compiled into the game.
add_executable(quandrel_roomtables tools/roomtables/main.cpp)
target_include_directories(quandrel_roomtables PRIVATE src)

set(ROOM_PICTURES ${CMAKE_SOURCE_DIR}/src/config/rooms.txt)
set(ROOM_TABLES ${CMAKE_BINARY_DIR}/generated/config/Roomtables.cpp)
add_custom_command(
  OUTPUT ${ROOM_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/config
  COMMAND quandrel_roomtables ${ROOM_PICTURES} ${ROOM_TABLES}
  DEPENDS quandrel_roomtables ${ROOM_PICTURES}
  COMMENT "Compiling the room template pictures"
  VERBATIM)
target_sources(quandrel_game PRIVATE ${ROOM_TABLES})
