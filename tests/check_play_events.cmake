# Runs a random-play test program with TELLMOOR_PLAY_EVENTS set to each
# value that is no number of events, and checks that it fails with the one
# line that refuses the value instead of playing the default; then with a
# number, which it plays.
#   cmake -DPROGRAM=<test program> -DFILTER=<gtest filter> -DOUT=<folder> -P check_play_events.cmake
set(refused abc 0 -5 12abc " 12" +12 1e6 99999999999999999999)
foreach(value IN LISTS refused)
  set(ENV{TELLMOOR_PLAY_EVENTS} "${value}")
  execute_process(COMMAND ${PROGRAM} --gtest_filter=${FILTER}
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  string(FIND "${out}" "TELLMOOR_PLAY_EVENTS=\"${value}\" is not a number of events" at)
  if(rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "TELLMOOR_PLAY_EVENTS=\"${value}\" was not refused (status ${rc}):\n${out}")
  endif()
endforeach()

set(ENV{TELLMOOR_PLAY_EVENTS} 12345)
execute_process(COMMAND ${PROGRAM} --gtest_filter=${FILTER} --gtest_output=xml:${OUT}/play_events.xml
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
file(READ ${OUT}/play_events.xml report)
string(FIND "${report}" "after 12345 events" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "TELLMOOR_PLAY_EVENTS=12345 was not played (status ${rc}):\n${out}")
endif()
