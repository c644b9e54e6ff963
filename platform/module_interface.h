#pragma once
// What the program and its modules agree on before the program calls into a module. A
// module's entries take C++ references and return tables of function pointers, so a module
// of another build could crash the program; every module therefore answers the program
// version it was built with and the module interface number it serves (module_version.cpp),
// and the loader (modules.h) refuses a module whose answer is not its own.
#include <QtGlobal>

extern "C" {
struct OrvanelModuleVersion {
    const char* programVersion; // the program's version, such as "1.20"
    int interfaceNumber;        // platform::ModuleInterface as the module was built
};
}

namespace platform {

// Raised whenever a module entry changes its name, arguments, results or what it does.
inline constexpr int ModuleInterface = 1;

// The function every module exports, and its type.
inline constexpr char ModuleVersionEntry[] = "orvanelModuleVersion";
using ModuleVersionFunction = const OrvanelModuleVersion* (*)();

} // namespace platform
