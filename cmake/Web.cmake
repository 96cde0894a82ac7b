# The browser's build (emcmake cmake ...; `make web`): the same game over the platform's
# web backend, compiled to WebAssembly. Nothing is downloaded: emscripten's own ports
# are not used. The libraries come from Debian's packages: stb's readers and
# nlohmann-json are headers; pugixml, whose package holds no source, is compiled from
# Debian's source package, which the Makefile unpacks (QUANDREL_PUGIXML_SOURCE).
set(PLATFORM_BACKEND web)
set(QUANDREL_PUGIXML_SOURCE "" CACHE PATH "The unpacked source package of pugixml")
set(QUANDREL_HOST_CXX c++ CACHE STRING "The building machine's compiler, for the build's own programs")
set(QUANDREL_WEB_FOLDER ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page's folder is written")
if(NOT EXISTS ${QUANDREL_PUGIXML_SOURCE}/src/pugixml.cpp)
  message(FATAL_ERROR "QUANDREL_PUGIXML_SOURCE names no pugixml source; `make web` unpacks Debian's")
endif()

# The system's headers are the building machine's: only the packages' own folders are
# put on the path, never /usr/include whole.
set(WEB_INCLUDE ${CMAKE_BINARY_DIR}/webinclude)
file(MAKE_DIRECTORY ${WEB_INCLUDE})
foreach(folder stb nlohmann)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing; `make web` installs it")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${WEB_INCLUDE}/${folder} SYMBOLIC)
endforeach()

add_library(quandrel_pugixml STATIC ${QUANDREL_PUGIXML_SOURCE}/src/pugixml.cpp)
target_include_directories(quandrel_pugixml SYSTEM PUBLIC ${QUANDREL_PUGIXML_SOURCE}/src)

add_library(quandrel_webdeps INTERFACE)
target_include_directories(quandrel_webdeps SYSTEM INTERFACE ${WEB_INCLUDE})
target_link_libraries(quandrel_webdeps INTERFACE quandrel_pugixml)

# The game's errors are caught where the desktop catches them (an error nothing handles
# still ends the game with its line).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(WEB_SHELL ${CMAKE_SOURCE_DIR}/src/platform/web/shell)

# Makes a program of the game's libraries a page in the folder: the program, its loader,
# the game's data packed beside it and the page, from the shell's template with the
# loader's name put in (PAGE, by default the player's page).
function(quandrel_webprogram target folder)
  cmake_parse_arguments(WEB "" "PAGE" "" ${ARGN})
  if(NOT WEB_PAGE)
    set(WEB_PAGE ${WEB_SHELL}/index.html)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder} SUFFIX .js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    # Loaded as the installed game's data is found: beside its program's folder.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/quandrel/${QUANDREL_DATADIR}/data"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/icons"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/licenses"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/CREDITS")
  set(PROGRAM ${target})
  set(SCRIPT ${target}.js)
  get_filename_component(pagename ${WEB_PAGE} NAME)
  configure_file(${WEB_PAGE} ${folder}/${pagename} @ONLY)
  foreach(piece page.css page.js)
    configure_file(${WEB_SHELL}/${piece} ${folder}/${piece} COPYONLY)
  endforeach()
endfunction()
