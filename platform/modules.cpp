#include "platform/modules.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>
#include <memory>

#include "platform/module_file.h"
#include "platform/module_interface.h"
#include "platform/program_folder.h"

// The build sets these: the installed modules' folder relative to the program's, and a module
// file's prefix and suffix on this system.
#ifndef ORVANEL_MODULE_DIR
#define ORVANEL_MODULE_DIR "../lib/orvanel"
#endif
#ifndef ORVANEL_MODULE_PREFIX
#define ORVANEL_MODULE_PREFIX "lib"
#endif
#ifndef ORVANEL_MODULE_SUFFIX
#define ORVANEL_MODULE_SUFFIX ".so"
#endif

namespace platform {
namespace {

Q_LOGGING_CATEGORY(modulesLog, "orvanel.modules")

// The modules loaded so far, kept loaded for the life of the program.
QHash<QString, std::shared_ptr<QLibrary>>& loaded()
{
    static QHash<QString, std::shared_ptr<QLibrary>> modules;
    return modules;
}

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

QStringList moduleFolders()
{
    if (!moduleFolder().isEmpty())
        return {moduleFolder()};
    const QDir program(ProgramFolder());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(ORVANEL_MODULE_DIR)))};
}

// Empty when the loaded library answers this build's version and module interface.
QString versionProblem(QLibrary& library)
{
    const auto answer = reinterpret_cast<ModuleVersionFunction>(library.resolve(ModuleVersionEntry));
    const OrvanelModuleVersion* version = answer ? answer() : nullptr;
    if (!version || !version->programVersion)
        return QStringLiteral("it does not say which version of the program it belongs to");
    const QString program = QString::fromUtf8(version->programVersion);
    if (program == QLatin1String(ORVANEL_VERSION) && version->interfaceNumber == ModuleInterface)
        return {};
    return QStringLiteral("it belongs to version %1 (module interface %2), and this program is version %3 "
                          "(module interface %4)")
        .arg(program)
        .arg(version->interfaceNumber)
        .arg(QStringLiteral(ORVANEL_VERSION))
        .arg(ModuleInterface);
}

// The library at path when it is a sound module of this build, else null with the reason.
std::shared_ptr<QLibrary> loadChecked(const QString& path, QString& problem)
{
    problem = ModuleFileProblem(path);
    if (!problem.isEmpty())
        return nullptr;
    auto library = std::make_shared<QLibrary>(path);
    if (!library->load()) {
        problem = library->errorString();
        return nullptr;
    }
    problem = versionProblem(*library);
    if (problem.isEmpty())
        return library;
    library->unload();
    return nullptr;
}

std::shared_ptr<QLibrary> load(const char* module)
{
    const QString fileName = ModuleFileName(module);
    QStringList places;
    for (const QString& folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        places << QDir::toNativeSeparators(path);
        // Only a file that is there is tried, so a run finds its module without a word.
        if (!QFileInfo::exists(path))
            continue;
        QString problem;
        if (auto library = loadChecked(path, problem))
            return library;
        qCWarning(modulesLog).noquote() << QStringLiteral("The module %1 is refused: %2.").arg(places.last(), problem);
    }
    qCWarning(modulesLog).noquote() << QStringLiteral("The module %1 cannot be loaded; looked for: %2")
                                           .arg(QLatin1String(module), places.join(QStringLiteral(", ")));
    return nullptr;
}

} // namespace

QString ModuleFileName(const char* module)
{
    return QStringLiteral(ORVANEL_MODULE_PREFIX) + QLatin1String(module) + QStringLiteral(ORVANEL_MODULE_SUFFIX);
}

QFunctionPointer ModuleFunction(const char* module, const char* function)
{
    const QString name = QString::fromLatin1(module);
    auto found = loaded().constFind(name);
    if (found == loaded().constEnd()) {
        // A module not loaded is looked for again next time: it may have been installed since.
        std::shared_ptr<QLibrary> library = load(module);
        if (!library)
            return nullptr;
        found = loaded().insert(name, std::move(library));
    }
    QFunctionPointer entry = (*found)->resolve(function);
    if (!entry)
        qCWarning(modulesLog).noquote() << (*found)->errorString();
    return entry;
}

void setModuleFolder(const QString& folder)
{
    moduleFolder() = folder;
    // Modules are looked up afresh (a library once loaded stays in memory all the same).
    loaded().clear();
}

} // namespace platform
