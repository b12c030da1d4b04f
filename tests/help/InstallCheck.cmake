# Installs the build into a fresh prefix and checks what the desktop and the
# user find there: the programs, the help file where the program looks for
# it, a desktop entry that desktop-file-validate passes without a word, the
# icon in the hicolor theme at each of its sizes, and manual pages that groff
# renders without a warning.
# Run with -DBUILD_DIR=... -DPREFIX=... -DDATADIR=... -DBINDIR=... -DMANDIR=...
# -DDESKTOP_FILE_VALIDATE=... -DGROFF=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(icon_sizes 16 32 48 64 128 256)
set(files
    ${BINDIR}/mivra
    ${BINDIR}/mivra-diff
    ${DATADIR}/mivra/MIVRA.HLP
    ${DATADIR}/applications/mivra.desktop
    ${MANDIR}/man1/mivra.1
    ${MANDIR}/man1/mivra-diff.1
    ${MANDIR}/man1/mivra-diff-git.1
    ${BINDIR}/mivra-diff-git)
foreach(size ${icon_sizes})
  list(APPEND files ${DATADIR}/icons/hicolor/${size}x${size}/apps/mivra.png)
endforeach()
foreach(file ${files})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Each icon is a PNG of the size its folder names: the width and height are
# the two big-endian numbers at byte 16 of the file, in its IHDR chunk.
foreach(size ${icon_sizes})
  set(icon ${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/mivra.png)
  file(READ ${icon} signature LIMIT 8 HEX)
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon}: not a ${size} x ${size} PNG (${signature}, ${width} x ${height})")
  endif()
endforeach()

file(READ ${PREFIX}/${DATADIR}/applications/mivra.desktop entry)
if(NOT entry MATCHES "\nExec=mivra\n" OR NOT entry MATCHES "\nIcon=mivra\n")
  message(FATAL_ERROR "the desktop entry does not start mivra with its icon named by name")
endif()
if(NOT DESKTOP_FILE_VALIDATE)
  message(FATAL_ERROR "desktop-file-validate not found: install desktop-file-utils (scripts/setup does)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/${DATADIR}/applications/mivra.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${result}\n${out}")
endif()

# Every installed manual page renders, with all of groff's warnings on and
# none given, into a page that begins with its NAME section.
if(NOT GROFF)
  message(FATAL_ERROR "groff not found: install groff-base (scripts/setup does)")
endif()
file(GLOB pages ${PREFIX}/${MANDIR}/man1/*)
foreach(page ${pages})
  execute_process(COMMAND ${GROFF} -t -man -Tutf8 -P-cbou -ww ${page}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  get_filename_component(name ${page} NAME_WE)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "" OR NOT text MATCHES "NAME\n +${name} ")
    message(FATAL_ERROR "${page} does not render cleanly: ${result}\n${warnings}\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
