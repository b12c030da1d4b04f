# Checks what each library of the program leaves for others to define: a
# symbol a library needs (nm --undefined-only) that a library of the program
# defines must be defined in the library's own folder or in one its row of
# the layer table (docs/ARCHITECTURE.md) may use. What no library of the
# program defines comes from the system's libraries or Qt.
#   cmake -DNM=<nm> -DTABLE=<file> -DLIBRARIES=<folder>=<archive>|... -P LinkCheck.cmake
# Fails listing every such symbol, with the folders that define it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LayerTable.cmake)
mivra_read_layer_table("${TABLE}")
string(REPLACE "|" ";" libraries "${LIBRARIES}")

# The symbols an archive defines (strongly: text, data, read-only data,
# common) or needs, one a list item; mangled, so every name is one word.
function(archive_symbols archive kind out)
  if(kind STREQUAL "defined")
    set(options --defined-only --extern-only)
    set(pattern "\n[0-9a-f]+ [TDBRC] ([^\n]+)")
  else()
    set(options --undefined-only)
    set(pattern "\n *U ([^\n]+)")
  endif()
  execute_process(COMMAND ${NM} ${options} ${archive} OUTPUT_VARIABLE text RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} ${archive}: ${error}")
  endif()
  string(REGEX MATCHALL "${pattern}" lines "\n${text}")
  list(TRANSFORM lines REPLACE "${pattern}" "\\1")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The folders that define each symbol, in global properties named after it
# (a property's name may hold any character).
foreach(entry IN LISTS libraries)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
  set(folder "${CMAKE_MATCH_1}")
  archive_symbols("${CMAKE_MATCH_2}" defined symbols)
  foreach(symbol IN LISTS symbols)
    set_property(GLOBAL APPEND PROPERTY "owner ${symbol}" "${folder}")
  endforeach()
endforeach()

set(breaches)
foreach(entry IN LISTS libraries)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
  set(folder "${CMAKE_MATCH_1}")
  get_filename_component(name "${CMAKE_MATCH_2}" NAME)
  archive_symbols("${CMAKE_MATCH_2}" undefined symbols)
  list(REMOVE_DUPLICATES symbols)
  foreach(symbol IN LISTS symbols)
    get_property(owners GLOBAL PROPERTY "owner ${symbol}")
    if(NOT owners)
      continue()
    endif()
    set(allowed FALSE)
    foreach(owner IN LISTS owners)
      if(owner STREQUAL folder OR owner IN_LIST MIVRA_LAYER_${folder}_USES)
        set(allowed TRUE)
      endif()
    endforeach()
    if(NOT allowed)
      string(REPLACE ";" "/, " owners "${owners}")
      list(APPEND breaches "${name} (${folder}/) needs ${symbol}, defined only in ${owners}/")
    endif()
  endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../CheckReport.cmake)
report_breaches(breaches "Libraries that need what lies above them")
