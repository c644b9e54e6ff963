// The program's modules: a module is taken from the first place that holds its file, without
// a word; a file cut short, changed or not a library at all, and a module of another build,
// are refused before the program calls into them (a cut file would crash the loader), with
// the reason in the log, and printing then reports the job as not printed.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <cstring>
#include <memory>
#ifdef Q_OF_ELF
#include <link.h>
#endif

#include "fake_print_queues.h"
#include "fixtures.h"
#include "module_copies.h"
#include "platform/module_file.h"
#include "platform/modules.h"
#include "platform/printer.h"
#include "test_main.h"

namespace {

// Every message logged while it lives.
class LoggedMessages {
public:
    // Installs keep as Qt's message handler and saves the handler it replaces; current is set
    // because the static callback has no object of its own to reach these lines.
    LoggedMessages() : m_previous(qInstallMessageHandler(keep)) { current = this; }
    ~LoggedMessages()
    {
        // The saved handler goes back before current is cleared, so keep is not called while
        // current is null.
        qInstallMessageHandler(m_previous);
        current = nullptr;
    }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    // Each entry is "category: text"; the message type is dropped, so warnings and debug lines
    // look alike here.
    QStringList lines;

private:
    // Static because a QtMessageHandler is a plain function pointer; it appends to whichever
    // instance current names, which is the one made last.
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        current->lines << QLatin1String(context.category) + QStringLiteral(": ") + text;
    }
    static inline LoggedMessages* current = nullptr;
    QtMessageHandler m_previous;
};

// What the program makes of the printing module in the folder.
struct Lookup {
    bool found = false;   // its entry was resolved
    bool printed = false; // a job printed through it reached the print system
    QStringList log;
};

// The folder and a fresh FakeQueues are set before the capture starts, so only messages from
// resolving the entry and printing are kept. The lines are copied out before log is destroyed at
// return, which restores the old handler.
Lookup lookUpPrinting(const QString& folder)
{
    platform::setModuleFolder(folder);
    platform::setPrintQueues(std::make_unique<FakeQueues>());
    Lookup lookup;
    LoggedMessages log;
    // Resolving comes before printing, so the first logged line is the lookup's own, the one the
    // tests read with value(0).
    lookup.found = platform::ModuleFunction(platform::PrintingModule, platform::PrintingEntry) != nullptr;
    lookup.printed = platform::PrintDocument(QTextDocument(QStringLiteral("Report line")), QStringLiteral("Numerology"));
    lookup.log = log.lines;
    return lookup;
}

// Changes to one field of a sound module's ELF headers, or a cut inside its last segment.
enum class Patch { CutInsideSegments, Class32, OtherProcessor, OtherByteOrder, Executable, ProgramHeadersOut, SegmentOut, SectionHeadersOut };

#ifdef Q_OF_ELF
using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);

// Copies into a value-initialised T, so the offset need not be aligned for T. There is no bounds
// check, so offset plus sizeof(T) must lie within bytes.
template <typename T>
T get(const QByteArray& bytes, qsizetype offset)
{
    T value{};
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

// Same precondition as get. Writing through data() detaches bytes from any shared copy, so only
// this array changes.
template <typename T>
void put(QByteArray& bytes, qsizetype offset, const T& value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

// Takes the file by value and returns the altered copy. The ELF header is read once, changed as
// the case says and written back at offset 0, except in the cut case, which returns early.
QByteArray patched(QByteArray elf, Patch patch)
{
    Ehdr header = get<Ehdr>(elf, 0);
    const auto size = static_cast<quint64>(elf.size());
    switch (patch) {
    case Patch::CutInsideSegments: {
        // Starts at the full size, so a file with no loadable segment over one byte long comes
        // back whole.
        quint64 cut = size;
        for (int i = 0; i < header.e_phnum; ++i) {
            const Phdr segment = get<Phdr>(elf, static_cast<qsizetype>(header.e_phoff + i * sizeof(Phdr)));
            // Each match overwrites cut, so the last loadable segment in table order wins. For one
            // at offset 0x3000 with 0x800 bytes in the file, the file is cut at 0x3400,
            // mid-segment.
            if (segment.p_type == PT_LOAD && segment.p_filesz > 1)
                cut = segment.p_offset + segment.p_filesz / 2;
        }
        return elf.left(static_cast<qsizetype>(cut));
    }
    case Patch::Class32:
        // Flipping in both directions keeps the row valid whether this build is 64-bit or 32-bit;
        // the rest of the layout stays as it is.
        header.e_ident[EI_CLASS] = header.e_ident[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64;
        break;
    case Patch::OtherProcessor:
        // Any machine other than x86-64 becomes x86-64, so the value always differs from the
        // original.
        header.e_machine = header.e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
        break;
    case Patch::OtherByteOrder:
        header.e_ident[EI_DATA] = header.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
        break;
    case Patch::Executable:
        header.e_type = ET_EXEC;
        break;
    // With 56-byte entries, 9 of them and a 20000-byte file, e_phoff becomes 20000 - 504 + 1 =
    // 19497, and the table ends at 20001.
    case Patch::ProgramHeadersOut:
        // The table's last entry straddles the end of the file.
        header.e_phoff = size - header.e_phnum * sizeof(Phdr) + 1;
        break;
    case Patch::SegmentOut:
        for (int i = 0; i < header.e_phnum; ++i) {
            const qsizetype at = static_cast<qsizetype>(header.e_phoff + i * sizeof(Phdr));
            Phdr segment = get<Phdr>(elf, at);
            // Segments at offset 0 are passed over. For the first other loadable one, at 0x3000 in
            // a 0x5000-byte file, p_filesz becomes 0x2001, and the segment ends one byte past the
            // file.
            if (segment.p_type == PT_LOAD && segment.p_offset > 0) {
                segment.p_filesz = size - segment.p_offset + 1;
                put(elf, at, segment);
                break;
            }
        }
        break;
    case Patch::SectionHeadersOut:
        // The table now starts exactly at the end, so even its first entry lies outside the file.
        header.e_shoff = size;
        break;
    }
    put(elf, 0, header);
    return elf;
}
#endif

} // namespace

Q_DECLARE_METATYPE(Patch)

class TestModules : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function. The lookups change the module folder and the print queues, so
    // the folder goes back to the build folder and the queues are set to null.
    void cleanup()
    {
        platform::setModuleFolder(QStringLiteral(ORVANEL_BINARY_DIR));
        platform::setPrintQueues(nullptr);
    }

    void moduleFilesAreCheckedBeforeLoading_data()
    {
        QTest::addColumn<ModuleCopy>("how");
        // Matched as a substring of the first logged line, so some rows give only the start of the
        // reason.
        QTest::addColumn<QString>("reason"); // empty when the module is taken
        QTest::newRow("this build's module") << ModuleCopy::Sound << "";
        QTest::newRow("stand-in answering this build") << ModuleCopy::ThisBuild << "";
        QTest::newRow("cut to half") << ModuleCopy::CutToHalf << "it is cut short or damaged: ";
        QTest::newRow("cut by one byte") << ModuleCopy::CutByOneByte << "it is cut short or damaged: its section header table";
        QTest::newRow("empty file") << ModuleCopy::Empty << "too short for an ELF header";
        QTest::newRow("text file") << ModuleCopy::Text << "it has no ELF header";
        QTest::newRow("picture") << ModuleCopy::Picture << "it has no ELF header";
        QTest::newRow("folder in its place") << ModuleCopy::Folder << "it cannot be read";
        QTest::newRow("another program version") << ModuleCopy::OtherVersion
                                                  << "it belongs to version 0.9 (module interface 1), and this program is version " ORVANEL_VERSION;
        QTest::newRow("another module interface") << ModuleCopy::OtherInterface
                                                    << "it belongs to version " ORVANEL_VERSION " (module interface 2), and this program";
        QTest::newRow("no version answer") << ModuleCopy::Unversioned << "it does not say which version of the program it belongs to";
    }
    void moduleFilesAreCheckedBeforeLoading()
    {
        QFETCH(ModuleCopy, how);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(placeModule(folder.path(), platform::PrintingModule, how));
        const Lookup lookup = lookUpPrinting(folder.path());
        const QString file = QDir::toNativeSeparators(QDir(folder.path()).filePath(platform::ModuleFileName(platform::PrintingModule)));
        if (reason.isEmpty()) {
            QVERIFY(lookup.found);
            QVERIFY(lookup.printed);
            QCOMPARE(lookup.log, QStringList());
        } else {
            QVERIFY(!lookup.found);
            QVERIFY(!lookup.printed);
            // value(0) gives an empty string when nothing was logged, so the check fails instead
            // of reading past the list.
            const QString first = lookup.log.value(0);
            QVERIFY2(first.contains(QStringLiteral("The module %1 is refused: ").arg(file)) && first.contains(reason),
                     qPrintable(lookup.log.join(QLatin1Char('\n'))));
        }
    }

    void changedHeadersAreRefused_data()
    {
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut inside its last segment") << Patch::CutInsideSegments << "cut short or damaged: segment";
        QTest::newRow("other word size") << Patch::Class32 << "it is built for";
        QTest::newRow("other processor") << Patch::OtherProcessor << "another kind of processor";
        QTest::newRow("other byte order") << Patch::OtherByteOrder << "another kind of processor";
        QTest::newRow("a program, not a library") << Patch::Executable << "it is not a shared library (ELF type 2)";
        QTest::newRow("program headers past the end") << Patch::ProgramHeadersOut << "its program header table lies beyond the end";
        QTest::newRow("segment past the end") << Patch::SegmentOut << "cut short or damaged: segment";
        QTest::newRow("section headers past the end") << Patch::SectionHeadersOut << "its section header table lies beyond the end";
    }
    void changedHeadersAreRefused()
    {
        QFETCH(Patch, patch);
        QFETCH(QString, reason);
#ifndef Q_OF_ELF
        // Only ELF platforms can patch headers; the rows still run and are skipped one by one.
        QSKIP("modules are not ELF files here");
#else
        QTemporaryDir folder;
        const QByteArray sound = builtModule(platform::PrintingModule);
        QVERIFY(sound.size() > static_cast<qsizetype>(sizeof(Ehdr)));
        QVERIFY(writeModule(folder.path(), platform::PrintingModule, patched(sound, patch)));
        const QString file = QDir(folder.path()).filePath(platform::ModuleFileName(platform::PrintingModule));
        // The file is checked directly first, then through the program's lookup, which must refuse
        // it too.
        QVERIFY2(platform::ModuleFileProblem(file).contains(reason), qPrintable(platform::ModuleFileProblem(file)));
        const Lookup lookup = lookUpPrinting(folder.path());
        QVERIFY(!lookup.found);
        QVERIFY(!lookup.printed);
#endif
    }

    void aMissingModuleNamesThePlacesLookedIn()
    {
        QTemporaryDir folder;
        // The folder is empty, so the module is missing and the log must name the path looked in.
        const Lookup lookup = lookUpPrinting(folder.path());
        QVERIFY(!lookup.found);
        QVERIFY(!lookup.printed);
        const QString place = QDir::toNativeSeparators(QDir(folder.path()).filePath(platform::ModuleFileName(platform::PrintingModule)));
        QVERIFY2(lookup.log.value(0).contains(QStringLiteral("The module orvanel-printing cannot be loaded; looked for: ") + place),
                 qPrintable(lookup.log.join(QLatin1Char('\n'))));
    }

    // The program's own places: its folder (a build, a portable copy), then the installed
    // modules' folder beside its bin/ folder. Only places that hold the file are tried.
    void theProgramsPlacesInTurn_data()
    {
        QTest::addColumn<QList<ModuleCopy>>("besideProgram"); // none or one
        QTest::addColumn<QList<ModuleCopy>>("installed");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("logged"); // empty: nothing at all
        using L = QList<ModuleCopy>;
        QTest::newRow("installed run") << L{} << L{ModuleCopy::Sound} << true << "";
        QTest::newRow("portable run") << L{ModuleCopy::Sound} << L{} << true << "";
        // The copy beside the program is taken first, so nothing is logged about the installed
        // copy of another version.
        QTest::newRow("portable copy wins") << L{ModuleCopy::Sound} << L{ModuleCopy::OtherVersion} << true << "";
        // The refusal beside the program is logged even though the installed copy is then taken;
        // the logged path ends in bin/, the program's folder.
        QTest::newRow("damaged beside the program") << L{ModuleCopy::CutToHalf} << L{ModuleCopy::Sound} << true
                                                    << "bin/" + platform::ModuleFileName(platform::PrintingModule) + " is refused";
        QTest::newRow("another build installed") << L{} << L{ModuleCopy::OtherVersion} << false << "is refused: it belongs to version 0.9";
    }
    void theProgramsPlacesInTurn()
    {
        QFETCH(QList<ModuleCopy>, besideProgram);
        QFETCH(QList<ModuleCopy>, installed);
        QFETCH(bool, found);
        QFETCH(QString, logged);
        TestEnvironment env;
        // The installed place is the program folder joined with ORVANEL_MODULE_DIR and normalised
        // with cleanPath.
        const QString installFolder = QDir::cleanPath(QDir(env.programFolder()).filePath(QStringLiteral(ORVANEL_MODULE_DIR)));
        for (ModuleCopy how : besideProgram)
            QVERIFY(placeModule(env.programFolder(), platform::PrintingModule, how));
        for (ModuleCopy how : installed)
            QVERIFY(placeModule(installFolder, platform::PrintingModule, how));

        // No folder is given, so the lookup goes through the program's own places described above.
        const Lookup lookup = lookUpPrinting(QString());
        QCOMPARE(lookup.found, found);
        QCOMPARE(lookup.printed, found);
        if (logged.isEmpty())
            QCOMPARE(lookup.log, QStringList());
        else
            QVERIFY2(lookup.log.value(0).contains(logged), qPrintable(lookup.log.join(QLatin1Char('\n'))));
    }
};

ORVANEL_TEST_MAIN(TestModules)
#include "test_modules.moc"
