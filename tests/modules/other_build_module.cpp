// A stand-in module for the loader's tests. It serves both the printing entry and the card
// database entry, each of which reports success, and answers the version and module
// interface that its build sets (ANSWER_VERSION, and ANSWER_INTERFACE_STEP added to this
// build's interface number), or no answer at all when ANSWER_VERSION is not set. Taken by
// mistake, it would print and open any card database without a word.
#include <QtGlobal>

#include "courses/tarot/logic/card_database_engine.h"
#include "platform/module_interface.h"

namespace platform {
class PrintQueues;
}
class QTextDocument;

namespace {

bool open(const QString&, const QString&, QString&) { return true; }
void close(const QString&) {}
bool query(const QString&, const QString&, QStringList&, std::vector<Recordset::Row>&, QString&) { return true; }

const CardDatabaseEngine AlwaysWorks = {open, close, query};

} // namespace

extern "C" Q_DECL_EXPORT const CardDatabaseEngine* orvanelCardDatabaseEngine() { return &AlwaysWorks; }

extern "C" Q_DECL_EXPORT bool orvanelPrintDocument(const QTextDocument&, const QString&, platform::PrintQueues*)
{
    return true;
}

#ifdef ANSWER_VERSION
extern "C" Q_DECL_EXPORT const OrvanelModuleVersion* orvanelModuleVersion()
{
    static const OrvanelModuleVersion answer{ANSWER_VERSION, platform::ModuleInterface + ANSWER_INTERFACE_STEP};
    return &answer;
}
#endif
