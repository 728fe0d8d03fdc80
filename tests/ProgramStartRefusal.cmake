# Runs the program with ARGS (a ;-list) and passes when it exits with EXIT_CODE
# and writes exactly one line to its error output, matching ERROR_MATCH.
# Optional: ASSET_COPY_TO, a folder made afresh holding only the sample
# GameTable folder (an asset folder without its bad-word list); CONFIG_FILE
# with CONFIG_TEXT, a configuration file written before the run.
if(DEFINED ASSET_COPY_TO)
  file(REMOVE_RECURSE "${ASSET_COPY_TO}")
  file(MAKE_DIRECTORY "${ASSET_COPY_TO}")
  if(DEFINED ASSET_SOURCE)
    file(COPY "${ASSET_SOURCE}/GameTable" DESTINATION "${ASSET_COPY_TO}")
  endif()
endif()
if(DEFINED CONFIG_FILE)
  string(REPLACE "|" "\n" text "${CONFIG_TEXT}")
  file(WRITE "${CONFIG_FILE}" "${text}\n")
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(NOT code STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}\nout: ${out}\nerr: ${err}")
endif()
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT lines EQUAL 1)
  message(FATAL_ERROR "expected one line of errors, got ${lines}:\n${err}")
endif()
if(NOT err MATCHES "${ERROR_MATCH}")
  message(FATAL_ERROR "error output does not match \"${ERROR_MATCH}\":\n${err}")
endif()
