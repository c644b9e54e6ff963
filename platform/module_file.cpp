/*
 * Reads a module's file before the loader maps it and returns the first reason it cannot be mapped
 * whole, or empty text. On ELF builds, elfProblem compares the file's ELF header with the
 * program's own header, found through the linker's __ehdr_start. It then checks that the program
 * header table, each segment's bytes and the section header table all lie inside the file's size.
 * Reads go through readAt and every range check through withinFile. On other systems only opening
 * the file is checked.
 */
#include "platform/module_file.h"

#include <QFile>
#include <cstring>

#if defined(Q_OF_ELF) && __has_include(<link.h>)
#include <link.h>
// This is defined only where the ELF object format and link.h are both present, and it switches on
// the header checks below.
#define ORVANEL_ELF_MODULES 1
// The linker's symbol for the ELF header of the file this code is linked into: the program.
extern "C" const ElfW(Ehdr) __ehdr_start;
#endif

namespace platform {
namespace {

#ifdef ORVANEL_ELF_MODULES
using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

// True when count entries of size bytes from offset on all lie within a file of fileSize bytes.
bool withinFile(quint64 offset, quint64 count, quint64 size, quint64 fileSize)
{
    // Divides rather than multiplies, so a huge count or size cannot overflow. Offset 100, count 3
    // and size 56 in a 250-byte file give 3 <= 150/56 = 2, which is false. A zero size fits at any
    // offset up to fileSize.
    return offset <= fileSize && (size == 0 || count <= (fileSize - offset) / size);
}

template <typename T>
T readAt(QFile& file, quint64 offset)
{
    // The value is value-initialised, so a failed seek or a short read yields zeros rather than
    // stale bytes.
    T value{};
    if (file.seek(static_cast<qint64>(offset))) {
        const QByteArray bytes = file.read(sizeof(T));
        if (bytes.size() == static_cast<qsizetype>(sizeof(T)))
            std::memcpy(&value, bytes.constData(), sizeof(T));
    }
    return value;
}

QString cutShort(const QString& what) { return QStringLiteral("it is cut short or damaged: %1 lies beyond the end of the file").arg(what); }

QString elfProblem(QFile& file)
{
    const quint64 size = static_cast<quint64>(file.size());
    const Ehdr& program = __ehdr_start;
    // Checked before reading, so readAt's zero fallback never stands in for a real header.
    if (size < sizeof(Ehdr))
        return QStringLiteral("it is not a shared library (it is too short for an ELF header)");
    const Ehdr header = readAt<Ehdr>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("it is not a shared library (it has no ELF header)");
    // Class, byte order and machine are taken from the running program's own header, so a library
    // must match this build exactly.
    if (header.e_ident[EI_CLASS] != program.e_ident[EI_CLASS])
        return QStringLiteral("it is built for %1-bit programs, and this program is %2-bit")
            .arg(header.e_ident[EI_CLASS] == ELFCLASS32 ? 32 : 64)
            .arg(program.e_ident[EI_CLASS] == ELFCLASS32 ? 32 : 64);
    if (header.e_ident[EI_DATA] != program.e_ident[EI_DATA] || header.e_machine != program.e_machine)
        return QStringLiteral("it is built for another kind of processor (ELF machine %1 with byte order %2; this "
                              "program's is %3 with byte order %4)")
            .arg(header.e_machine)
            .arg(header.e_ident[EI_DATA])
            .arg(program.e_machine)
            .arg(program.e_ident[EI_DATA]);
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return QStringLiteral("it is damaged: its ELF header gives an unknown version");
    if (header.e_type != ET_DYN)
        return QStringLiteral("it is not a shared library (ELF type %1)").arg(header.e_type);

    // PN_XNUM means the real count is kept elsewhere; such files, and entries of another size, are
    // refused rather than followed.
    if (header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        return QStringLiteral("it is damaged: its ELF header describes no program headers of this machine");
    if (!withinFile(header.e_phoff, header.e_phnum, sizeof(Phdr), size))
        return cutShort(QStringLiteral("its program header table"));
    for (int i = 0; i < header.e_phnum; ++i) {
        // The index is widened to 64 bits before multiplying, so the offset does not wrap.
        const Phdr segment = readAt<Phdr>(file, header.e_phoff + static_cast<quint64>(i) * sizeof(Phdr));
        // A count of 1 with size p_filesz checks the whole segment: p_filesz must be at most
        // fileSize minus p_offset. A segment with no file bytes passes while its offset lies
        // within the file.
        if (!withinFile(segment.p_offset, 1, segment.p_filesz, size))
            return cutShort(QStringLiteral("segment %1 (bytes %2 to %3)").arg(i).arg(segment.p_offset).arg(segment.p_offset + segment.p_filesz));
    }
    // The section header table comes last in the file, so it shows a file cut by a few bytes.
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(Shdr))
            return QStringLiteral("it is damaged: its section headers are not of this machine");
        // An e_shnum of zero still demands room for one entry, the first section header.
        if (!withinFile(header.e_shoff, qMax<quint64>(header.e_shnum, 1), sizeof(Shdr), size))
            return cutShort(QStringLiteral("its section header table"));
    }
    return {};
}
#endif

} // namespace

// A file that cannot be opened is reported with Qt's error text; once it is open, an empty result
// means no problem was found.
QString ModuleFileProblem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
#ifdef ORVANEL_ELF_MODULES
    return elfProblem(file);
#else
    return {};
#endif
}

} // namespace platform
