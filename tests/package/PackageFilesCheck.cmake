# debian/copyright carries the licence of LICENSE word for word and its
# copyright holder, and debian/changelog's newest entry is a revision of the
# project's version. Run with -DSOURCE_DIR=... -DVERSION=...
file(READ ${SOURCE_DIR}/LICENSE licence)
file(READ ${SOURCE_DIR}/debian/copyright copyright)

string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]+)\n" _ "${licence}")
set(holder "${CMAKE_MATCH_1}")
if(holder STREQUAL "" OR NOT copyright MATCHES "\nCopyright: ${holder}\n")
  message(FATAL_ERROR "debian/copyright does not name the holder of LICENSE (\"${holder}\")")
endif()

# The licence's text in LICENSE, from its first paragraph on, and in the
# copyright file, where each line is indented by one space and a blank line
# is written " .".
string(FIND "${licence}" "Permission is hereby granted" start)
if(start LESS 0)
  message(FATAL_ERROR "LICENSE does not hold the MIT licence")
endif()
string(SUBSTRING "${licence}" ${start} -1 text)
string(REGEX MATCH "\nLicense: Expat\n( [^\n]*\n)+" paragraph "${copyright}")
string(REGEX REPLACE "^\nLicense: Expat\n" "" paragraph "${paragraph}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" paragraph "${paragraph}")
string(REGEX REPLACE "(^|\n) " "\\1" paragraph "${paragraph}")
if(NOT paragraph STREQUAL text)
  message(FATAL_ERROR "the licence in debian/copyright differs from LICENSE:\n${paragraph}\n---\n${text}")
endif()

file(STRINGS ${SOURCE_DIR}/debian/changelog head LIMIT_COUNT 1)
if(NOT head MATCHES "^mivra \\(${VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "debian/changelog's newest entry \"${head}\" is not a revision of ${VERSION}")
endif()
