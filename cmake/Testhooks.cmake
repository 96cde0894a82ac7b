# Run on the released program once it is linked (cmake -DPROGRAM=... -P): it names none
# of the variables that only the tests' copy of the game honours, so it reads none of
# them. Each is read only where QUANDREL_TEST_HOOKS is defined, as that copy alone is
# compiled.
set(TESTHOOKS QUANDREL_HOLD_STARTUP)
foreach(hook ${TESTHOOKS})
  file(STRINGS "${PROGRAM}" named LIMIT_COUNT 1 REGEX "${hook}")
  if(named)
    message(FATAL_ERROR "${PROGRAM} reads ${hook}, a variable only the tests' copy of the game may read")
  endif()
endforeach()
