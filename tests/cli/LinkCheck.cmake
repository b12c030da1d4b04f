# mivra-diff reads untrusted files for scripts: it must be position
# independent (loaded at a random address, the C library inside it too)
# with full RELRO (relocation tables read-only after start-up, bound at
# once), and, where it was linked as a static PIE, load no shared library.
# Run with -DPROGRAM=... -DREADELF=... -DSTATIC=ON|OFF
execute_process(COMMAND ${READELF} -h -l -d -W ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE elf
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf ${PROGRAM}: ${result}\n${errors}")
endif()
set(breaches)
if(NOT elf MATCHES "Type: +DYN ")
  list(APPEND breaches "not position independent (ELF type is not DYN)")
endif()
if(NOT elf MATCHES "\n +GNU_RELRO ")
  list(APPEND breaches "no GNU_RELRO segment")
endif()
if(NOT elf MATCHES "\\(FLAGS\\) +[^\n]*BIND_NOW" OR NOT elf MATCHES "\\(FLAGS_1\\) +Flags:[^\n]* NOW")
  list(APPEND breaches "not bound at once (no BIND_NOW)")
endif()
if(STATIC AND (elf MATCHES "\\(NEEDED\\)" OR elf MATCHES "\n +INTERP "))
  list(APPEND breaches "linked as a static PIE, yet it needs shared libraries or a loader")
endif()
if(breaches)
  string(REPLACE ";" "\n  " breaches "${breaches}")
  message(FATAL_ERROR "${PROGRAM}:\n  ${breaches}\n${elf}")
endif()
