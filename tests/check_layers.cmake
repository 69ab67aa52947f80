# Checks that each layer includes only from the layers below it:
#   shell/forms     no toolkit, nothing of the shell windows or the facilities
#   shell/windows   the model only
#   a game's code   the model and the shell windows, not the facility
#                   interface (its main.cpp and its tests/ may reach further)
# cmake -DROOT=<source dir> -DGAMES=<a;b> -P check_layers.cmake
set(faults)

function(check_folder folder pattern why)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT} ${f})
    if(rel MATCHES "/tests/" OR rel MATCHES "^[^/]+/main\\.cpp$")
      continue()
    endif()
    file(STRINGS ${f} bad REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${pattern})")
    foreach(line IN LISTS bad)
      list(APPEND faults "${rel}: ${line} (${why})")
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

set(toolkit "Q[A-Za-z]|qt[a-z]*/|shell/qt/|shell/testing/")
check_folder(shell/forms "${toolkit}|shell/windows/" "the model stands on nothing of the shell")
check_folder(shell/windows "${toolkit}|shell/forms/facility\\.h|shell/forms/port\\.h" "the shell windows stand on the model only")
foreach(game IN LISTS GAMES)
  check_folder(${game} "${toolkit}|shell/forms/facility\\.h|shell/forms/port\\.h" "game code speaks only to the model")
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes across the layers:\n  ${text}")
endif()
