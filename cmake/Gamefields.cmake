# Lists the data the game library defines, from its own symbol table, one symbol a
# line as nm's System V format gives it (name | value | class | type | size | line |
# section), so that a test can ask the reset point to know every field by name.
# Run as: cmake -DNM=<nm> -DLIBRARY=<archive> -DOUTPUT=<file> -P Gamefields.cmake
execute_process(
  COMMAND ${NM} --demangle --defined-only --format=sysv ${LIBRARY}
  OUTPUT_FILE ${OUTPUT}.all
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
# Only the classes of data: in bss, in data, weak or unique objects.
file(STRINGS ${OUTPUT}.all data REGEX "^[^|]*\\|[^|]*\\| +[BbDdVu] +\\|")
file(REMOVE ${OUTPUT}.all)
list(JOIN data "\n" text)
file(WRITE ${OUTPUT} "${text}\n")
