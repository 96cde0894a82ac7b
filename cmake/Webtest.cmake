# The browser tests' build of the page (`make test-web`): a second program of the
# same game and web platform libraries, compiled once for both, linked with the
# desktop tests' own fixtures and an entry point that the page's script calls
# (tests/web/Webtest.cpp), into a page of its own beside the player's. Built only
# when asked for.
# Its page goes beside the player's folder, in webtest/ (build/webtest/ for `make web`).
get_filename_component(WEB_FOLDER_PARENT ${QUANDREL_WEB_FOLDER} DIRECTORY)
set(WEBTEST_FOLDER ${WEB_FOLDER_PARENT}/webtest)
add_executable(quandrel_webtest EXCLUDE_FROM_ALL
  tests/web/Webtest.cpp tests/Titlefixture.cpp tests/Scriptedgame.cpp
  tests/support/Engine.cpp tests/support/Reset.cpp tests/support/Seams.cpp tests/support/Frame.cpp
  tests/support/Fonts.cpp)
target_include_directories(quandrel_webtest PRIVATE tests)
target_link_libraries(quandrel_webtest PRIVATE quandrel_game)
# The fixtures find the game's data above their test folder, as in the source tree: the
# test folder is named beside the data the page's files hold (quandrel_webprogram).
target_compile_definitions(quandrel_webtest PRIVATE QUANDREL_TEST_DIR="/quandrel/${QUANDREL_DATADIR}/tests")
quandrel_webprogram(quandrel_webtest ${WEBTEST_FOLDER})
# Its main returns at once and the page calls in afterwards, so the runtime stays.
target_link_options(quandrel_webtest PRIVATE -sEXIT_RUNTIME=0
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_webtest_title,_webtest_tapestart,_webtest_tapeframe,_webtest_missingfile,_webtest_save,_webtest_load")
