# Sources the build writes itself, under ${CMAKE_BINARY_DIR}/generated.

# Room templates: the picture file becomes constant tables compiled into the game.
set(ROOM_PICTURES ${CMAKE_SOURCE_DIR}/src/config/rooms.txt)
set(ROOM_TABLES ${CMAKE_BINARY_DIR}/generated/config/Roomtables.cpp)
add_custom_command(
  OUTPUT ${ROOM_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/config
  COMMAND ${ROOMTABLES_PROGRAM} ${ROOM_PICTURES} ${ROOM_TABLES}
  DEPENDS ${BUILDTOOLS} ${ROOM_PICTURES}
  COMMENT "Compiling the room template pictures"
  VERBATIM)
target_sources(quandrel_game PRIVATE ${ROOM_TABLES})
