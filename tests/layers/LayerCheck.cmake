# Checks what each layer's sources include (run with cmake -P):
# - nothing outside platform/, tests/ and bench/ includes a Qt header;
# - engine/ includes only engine/ headers ("engine/...") and the headers of
#   the C and C++ standard libraries and of POSIX;
# - platform/ is five layers, one folder each (platform/README.md): every
#   file lies in one, and includes of the program (in quotes) name only
#   platform/<layer>/ headers of its own layer or of the layers below it.
#     cmake -DROOT=<source tree> [-DEXPECTED=<file>] -P LayerCheck.cmake
# Without EXPECTED, fails listing every include that breaks a rule. With it,
# fails unless the breaches found are exactly the lines of that file (the
# check's own test, on a small tree of known faults).
cmake_minimum_required(VERSION 3.25)

# Folders whose files may include Qt: the window layer, and the tests and
# benchmarks that drive it. Build trees are no sources.
set(qt_allowed platform tests bench)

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

# platform/'s layers, from the ground up.
set(platform_layers types resources widgets system classlib)
# The rank in platform_layers of the layer that path (platform/<layer>/<file>)
# lies in, or -1.
function(platform_layer_rank path out)
  set(rank -1)
  if(path MATCHES "^platform/([^/]+)/[^/]+$")
    list(FIND platform_layers "${CMAKE_MATCH_1}" rank)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" LIST_DIRECTORIES false
  "${ROOT}/*.h" "${ROOT}/*.hpp" "${ROOT}/*.cpp" "${ROOT}/*.cc" "${ROOT}/*.c")
set(breaches)
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" top "${source}")
  if(top MATCHES "^build" OR top STREQUAL ".git" OR NOT source MATCHES "/")
    continue()
  endif()
  if(top STREQUAL "platform")
    platform_layer_rank("${source}" layer_rank)
    if(layer_rank LESS 0)
      list(APPEND breaches "${source}: not in a layer folder")
    endif()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
      list(APPEND breaches "${source}: unreadable include: ${line}")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    # Qt's headers: <QWidget>, <QtWidgets/QWidget>, <QtCore>, <qglobal.h>.
    if(NOT top IN_LIST qt_allowed
       AND header MATCHES "^(Qt[A-Za-z]*/)?Q[A-Za-z0-9_]*$|^Qt[A-Za-z]+/|^q[a-z0-9_]*\\.h$")
      list(APPEND breaches "${source}: Qt header ${header}")
    endif()
    if(top STREQUAL "platform" AND quote STREQUAL "\"")
      platform_layer_rank("${header}" rank)
      if(rank LESS 0)
        list(APPEND breaches "${source}: platform includes ${header}")
      elseif(layer_rank GREATER_EQUAL 0 AND rank GREATER layer_rank)
        list(APPEND breaches "${source}: includes ${header} from a layer above")
      endif()
    endif()
    if(top STREQUAL "engine")
      if(quote STREQUAL "\"")
        if(NOT header MATCHES "^engine/[^/]+$")
          list(APPEND breaches "${source}: engine includes ${header}")
        endif()
      elseif(NOT header IN_LIST system_headers)
        list(APPEND breaches "${source}: engine includes <${header}>")
      endif()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES breaches)

include(${CMAKE_CURRENT_LIST_DIR}/../CheckReport.cmake)
report_breaches(breaches "Includes that break the layers")
