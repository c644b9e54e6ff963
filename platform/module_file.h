#pragma once
// Checks a module's file before the dynamic loader maps it. The loader maps a library's
// segments as its program headers describe them; a file cut short leaves those pages without
// data, and touching them ends the process (SIGBUS) inside the loader, before any error can
// be reported. So the file is read first and refused unless it can be mapped whole.
#include <QString>

namespace platform {

// Empty when the file is a shared library of this machine (on ELF systems: an ELF header of
// this program's class, byte order and processor, of a shared object) whose program headers,
// segments and section headers all lie within the file; otherwise why not, in words for the
// log. Where libraries are not ELF files it checks only that the file can be read.
QString ModuleFileProblem(const QString& path);

} // namespace platform
