# Checks that the files which spell the program's name and version outside
# the code agree with the project's (CMakeLists.txt): the resource script's
# version block, the manual pages and the Debian changelog (run with
# cmake -P).
#     cmake -DNAME=<project name> -DVERSION=<major.minor> -DSCRIPT=<.rc>
#           -DMANUALS=<page>|<page>... -DCHANGELOG=<file> [-DEXPECTED=<file>]
#           -P VersionCheck.cmake
# Without EXPECTED, fails listing every disagreement. With it, fails unless
# the disagreements found are exactly the lines of that file (the check's own
# test, on files that disagree in each way).
cmake_minimum_required(VERSION 3.25)

set(breaches)
string(REPLACE "." ", " version_words "${VERSION}")
get_filename_component(script_name "${SCRIPT}" NAME)

# The version block: FILEVERSION and PRODUCTVERSION as 16-bit words (the
# project's major and minor, then zeros), and the texts.
file(STRINGS "${SCRIPT}" lines REGEX "^[ \t]*(FILEVERSION|PRODUCTVERSION|VALUE)[ \t]")
foreach(line ${lines})
  if(line MATCHES "^[ \t]*(FILEVERSION|PRODUCTVERSION)[ \t]+(.*[^ \t])[ \t]*$")
    if(NOT CMAKE_MATCH_2 STREQUAL "${version_words}, 0, 0")
      list(APPEND breaches "${script_name}: ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    endif()
  elseif(line MATCHES "VALUE[ \t]+\"(FileVersion|ProductVersion)\",[ \t]*\"([^\"]*)\"")
    if(NOT CMAKE_MATCH_2 STREQUAL VERSION)
      list(APPEND breaches "${script_name}: ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    endif()
  elseif(line MATCHES "VALUE[ \t]+\"(ProductName|InternalName)\",[ \t]*\"([^\"]*)\"")
    if(NOT CMAKE_MATCH_2 STREQUAL NAME)
      list(APPEND breaches "${script_name}: ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    endif()
  endif()
endforeach()

# A manual page's title line names the source as "NAME VERSION".
string(REPLACE "|" ";" MANUALS "${MANUALS}")
foreach(page ${MANUALS})
  get_filename_component(page_name "${page}" NAME)
  file(STRINGS "${page}" title REGEX "^\\.TH ")
  if(NOT title MATCHES "\"${NAME} ${VERSION}\"")
    list(APPEND breaches "${page_name}: ${title}")
  endif()
endforeach()

# The package's newest entry is of this version (any Debian revision).
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
string(TOLOWER "${NAME}" package)
if(NOT first MATCHES "^${package} \\(${VERSION}-[0-9A-Za-z.+~]+\\) ")
  # The entry's name and version only: the rest of the line has a ";".
  string(REGEX REPLACE "\\).*" ")" entry "${first}")
  list(APPEND breaches "changelog: ${entry}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../CheckReport.cmake)
report_breaches(breaches "These disagree with the project's name ${NAME} and version ${VERSION}")
