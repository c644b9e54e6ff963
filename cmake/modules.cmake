# The modules the program loads on first use (platform/modules.h).

# Installed modules lie in <libdir>/orvanel; the program finds them from its bin/ folder.
set(ORVANEL_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/orvanel)
file(RELATIVE_PATH ORVANEL_MODULE_DIR "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ORVANEL_MODULE_INSTALL_DIR}")

# orvanel_add_module(<name> <sources...>): the module lib<name>.so, built beside the program
# (so a build runs as a portable copy) and installed where an installed program looks. It
# answers this build's version and module interface (platform/module_version.cpp).
function(orvanel_add_module name)
    add_library(${name} MODULE ${ARGN} ${PROJECT_SOURCE_DIR}/platform/module_version.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE ORVANEL_VERSION="${PROJECT_VERSION}")
    target_link_libraries(${name} PRIVATE Qt6::Core)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # Linked against libc like any shared library, even one whose own code calls Qt only
        # (the linker drops unused libraries by default on Debian).
        target_link_options(${name} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
    endif()
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    install(TARGETS ${name} LIBRARY DESTINATION ${ORVANEL_MODULE_INSTALL_DIR})
endfunction()
