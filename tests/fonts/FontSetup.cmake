# Runs the window tests of a build under a fontconfig set-up of its own, in
# which "monospace" resolves to MONO and "sans-serif" to SANS before
# anything the machine would rank first: what the program looks like, and
# what its tests expect, must not depend on which fonts a machine happens to
# have (the program names its families; tests derive sizes from what they
# measure).
#   cmake -DBUILD=<build dir> -DNAME=<set-up name> -DMONO=<family>
#         -DSANS=<family> -DJOBS=<n> -P FontSetup.cmake
# The premise is checked first: when fontconfig does not resolve the generic
# families to MONO and SANS under the set-up (a font package is missing),
# the test fails and says which, rather than pass on a machine where the
# set-up proves nothing.
foreach(var BUILD NAME MONO SANS JOBS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "FontSetup.cmake needs -D${var}=...")
  endif()
endforeach()

set(dir ${BUILD}/font-setups/${NAME})
file(MAKE_DIRECTORY ${dir})
set(conf ${dir}/fonts.conf)
file(WRITE ${conf} "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>
  <cachedir>${dir}/cache</cachedir>
  <match target=\"pattern\">
    <test qual=\"any\" name=\"family\"><string>monospace</string></test>
    <edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>${MONO}</string></edit>
  </match>
  <match target=\"pattern\">
    <test qual=\"any\" name=\"family\"><string>sans-serif</string></test>
    <edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>${SANS}</string></edit>
  </match>
</fontconfig>
")
set(ENV{FONTCONFIG_FILE} ${conf})

foreach(pair "monospace=${MONO}" "sans-serif=${SANS}")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 generic)
  list(GET pair 1 family)
  execute_process(COMMAND fc-match -f "%{family[0]}" ${generic} OUTPUT_VARIABLE resolved RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT resolved STREQUAL family)
    message(FATAL_ERROR "set-up ${NAME}: \"${generic}\" resolves to \"${resolved}\", not \"${family}\": "
                        "is its font package installed (scripts/packages.txt)?")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} -L window -LE install --timeout 120 -j ${JOBS}
                        --output-on-failure
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "set-up ${NAME} (monospace ${MONO}, sans-serif ${SANS}): window tests failed")
endif()
message(STATUS "set-up ${NAME} (monospace ${MONO}, sans-serif ${SANS}): every window test passed")
