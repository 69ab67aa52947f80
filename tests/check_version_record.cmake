# Reads the version record section of PROGRAM with readelf and checks that
# every "Key=Value" of EXPECT (separated by |) is there.
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -p .tellmoor.version ${PROGRAM}
                OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
string(REPLACE "|" ";" wanted "${EXPECT}")
foreach(entry IN LISTS wanted)
  string(FIND "${dump}" "]  ${entry}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "version record lacks '${entry}':\n${dump}")
  endif()
endforeach()
message(STATUS "version record:\n${dump}")
