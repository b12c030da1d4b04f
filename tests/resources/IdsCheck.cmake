# Checks that the resource script and the program give each command and
# resource the same number (run with cmake -P):
# - every name the script #defines is a constant of the program's headers,
#   with the same value (decimal and 0x hexadecimal compare by value);
# - every command and resource constant of the program (the CM_, MENU_,
#   ACCEL_, ICO_, BMP_, DLG_, IDC_ and IDS_ names of IDS_HEADER and the SC_
#   names of SYSTEM_HEADER, whose other constants are the system's own) is
#   #defined in the script.
#     cmake -DSCRIPT=<.rc> -DIDS_HEADER=<header> -DSYSTEM_HEADER=<header>
#           [-DEXPECTED=<file>] -P IdsCheck.cmake
# Without EXPECTED, fails listing every disagreement. With it, fails unless
# the disagreements found are exactly the lines of that file (the check's own
# test, on a small script and header with known faults).
cmake_minimum_required(VERSION 3.25)

set(IDS_HEADER_prefix "^(CM|MENU|ACCEL|ICO|BMP|DLG|IDC|IDS)_")
set(SYSTEM_HEADER_prefix "^SC_")

file(STRINGS "${SCRIPT}" lines REGEX "^[ \t]*#[ \t]*define[ \t]")
set(script_names)
foreach(line ${lines})
  if(NOT line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]+([0-9A-Fa-fx]+)[ \t]*(//.*)?$")
    list(APPEND breaches "script: unreadable ${line}")
    continue()
  endif()
  math(EXPR value "${CMAKE_MATCH_2}")
  set(script_${CMAKE_MATCH_1} ${value})
  list(APPEND script_names ${CMAKE_MATCH_1})
endforeach()

set(program_names)
foreach(header IDS_HEADER SYSTEM_HEADER)
  file(STRINGS "${${header}}" lines REGEX "^[ \t]*constexpr[ \t]")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*constexpr[ \t]+[A-Za-z_:0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*([0-9A-Fa-fx]+)[ \t]*;")
      set(name ${CMAKE_MATCH_1})
      math(EXPR value "${CMAKE_MATCH_2}")
      set(program_${name} ${value})
      if(name MATCHES "${${header}_prefix}")
        list(APPEND program_names ${name})
      endif()
    endif()
  endforeach()
endforeach()

set(breaches)
foreach(name ${script_names})
  if(NOT DEFINED program_${name})
    list(APPEND breaches "${name}: only in the script")
  elseif(NOT program_${name} EQUAL script_${name})
    list(APPEND breaches "${name}: ${script_${name}} in the script, ${program_${name}} in the program")
  endif()
endforeach()
foreach(name ${program_names})
  if(NOT DEFINED script_${name})
    list(APPEND breaches "${name}: only in the program")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../CheckReport.cmake)
report_breaches(breaches "The script and the program disagree on these numbers")
