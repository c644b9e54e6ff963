#pragma once
// Modules: parts of the program kept in libraries of their own (with the Qt libraries they
// need), loaded on first use, so that starting the program does not load them.
//
// A module is taken only when its file is sound (module_file.h) and it answers this build's
// version and module interface (module_interface.h); any other is refused, as if missing,
// and the reason goes to the log (category orvanel.modules).
#include <QString>
#include <QtGlobal>

namespace platform {

// The named function of the named module (a name without prefix or suffix, such as
// "orvanel-printing"), loading the module once: from the first place that holds its file, the
// program folder (a build or a portable copy), then the installed modules' folder. Null when
// the module is missing or refused, or lacks the function; a module not loaded is looked for
// again on the next call.
QFunctionPointer ModuleFunction(const char* module, const char* function);
// The file name of the named module on this system ("liborvanel-printing.so").
QString ModuleFileName(const char* module);
// Looks for modules in the given folder only (tests: the build folder), forgetting those found
// so far; an empty folder restores the program's places.
void setModuleFolder(const QString& folder);

} // namespace platform
