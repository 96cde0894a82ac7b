# The programs the build runs itself: the room tables' compiler and the seam check.
# They run on the building machine, so a build for the browser makes them in a build
# of their own with the machine's compiler (cmake/Hosttools.cmake).
add_executable(quandrel_roomtables ${QUANDREL_SOURCE_DIR}/tools/roomtables/main.cpp)
target_include_directories(quandrel_roomtables PRIVATE ${QUANDREL_SOURCE_DIR}/src)

add_library(quandrel_seamscan STATIC ${QUANDREL_SOURCE_DIR}/tools/seamcheck/Seam.cpp)
target_include_directories(quandrel_seamscan PUBLIC ${QUANDREL_SOURCE_DIR}/tools)
add_executable(quandrel_seamcheck ${QUANDREL_SOURCE_DIR}/tools/seamcheck/main.cpp)
target_link_libraries(quandrel_seamcheck PRIVATE quandrel_seamscan)
