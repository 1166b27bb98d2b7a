# Runs the simulator with ARGS and checks its exit code and standard error;
# with NO_REPORT, that it stopped before writing any of its report.
execute_process(COMMAND ${SIM} ${ARGS} RESULT_VARIABLE code ERROR_VARIABLE err
                OUTPUT_VARIABLE out)
if(NOT code EQUAL ${CODE})
    message(FATAL_ERROR "exit code ${code}, expected ${CODE}; standard error:\n${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
    message(FATAL_ERROR "standard error lacks \"${MESSAGE}\":\n${err}")
endif()
if(NO_REPORT AND NOT out STREQUAL "")
    string(SUBSTRING "${out}" 0 200 start)
    message(FATAL_ERROR "a report was written before the error:\n${start}")
endif()
