# Reads the table of layers in docs/ARCHITECTURE.md, which both the build
# (cmake/Layers.cmake) and the layer check (tests/layers/LayerCheck.cmake)
# take as the one statement of which folder may use which.
#
# The table lies between the lines "<!-- layers -->" and
# "<!-- end of layers -->", one row a line:
#
#   | `folder/` | `library` or - | what it is | `folder/` ... | `standard`, `system` or `Qt` |
#
# The fourth column names the folders of the program the folder may use; a
# folder named there stands for itself and every folder of the table below
# it (`platform/` for the five layers of the platform). The fifth says which
# headers from outside the program it may include: `standard` the C and C++
# standard libraries and POSIX, `system` any library of the system but Qt,
# `Qt` Qt as well.
#
# mivra_read_layer_table(<file>) sets, in the caller's scope:
#   MIVRA_LAYERS                    the folders, without their trailing "/"
#   MIVRA_LAYER_<folder>_LIBRARY    its library, or empty
#   MIVRA_LAYER_<folder>_USES       the folders it may use, expanded, itself
#                                   not among them
#   MIVRA_LAYER_<folder>_OUTSIDE    standard, system or Qt
# and fails on a row it cannot read or a folder it names that has no row.
function(mivra_read_layer_table file)
  file(STRINGS "${file}" lines)
  set(inside FALSE)
  set(folders)
  foreach(line IN LISTS lines)
    if(line STREQUAL "<!-- layers -->")
      set(inside TRUE)
      continue()
    elseif(line STREQUAL "<!-- end of layers -->")
      set(inside FALSE)
      continue()
    endif()
    if(NOT inside OR NOT line MATCHES "^\\| `")
      continue()
    endif()
    if(NOT line MATCHES "^\\| `([a-z/]+)/` \\|([^|]*)\\|[^|]*\\|([^|]*)\\| `(standard|system|Qt)` \\|$")
      message(FATAL_ERROR "${file}: a row of the layer table that cannot be read: ${line}")
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(library "${CMAKE_MATCH_2}")
    set(uses "${CMAKE_MATCH_3}")
    set(outside "${CMAKE_MATCH_4}")
    list(APPEND folders "${folder}")
    if(library MATCHES "^ `([a-z_]+)` $")
      set(library "${CMAKE_MATCH_1}")
    else()
      set(library "")
    endif()
    string(REGEX MATCHALL "`[a-z/]+/`" uses "${uses}")
    list(TRANSFORM uses REPLACE "^`(.*)/`$" "\\1")
    set(library_${folder} "${library}")
    set(uses_${folder} "${uses}")
    set(outside_${folder} "${outside}")
  endforeach()
  if(NOT folders)
    message(FATAL_ERROR "${file}: no layer table")
  endif()
  foreach(folder IN LISTS folders)
    set(expanded)
    foreach(use IN LISTS uses_${folder})
      set(found FALSE)
      foreach(other IN LISTS folders)
        if(other STREQUAL use OR other MATCHES "^${use}/")
          set(found TRUE)
          if(NOT other STREQUAL folder)
            list(APPEND expanded "${other}")
          endif()
        endif()
      endforeach()
      if(NOT found)
        message(FATAL_ERROR "${file}: the row of ${folder}/ names ${use}/, which has no row")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES expanded)
    set(MIVRA_LAYER_${folder}_LIBRARY "${library_${folder}}" PARENT_SCOPE)
    set(MIVRA_LAYER_${folder}_USES "${expanded}" PARENT_SCOPE)
    set(MIVRA_LAYER_${folder}_OUTSIDE "${outside_${folder}}" PARENT_SCOPE)
  endforeach()
  set(MIVRA_LAYERS "${folders}" PARENT_SCOPE)
endfunction()

# The folder of the table that holds path (a path from the root: a source
# file, or an included header), the deepest that does, or empty.
function(mivra_layer_of path out)
  set(best "")
  foreach(folder IN LISTS MIVRA_LAYERS)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${folder}/" AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()
