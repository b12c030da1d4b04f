# The ending that the source checks run with cmake -P share (LayerCheck,
# IdsCheck, VersionCheck): report_breaches(<list variable> <what they are>).
# Without EXPECTED, fails listing every breach found, under the heading.
# With EXPECTED (a file, one breach a line), fails unless the breaches found
# are exactly those: the check's own test on a fixture of known faults.
function(report_breaches list_var heading)
  set(breaches ${${list_var}})
  list(SORT breaches)
  if(DEFINED EXPECTED)
    file(STRINGS "${EXPECTED}" expected)
    list(SORT expected)
    if(NOT breaches STREQUAL expected)
      list(JOIN breaches "\n  " found)
      list(JOIN expected "\n  " wanted)
      message(FATAL_ERROR "The check found:\n  ${found}\nbut the fixture has:\n  ${wanted}")
    endif()
  elseif(breaches)
    list(JOIN breaches "\n  " found)
    message(FATAL_ERROR "${heading}:\n  ${found}")
  endif()
endfunction()
