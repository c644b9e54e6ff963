// The card database's engine module as the tarot course meets it: a module that is missing,
// cut short, no library at all or of another build is refused with one message, before the
// course calls into it, and the course keeps running; a sound module put in place afterwards
// is found on the next try.
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "courses/tarot/frmLearnTarotMain.h"
#include "courses/tarot/logic/card_database_engine.h"
#include "courses/tarot/logic/modDB.h"
#include "module_copies.h"
#include "platform/forms.h"
#include "platform/modules.h"
#include "tarot_decks.h"
#include "tarot_environment.h"
#include "tarot_window.h"
#include "test_main.h"

namespace {

const QString BuiltDatabase = QStringLiteral(ORVANEL_BINARY_DIR "/learn.dll");

QString refusal(const QString& path)
{
    return QStringLiteral("The card database cannot be opened:\n%1\n(the program's card database module is missing or damaged)")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

class TestCardDatabaseModule : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { platform::setModuleFolder(QStringLiteral(ORVANEL_BINARY_DIR)); }

    void openingGoesThroughASoundModuleOfThisBuild_data()
    {
        QTest::addColumn<QList<ModuleCopy>>("module"); // empty: none there
        QTest::addColumn<bool>("opens");
        using L = QList<ModuleCopy>;
        QTest::newRow("this build's module") << L{ModuleCopy::Sound} << true;
        QTest::newRow("stand-in answering this build") << L{ModuleCopy::ThisBuild} << true;
        QTest::newRow("missing") << L{} << false;
        QTest::newRow("cut to half") << L{ModuleCopy::CutToHalf} << false;
        QTest::newRow("cut by one byte") << L{ModuleCopy::CutByOneByte} << false;
        QTest::newRow("text file") << L{ModuleCopy::Text} << false;
        QTest::newRow("picture") << L{ModuleCopy::Picture} << false;
        QTest::newRow("another program version") << L{ModuleCopy::OtherVersion} << false;
        QTest::newRow("another module interface") << L{ModuleCopy::OtherInterface} << false;
        QTest::newRow("no version answer") << L{ModuleCopy::Unversioned} << false;
    }
    void openingGoesThroughASoundModuleOfThisBuild()
    {
        QFETCH(QList<ModuleCopy>, module);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        for (ModuleCopy how : module)
            QVERIFY(placeModule(folder.path(), CardDatabaseModule, how));
        platform::setModuleFolder(folder.path());

        modDB db;
        QCOMPARE(db.OpenConnection(db.CardConnection, BuiltDatabase), opens);
        QCOMPARE(db.CardConnection.isOpen(), opens);
        QCOMPARE(db.lastError(), opens ? QString() : refusal(BuiltDatabase));
    }

    // "Memorize Meaning / Keywords" with a module cut short: the message, no crash, and the
    // window stays usable; once a sound module is in place the study run starts.
    void aDamagedModuleLeavesTheCourseRunning()
    {
        TarotEnvironment env;
        QTemporaryDir folder;
        QVERIFY(placeModule(folder.path(), CardDatabaseModule, ModuleCopy::CutToHalf));
        platform::setModuleFolder(folder.path());
        frmLearnTarotMain* window = tarot_window::openWithBuiltCards();
        QVERIFY(window);

        const QString tabs = tarot_window::enabledTabs(window);
        click(window, QStringLiteral("cmdSetOption"));
        QCOMPARE(env.prompts(), QStringList{refusal(tarot_decks::besideProgram())});
        QCOMPARE(tarot_window::enabledTabs(window), tabs);
        QVERIFY(platform::Forms::find<frmLearnTarotMain>());

        QVERIFY(placeModule(folder.path(), CardDatabaseModule, ModuleCopy::Sound));
        click(window, QStringLiteral("cmdSetOption"));
        QCOMPARE(env.prompts().size(), 1);
        QCOMPARE(child<QLabel>(window, QStringLiteral("lblCardNameMemorize"))->text(), QStringLiteral("The Fool"));
    }
};

ORVANEL_TEST_MAIN(TestCardDatabaseModule)
#include "test_card_database_module.moc"
