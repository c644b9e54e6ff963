# The Debian package: `cpack -G DEB` in a build folder makes orvanel_<version>_<arch>.deb
# from what `cmake --install` puts under /usr (scripts/package does it all). It is a native
# package (its version has no Debian revision): the program's own developers make it from
# this tree.
set(CPACK_PACKAGE_NAME orvanel)
set(CPACK_PACKAGE_VENDOR "Orvanel developers")
set(CPACK_PACKAGE_CONTACT "Orvanel developers <developers@orvanel.net>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of the long description stay under 80 characters, as Debian's tools expect.
set(CPACK_PACKAGE_DESCRIPTION [[
Orvanel teaches the basics of four divination subjects: astrology, numerology,
tarot and runes. One main window launches the courses; each course lets you
study its items one by one and then take a multiple-choice test that ends with
a scored report.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Qt's SQLite driver is a plugin that Qt loads at run time to read learn.dll; the libraries the
# program and its modules link are added by cmake/deb_depends.cmake. (CPack's own look-up of
# them would add ldconfig calls for the modules in /usr/lib/orvanel, which are private.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6sql6-sqlite)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/deb_depends.cmake)
# What those two scripts need: the built program and modules, and the Debian files.
set(CPACK_ORVANEL_BINARIES ${CMAKE_BINARY_DIR}/orvanel${CMAKE_EXECUTABLE_SUFFIX})
foreach(module orvanel-printing orvanel-carddb)
    list(APPEND CPACK_ORVANEL_BINARIES ${CMAKE_BINARY_DIR}/${CMAKE_SHARED_MODULE_PREFIX}${module}${CMAKE_SHARED_MODULE_SUFFIX})
endforeach()
set(CPACK_ORVANEL_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/data/debian)
set(CPACK_ORVANEL_WORK_DIR ${CMAKE_BINARY_DIR}/deb-depends)
set(CPACK_ORVANEL_STRIP ${CMAKE_STRIP})
# The staged files are stripped, compressed and completed as Debian wants them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_staging.cmake)

include(CPack)
