# Installs the build into a fresh prefix and checks that the programs, the
# help file where the program looks for it, the desktop entry and the icon
# are all there. Run with -DBUILD_DIR=... -DPREFIX=... -DDATADIR=... -DBINDIR=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file
    ${BINDIR}/mivra
    ${BINDIR}/mivra-diff
    ${DATADIR}/mivra/MIVRA.HLP
    ${DATADIR}/applications/mivra.desktop
    ${DATADIR}/pixmaps/mivra.xpm)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${PREFIX}/${DATADIR}/applications/mivra.desktop entry)
if(NOT entry MATCHES "\nExec=mivra\n" OR NOT entry MATCHES "\nIcon=mivra\n")
  message(FATAL_ERROR "the desktop entry does not start mivra with its icon")
endif()
file(REMOVE_RECURSE ${PREFIX})
