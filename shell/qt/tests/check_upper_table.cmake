# Runs the generator of the table of capital letters and compares what it
# writes with the table in the tree.
# cmake -DTOOL=<generator> -DTABLE=<committed table> -DOUT=<scratch file> -P check_upper_table.cmake
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${TABLE} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${TABLE} is not what the generator writes; write it again:\n  ${TOOL} ${TABLE}")
endif()
