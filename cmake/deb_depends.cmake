# Read by cpack for each package generator: for the Debian package, adds the packages of the
# libraries that the program and its modules link, as dpkg-shlibdeps finds them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

find_program(ORVANEL_SHLIBDEPS dpkg-shlibdeps)
if(NOT ORVANEL_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (package dpkg-dev) is needed to find the package's dependencies")
endif()
# dpkg-shlibdeps runs in a source tree: an empty debian/control will do.
set(work ${CPACK_ORVANEL_WORK_DIR})
file(MAKE_DIRECTORY ${work}/debian)
file(WRITE ${work}/debian/control "")
set(arguments)
foreach(binary IN LISTS CPACK_ORVANEL_BINARIES)
    list(APPEND arguments -e${binary})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${ORVANEL_SHLIBDEPS} -O ${arguments}
                WORKING_DIRECTORY ${work}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE found
                ERROR_VARIABLE problems)
if(NOT status EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps ${arguments} failed:\n${problems}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
