# The layers of docs/ARCHITECTURE.md's table, held by the build: every target
# of a folder compiles with that folder's include tree on its path and
# nothing else of the program, so an include of a folder it may not use
# fails to compile; and a library that links one of a folder it may not use
# fails the configure.
#
# A folder's include tree (<build>/layers/<folder>/) holds a link to the
# folder itself and one to each folder it may use, each at its path from the
# root, so that the includes read "engine/TDiff.h" as they do in the source
# tree. The root itself is on no target's path.
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)

set(MIVRA_LAYER_TABLE ${PROJECT_SOURCE_DIR}/docs/ARCHITECTURE.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MIVRA_LAYER_TABLE})
mivra_read_layer_table(${MIVRA_LAYER_TABLE})

foreach(folder IN LISTS MIVRA_LAYERS)
  set(tree ${PROJECT_BINARY_DIR}/layers/${folder})
  file(REMOVE_RECURSE ${tree})
  foreach(visible IN LISTS folder MIVRA_LAYER_${folder}_USES)
    get_filename_component(parent ${tree}/${visible} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${visible} ${tree}/${visible} SYMBOLIC)
  endforeach()
  set(MIVRA_LAYER_${folder}_TREE ${tree})
endforeach()

# Puts target in folder's layer: its include tree on the target's path, and
# the folder recorded for mivra_check_layer_links.
function(mivra_layer target folder)
  if(NOT folder IN_LIST MIVRA_LAYERS)
    message(FATAL_ERROR "${target}: ${folder}/ has no row in the layer table (${MIVRA_LAYER_TABLE})")
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} PRIVATE ${MIVRA_LAYER_${folder}_TREE})
  endif()
  set_property(TARGET ${target} PROPERTY MIVRA_LAYER ${folder})
  set_property(GLOBAL APPEND PROPERTY MIVRA_LAYER_TARGETS ${target})
endfunction()

# Every target of the calling directory and those below it in folder's layer
# (the tests, the benchmarks: folders of many small programs).
function(mivra_layer_directory folder)
  include_directories(${MIVRA_LAYER_${folder}_TREE})
endfunction()

# Fails the configure when a target of a layer links a library of the
# program from a folder that its row does not name, or Qt where its row does
# not allow it. Run once every target is defined.
function(mivra_check_layer_links)
  get_property(targets GLOBAL PROPERTY MIVRA_LAYER_TARGETS)
  set(breaches)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} MIVRA_LAYER)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^Qt6::")
        if(NOT MIVRA_LAYER_${folder}_OUTSIDE STREQUAL "Qt")
          list(APPEND breaches "${target} (${folder}/) links ${link}")
        endif()
      elseif(TARGET ${link})
        get_target_property(used ${link} MIVRA_LAYER)
        if(NOT used)
          continue()
        endif()
        if(NOT used STREQUAL folder AND NOT used IN_LIST MIVRA_LAYER_${folder}_USES)
          list(APPEND breaches "${target} (${folder}/) links ${link} (${used}/)")
        endif()
      endif()
    endforeach()
  endforeach()
  if(breaches)
    list(JOIN breaches "\n  " text)
    message(FATAL_ERROR "Libraries linked against the layer table (${MIVRA_LAYER_TABLE}):\n  ${text}")
  endif()
endfunction()

# The library of folder, as its row names it: every .cpp and .h of the
# folder (a new file joins it without an edit here) but the files named
# after EXCLUDE, in folder's layer. The caller links what it uses.
#   mivra_layer_library(<folder> [EXCLUDE <file>...])
function(mivra_layer_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  set(library "${MIVRA_LAYER_${folder}_LIBRARY}")
  if(NOT library)
    message(FATAL_ERROR "${folder}/ has no library in the layer table (${MIVRA_LAYER_TABLE})")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(file IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${file})
  endforeach()
  add_library(${library} STATIC ${sources})
  mivra_layer(${library} ${folder})
endfunction()
