# Runs the simulator with ARGS and checks its exit code and standard error.
execute_process(COMMAND ${SIM} ${ARGS} RESULT_VARIABLE code ERROR_VARIABLE err
                OUTPUT_QUIET)
if(NOT code EQUAL ${CODE})
    message(FATAL_ERROR "exit code ${code}, expected ${CODE}; standard error:\n${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
    message(FATAL_ERROR "standard error lacks \"${MESSAGE}\":\n${err}")
endif()
