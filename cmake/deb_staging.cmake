# Run by cpack once the package's files are installed in its staging folder, before the
# package is made: strips the programs as Debian's dh_strip does (.comment and .note too),
# compresses the manual pages, and adds the Debian changelog and lintian overrides.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(debian ${CPACK_ORVANEL_DEBIAN_DIR})

# The changelog's newest entry names this package's version.
set(version ${CPACK_PACKAGE_VERSION})
file(STRINGS ${debian}/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${CPACK_PACKAGE_NAME} \\(${version}\\) ")
    message(FATAL_ERROR "The newest entry of ${debian}/changelog is not for version ${version}: ${newest}")
endif()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE problems)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${problems}")
    endif()
endfunction()

# Strips every ELF file; libraries lose their unneeded symbols too.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${root}/bin/* ${root}/lib/*)
foreach(file IN LISTS files)
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        set(unneeded)
        if(file MATCHES "\\.so$")
            set(unneeded --strip-unneeded)
        endif()
        run(${CPACK_ORVANEL_STRIP} --remove-section=.comment --remove-section=.note ${unneeded} ${file})
    endif()
endforeach()

# Manual pages, and the changelog, compressed as Debian wants them: best compression, no
# name or time stamp in the gzip header.
file(GLOB_RECURSE pages LIST_DIRECTORIES false ${root}/share/man/*)
foreach(page IN LISTS pages)
    if(NOT page MATCHES "\\.gz$")
        run(gzip -9n ${page})
    endif()
endforeach()
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(COPY_FILE ${debian}/changelog ${doc}/changelog)
run(gzip -9n ${doc}/changelog)

# Lintian's overrides for what it takes by mistake for misspelt words.
file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
file(COPY_FILE ${debian}/lintian-overrides ${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME})
