# Runs the resource compiler as the build does on copies of the program's
# script, each with one line spoilt, and checks that it fails naming that
# line in the form "SCRIPT:LINE: error: ..." and leaves no tables behind. The
# unspoilt copy is compiled before each, or the failures would prove nothing.
# Run with -DRC=<mivra-rc> -DSCRIPT=<mivra.rc> -DWORK=<folder> -DIMAGES=<list>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} script)
# The copies sit in another folder; the compiler only compares the images'
# names with the list, so the names alone suffice.
set(good ${WORK}/good.rc)
set(output ${WORK}/tables.cpp)
file(WRITE ${good} "${script}")

function(compile copy)
  execute_process(COMMAND ${RC} ${copy} ${output} ${IMAGES} RESULT_VARIABLE result ERROR_VARIABLE err)
  set(result ${result} PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Each case: a whole line of the script as it stands, what it becomes, and a
# part of the message.
set(cases
  "    CM_HELPABOUT,       \"About Mivra\"" "    CM_HELPABOUT,       \"About Mivra" "unterminated string"
  "    \"O\", CM_OPENFILES,  VIRTKEY, CONTROL" "    0x10, CM_OPENFILES,  VIRTKEY, CONTROL" "virtual key 16 is not a key"
  "BMP_LOGO        BITMAP \"images/logo.xpm\"" "BMP_LOGO        BITMAP \"images/logo.png\"" "not among the embedded images"
  "FILETYPE        VFT_APP" "FILETYPE        VFT_SPOILT" "unknown name \"VFT_SPOILT\""
)
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET cases ${i} original)
  list(GET cases ${j} spoilt)
  list(GET cases ${k} message)
  string(FIND "${script}" "\n${original}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the script has no line \"${original}\": bring this check up to date")
  endif()
  # The line's number: the line feeds before it, and one for the line itself
  # (the match starts at the line feed that ends the line before).
  math(EXPR before "${at} + 1")
  string(SUBSTRING "${script}" 0 ${before} head)
  string(REGEX MATCHALL "\n" feeds "${head}")
  list(LENGTH feeds line)
  math(EXPR line "${line} + 1")
  string(REPLACE "\n${original}\n" "\n${spoilt}\n" spoilt_script "${script}")
  set(copy ${WORK}/spoilt-${i}.rc)
  file(WRITE ${copy} "${spoilt_script}")

  compile(${good})
  if(NOT result EQUAL 0 OR NOT EXISTS ${output})
    message(FATAL_ERROR "the unspoilt script does not compile: ${result}\n${err}")
  endif()
  compile(${copy})
  if(result EQUAL 0)
    message(FATAL_ERROR "\"${spoilt}\" (line ${line}) compiled")
  endif()
  string(FIND "${err}" "${copy}:${line}: error: " where)
  string(FIND "${err}" "${message}" found)
  if(NOT where EQUAL 0 OR found LESS 0)
    message(FATAL_ERROR "\"${spoilt}\" should fail at line ${line} with \"${message}\"; gave:\n${err}")
  endif()
  if(EXISTS ${output})
    message(FATAL_ERROR "\"${spoilt}\": the tables of the good script are left behind")
  endif()
endforeach()
