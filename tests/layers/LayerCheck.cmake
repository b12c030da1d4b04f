# Checks every include of every source file under every top folder of a
# tree against the layer table of docs/ARCHITECTURE.md (read with
# cmake/LayerTable.cmake, as the build reads it):
# - every file lies in a folder of the table;
# - an include that names a file of the program, in quotes or in angle
#   brackets, names it from the root, in its own folder or one its row may
#   use;
# - any other include is a Qt header only where the row allows Qt, and a
#   header of the C and C++ standard libraries or of POSIX where the row
#   allows only those.
#     cmake -DROOT=<source tree> -DTABLE=<file> [-DEXPECTED=<file>] -P LayerCheck.cmake
# Without EXPECTED, fails listing every include that breaks a rule. With it,
# fails unless the breaches found are exactly the lines of that file (the
# check's own test, on a small tree of known faults).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LayerTable.cmake)
mivra_read_layer_table("${TABLE}")
# The top folders that hold folders of the table: an include that starts
# with one names a file of the program.
set(layer_tops ${MIVRA_LAYERS})
list(TRANSFORM layer_tops REPLACE "/.*" "")

set(cxx_headers
  algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex
  concepts condition_variable coroutine deque exception execution expected filesystem
  format forward_list fstream functional future initializer_list iomanip ios iosfwd
  iostream istream iterator latch limits list locale map memory memory_resource mutex new
  numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
  semaphore set shared_mutex source_location span sstream stack stdexcept stop_token
  streambuf string string_view syncstream system_error thread tuple type_traits typeindex
  typeinfo unordered_map unordered_set utility valarray variant vector version
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal
  cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)
set(c_and_posix_headers
  aio arpa/inet assert complex cpio ctype dirent dlfcn errno fcntl fenv float fmtmsg
  fnmatch ftw glob grp iconv inttypes iso646 langinfo libgen limits locale math monetary
  mqueue ndbm net/if netdb netinet/in netinet/tcp nl_types poll pthread pwd regex sched
  search semaphore setjmp signal spawn stdalign stdarg stdatomic stdbool stddef stdint
  stdio stdlib stdnoreturn string strings sys/ipc sys/mman sys/msg sys/resource
  sys/select sys/sem sys/shm sys/socket sys/stat sys/statvfs sys/time sys/times
  sys/types sys/uio sys/un sys/utsname sys/wait syslog tar termios tgmath threads time
  uchar ulimit unistd utime utmpx wchar wctype wordexp)
list(TRANSFORM c_and_posix_headers APPEND ".h")
set(system_headers ${cxx_headers} ${c_and_posix_headers})

file(GLOB_RECURSE sources RELATIVE "${ROOT}" LIST_DIRECTORIES false
  "${ROOT}/*.h" "${ROOT}/*.hpp" "${ROOT}/*.cpp" "${ROOT}/*.cc" "${ROOT}/*.c")
set(breaches)
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" top "${source}")
  # Build trees are no sources.
  # The check's own fixture is faulty on purpose.
  if(top MATCHES "^build" OR top STREQUAL ".git" OR source MATCHES "^tests/layers/fixture/")
    continue()
  endif()
  mivra_layer_of("${source}" folder)
  if(NOT folder)
    list(APPEND breaches "${source}: in no folder of the layer table")
    continue()
  endif()
  set(outside "${MIVRA_LAYER_${folder}_OUTSIDE}")
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
      list(APPEND breaches "${source}: unreadable include: ${line}")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(quote STREQUAL "<")
      set(shown "<${header}>")
    else()
      set(shown "\"${header}\"")
    endif()
    mivra_layer_of("${header}" used)
    string(REGEX MATCH "^[^/]+" header_top "${header}")
    if(used)
      if(NOT used STREQUAL folder AND NOT used IN_LIST MIVRA_LAYER_${folder}_USES)
        list(APPEND breaches "${source}: ${folder}/ may not use ${used}/: ${shown}")
      endif()
    elseif(quote STREQUAL "\"" OR header_top IN_LIST layer_tops)
      # A quoted include is one of the program's, written from the root.
      list(APPEND breaches "${source}: ${shown} is in no folder of the layer table")
    elseif(header MATCHES "^(Qt[A-Za-z]*/)?Q[A-Za-z0-9_]*$|^Qt[A-Za-z]+/|^q[a-z0-9_]*\\.h$")
      # Qt's headers: <QWidget>, <QtWidgets/QWidget>, <QtCore>, <qglobal.h>.
      if(NOT outside STREQUAL "Qt")
        list(APPEND breaches "${source}: ${folder}/ may not use Qt: ${shown}")
      endif()
    elseif(outside STREQUAL "standard" AND NOT header IN_LIST system_headers)
      list(APPEND breaches "${source}: ${folder}/ may use only the standard headers: ${shown}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES breaches)

include(${CMAKE_CURRENT_LIST_DIR}/../CheckReport.cmake)
report_breaches(breaches "Includes that break the layers")
