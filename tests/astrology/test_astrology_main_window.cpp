// The astrology course window, driven through its controls: load step, options page, learn
// navigation, test run and report, menus, link labels and copy guard.
#include "courses/astrology/astrology_course.h"
#include "courses/astrology/astrology_pictures.h"
#include "courses/astrology/frmLearnAstrologyMain.h"
#include "../common/fixtures.h"
#include "../common/heard_value.h"
#include "test_main.h"

#include <QAccessible>
#include <QAction>
#include <cstring>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "controls.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "shell/link_label.h"
#include "shell/main_window.h"

using namespace modLearnAstrologyRun;
using namespace modLearnAstrologyTest;
namespace content = modLearnAstrology;

namespace {

// Every test reaches the course window through this accessor rather than constructing it, so it
// works on the same instance that platform::Forms::find looks up in the exit test.
frmLearnAstrologyMain* openCourse() { return platform::Forms::instance<frmLearnAstrologyMain>(); }

// The text a label shows, or the read-only box that stands for the learn page's text label.
QString labelText(QWidget* w, const QString& name)
{
    // qobject_cast yields null when the named child is not a QPlainTextEdit, so every other
    // control falls through to the QLabel lookup.
    if (auto* box = qobject_cast<QPlainTextEdit*>(child<QWidget>(w, name)))
        return box->toPlainText();
    return child<QLabel>(w, name)->text();
}

// Slots are zero-based: slot 4 reads the box named "txtAnswer_Choice_4", the fifth answer box.
QString boxText(QWidget* w, int slot)
{
    return child<QTextEdit>(w, QStringLiteral("txtAnswer_Choice_%1").arg(slot))->toPlainText();
}

// Gathers the captions in list order so a whole list can be checked with one QCOMPARE; an empty
// combo box gives an empty list.
QStringList entries(QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// A pick in a list, as the user makes it.
void pick(QWidget* w, const QString& list, int index)
{
    // The index is set first so that handlers reading currentIndex see the new pick when the
    // signal arrives.
    auto* box = child<QComboBox>(w, list);
    box->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated, which Qt sends only for user picks, so it is
    // emitted here to run the code bound to a real choice.
    emit box->activated(index);
}

// The order matters: the mode button enables that mode's lists, and a subject pick refills and
// resets the attribute list to 0. The attribute must therefore be picked after the subject, or the
// refill would undo it.
void chooseRun(QWidget* w, bool learn, int subject, int attribute)
{
    click(w, learn ? "optOption_0" : "optOption_1");
    pick(w, learn ? "cboLearnOptionMain" : "cboTestOptionMain", subject);
    pick(w, learn ? "cboLearnOptionSub" : "cboTestOptionSub", attribute);
    click(w, "cmdNext");
}

// Converting both sides to RGB32 lets two pixmaps compare pixel by pixel, whatever format or alpha
// channel each was stored with.
QImage asRgb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// A stored text as a text box reads it back: CR LF becomes one line break.
QString asShown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// These are the 16 attribute captions for subject 0, the signs. Both attribute lists hold them at
// load, and the data rows index into them: 1 is "Dates", 9 is "Lucky Number".
QStringList signAttributes()
{
    return {"Glyphs (Image)", "Dates", "Sign Numbers", "Opposite Signs", "Keywords", "Positive Traits",
            "Negative Traits", "Element", "Ruling Planet", "Lucky Number", "Lucky Color", "Lucky Day",
            "Birthstone", "Quality", "Anatomy", "Flower Essence"};
}

} // namespace

// QtTest runs each private slot as a test and each _data slot's rows as separate runs of the
// matching test. init and cleanup wrap every run.
class TestAstrologyMainWindow : public QObject {
    Q_OBJECT

private slots:
    // A new TestEnvironment per run means the message and opened-page records checked below hold
    // only what that run produced.
    void init() { env = std::make_unique<TestEnvironment>(); }
    // The environment is destroyed after each run, before the next init builds another.
    void cleanup() { env.reset(); }

    // Checks the state straight after loading, before any click, with the window never shown.
    void loadShowsTheOptionsPage()
    {
        frmLearnAstrologyMain* w = openCourse();
        QCOMPARE(w->windowTitle(), QStringLiteral("Velmora Learn Astrology"));
        QCOMPARE(frontPage(w), QStringLiteral("Frame1"));
        QVERIFY(child<QRadioButton>(w, "optOption_0")->isChecked());
        QVERIFY(!child<QRadioButton>(w, "optOption_1")->isChecked());
        QCOMPARE(child<QRadioButton>(w, "optOption_0")->text(), QStringLiteral("Learn Option"));
        QCOMPARE(child<QRadioButton>(w, "optOption_1")->text(), QStringLiteral("Test Criteria"));
        QCOMPARE(labelText(w, "Label1_2"), QStringLiteral("Select one option below and click on the Next button to continue."));
        QCOMPARE(entries(child<QComboBox>(w, "cboLearnOptionMain")),
                 (QStringList{"Learn By Signs", "Learn By Planets", "Learn By Houses"}));
        QCOMPARE(entries(child<QComboBox>(w, "cboTestOptionMain")),
                 (QStringList{"Test By Signs", "Test By Planets", "Test By Houses"}));
        for (const char* list : {"cboLearnOptionSub", "cboTestOptionSub"})
            QCOMPARE(entries(child<QComboBox>(w, list)), signAttributes());
        for (const char* list : {"cboLearnOptionMain", "cboLearnOptionSub", "cboTestOptionMain", "cboTestOptionSub"}) {
            QCOMPARE(child<QComboBox>(w, list)->currentIndex(), 0);
            // At load the learn option is checked, so only the two lists whose names start with
            // "cboLearn" are enabled and the test lists are not.
            QCOMPARE(child<QComboBox>(w, list)->isEnabled(), QByteArray(list).startsWith("cboLearn"));
        }
        QVERIFY(child<QRadioButton>(w, "optAnswer_Choice_0")->isChecked());
        QVERIFY(env->messages.empty());
        // The window is centred across a 1280-pixel width at the top edge; for example, an
        // 800-pixel-wide window would sit at x 240.
        QCOMPARE(w->frame()->x(), (1280 - w->width()) / 2);
        QCOMPARE(w->frame()->y(), 0);
    }

    // Checks the menu captions and that the link labels and the Help menu lead to the same page.
    void menusAndLinks()
    {
        frmLearnAstrologyMain* w = openCourse();
        QCOMPARE(child<QMenu>(w, "nuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(w->findChild<QAction*>(QStringLiteral("mnuExit"))->text(), QStringLiteral("E&xit"));
        QStringList help;
        for (QAction* item : child<QMenu>(w, "mnuHelp")->actions())
            help << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(help, (QStringList{"&Online Help", "&Visit Us Online", "-", "&Check for Software Update", "-",
                                    "&About Software"}));

        const QString forum = labelText(w, "Label61");
        QVERIFY(forum.endsWith(QStringLiteral(". Visit Velmora Now.")));
        // After the trailing sentence is cut off, the remaining text must hold exactly two full
        // stops; its last character is one of them.
        QCOMPARE(forum.chopped(int(strlen(" Visit Velmora Now."))).count(QLatin1Char('.')), 2);
        QVERIFY(child<LinkLabel>(w, "lblCobrand")->text().contains(QStringLiteral("site's name &  link")));
        QVERIFY(child<LinkLabel>(w, "lblFullBrand")->text().startsWith(QStringLiteral("Home Business Opportunity.")));
        // The forum label opens the maker's home page, as Help > Visit Us Online does.
        w->findChild<QAction*>(QStringLiteral("mnuVisit"))->trigger();
        QTest::mouseClick(child<LinkLabel>(w, "Label61"), Qt::LeftButton);
        // One page comes from the menu action and one from the label click, and both must be the
        // same address.
        QCOMPARE(env->openedPages.size(), 2);
        QCOMPARE(env->openedPages[1], env->openedPages[0]);
    }

    // Subject 1 (planets) has 8 attributes and subject 2 (houses) has 7, against the 16 for signs.
    void subjectListsRefillTheirAttributes_data()
    {
        QTest::addColumn<bool>("learn");
        QTest::addColumn<int>("subject");
        QTest::addColumn<QStringList>("attributes");
        const QStringList planets{"Glyphs (Image)", "Ruler for Sign", "Keywords", "Positive Traits", "Negative Traits",
                                  "Anatomy", "Time to complete one Cycle", "Ruler for House"};
        const QStringList houses{"House Name", "House Planet Ruler", "House Sign Ruler", "Attributes", "Keywords",
                                 "Mantra", "House Type"};
        QTest::newRow("learn planets") << true << 1 << planets;
        QTest::newRow("learn houses") << true << 2 << houses;
        QTest::newRow("test planets") << false << 1 << planets;
    }

    void subjectListsRefillTheirAttributes()
    {
        QFETCH(bool, learn);
        QFETCH(int, subject);
        QFETCH(QStringList, attributes);
        frmLearnAstrologyMain* w = openCourse();
        const QString sub = learn ? "cboLearnOptionSub" : "cboTestOptionSub";
        const QString other = learn ? "cboTestOptionSub" : "cboLearnOptionSub";
        click(w, learn ? "optOption_0" : "optOption_1");
        // Attribute 3 is picked before the subject so that the reset to index 0 after the refill
        // can be seen; starting at 0 would hide it.
        pick(w, sub, 3);
        pick(w, learn ? "cboLearnOptionMain" : "cboTestOptionMain", subject);
        QCOMPARE(entries(child<QComboBox>(w, sub)), attributes);
        QCOMPARE(child<QComboBox>(w, sub)->currentIndex(), 0);
        // Only the list of the mode in use is refilled; the other mode's attribute list keeps the
        // sign captions.
        QCOMPARE(entries(child<QComboBox>(w, other)), signAttributes());
    }

    // Switching modes swaps which pair of lists is enabled and leaves the picks intact.
    void modeChoiceSwitchesTheLists()
    {
        frmLearnAstrologyMain* w = openCourse();
        pick(w, "cboLearnOptionMain", 2);
        click(w, "optOption_1");
        for (const char* list : {"cboLearnOptionMain", "cboLearnOptionSub"})
            QVERIFY(!child<QComboBox>(w, list)->isEnabled());
        for (const char* list : {"cboTestOptionMain", "cboTestOptionSub"})
            QVERIFY(child<QComboBox>(w, list)->isEnabled());
        click(w, "optOption_0");
        QVERIFY(child<QComboBox>(w, "cboLearnOptionMain")->isEnabled());
        QVERIFY(!child<QComboBox>(w, "cboTestOptionSub")->isEnabled());
        // The houses pick made before switching to test mode is still there after switching back.
        QCOMPARE(child<QComboBox>(w, "cboLearnOptionMain")->currentIndex(), 2);
    }

    // Each row gives a subject, an attribute, the names of the first and last records, and the
    // record count: 12 signs, 10 planets, 12 houses.
    void learnWalkStopsAtBothEnds_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("records");
        QTest::newRow("signs, dates") << 0 << 1 << "Aries" << "Pisces" << 12;
        QTest::newRow("planets, keywords") << 1 << 2 << "Sun" << "Pluto" << 10;
        QTest::newRow("houses, mantra") << 2 << 5 << "1st House" << "12th House" << 12;
    }

    void learnWalkStopsAtBothEnds()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, records);
        frmLearnAstrologyMain* w = openCourse();
        chooseRun(w, true, subject, attribute);
        QCOMPARE(frontPage(w), QStringLiteral("Frame2"));
        QCOMPARE(labelText(w, "lblLabel_2"), first);
        // Going back from record 0 is refused with one information message, and the shown record
        // stays the same.
        click(w, "cmdBackDesc");
        QCOMPARE(env->messages.size(), std::size_t(1));
        QCOMPARE(env->messages[0].prompt, QStringLiteral("You are at the first record"));
        QCOMPARE(env->messages[0].style, platform::vbInformation);
        QCOMPARE(labelText(w, "lblLabel_2"), first);

        // From index 0, records − 1 clicks reach the last record; for signs, 11 clicks go from
        // Aries to Pisces, with no message on the way.
        for (int i = 1; i < records; ++i)
            click(w, "cmdNextDesc");
        QCOMPARE(env->messages.size(), std::size_t(1));
        QCOMPARE(labelText(w, "lblLabel_2"), last);
        const QString lastText = labelText(w, "lblLabel_3");
        // One step past the end gives the second message and leaves both the name and the value
        // label unchanged.
        click(w, "cmdNextDesc");
        QCOMPARE(env->messages.size(), std::size_t(2));
        QCOMPARE(env->messages[1].prompt, QStringLiteral("You are at the last record"));
        QCOMPARE(env->messages[1].style, platform::vbInformation);
        QCOMPARE(labelText(w, "lblLabel_2"), last);
        QCOMPARE(labelText(w, "lblLabel_3"), lastText);
        // The refused step leaves CurrentIndex at the last record: 11 for signs, 9 for planets.
        QCOMPARE(w->runState().CurrentIndex, records - 1);

        // Back all the way to the first record, which is shown again from a fresh fill.
        for (int i = 1; i < records; ++i)
            click(w, "cmdBackDesc");
        // Reaching record 0 exactly, without stepping past it, shows no further message.
        QCOMPARE(labelText(w, "lblLabel_2"), first);
        QCOMPARE(env->messages.size(), std::size_t(2));
    }

    // record is the zero-based index reached with cmdNextDesc: 7 is Scorpio, 4 is Leo. picture
    // carries a PictureList value as an int; houses have none.
    void learnRecordShows_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<int>("record");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("picture");
        QTest::newRow("sign dates") << 0 << 1 << 0
                                    << QStringList{"Learn By Signs", "Dates", "Aries", "March 21 - April 19"}
                                    << int(PictureList::Signs);
        QTest::newRow("sign glyph") << 0 << 0 << 7 << QStringList{"Learn By Signs", "Glyphs (Image)", "Scorpio", "Scorpio"}
                                    << int(PictureList::Signs);
        QTest::newRow("lucky number with ampersand")
            << 0 << 9 << 4 << QStringList{"Learn By Signs", "Lucky Number", "Leo", "8 & 9"} << int(PictureList::Signs);
        QTest::newRow("two houses ruled")
            << 1 << 7 << 2
            << QStringList{"Learn By Planets", "Ruler for House", "Jupiter",
                           "9th House - The House of Travel\n12th House - The House of Shortcomings"}
            << int(PictureList::Planets);
        QTest::newRow("planet cycle") << 1 << 6 << 9
                                      << QStringList{"Learn By Planets", "Time to complete one Cycle", "Pluto", "248 years"}
                                      << int(PictureList::Planets);
        QTest::newRow("house name") << 2 << 0 << 4
                                    << QStringList{"Learn By Houses", "House Name", "5th House", "The House of Pleasures"}
                                    << int(PictureList::None);
        QTest::newRow("house planet ruler")
            << 2 << 1 << 10 << QStringList{"Learn By Houses", "House Planet Ruler", "11th House", "Uranus, Saturn"}
            << int(PictureList::None);
    }

    // The labels are, in order: the subject caption, the attribute caption, the record name and
    // the value.
    void learnRecordShows()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        QFETCH(int, record);
        QFETCH(QStringList, labels);
        QFETCH(int, picture);
        frmLearnAstrologyMain* w = openCourse();
        // The window must be shown, because isVisible on the picture is true only when its window
        // is visible.
        w->show();
        chooseRun(w, true, subject, attribute);
        for (int i = 0; i < record; ++i)
            click(w, "cmdNextDesc");
        for (int i = 0; i < 4; ++i)
            QCOMPARE(labelText(w, QStringLiteral("lblLabel_%1").arg(i)), labels[i]);
        auto* glyph = child<QLabel>(w, "picAstro");
        // The picture is shown only for subjects that have one, so it is hidden for houses.
        QCOMPARE(glyph->isVisible(), picture != int(PictureList::None));
        if (picture == int(PictureList::Signs))
            QCOMPARE(asRgb(glyph->pixmap()), asRgb(content::SignPicture(record)));
        if (picture == int(PictureList::Planets))
            QCOMPARE(asRgb(glyph->pixmap()), asRgb(content::PlanetPicture(record)));
        if (picture != int(PictureList::None)) {
            QVERIFY(!glyph->pixmap().isNull());
            // The glyph's accessible name is "Glyph of " followed by the record name, for example
            // "Glyph of Leo".
            QCOMPARE(glyph->accessibleName(), QStringLiteral("Glyph of ") + labels[2]);
        }
    }

    // Planets with attribute 5 (Anatomy): two steps from record 0 reach index 2, Jupiter.
    void backToMainStartsAgainAtRecordZero()
    {
        frmLearnAstrologyMain* w = openCourse();
        chooseRun(w, true, 1, 5);
        click(w, "cmdNextDesc");
        click(w, "cmdNextDesc");
        QCOMPARE(labelText(w, "lblLabel_2"), QStringLiteral("Jupiter"));
        click(w, "cmdBackToMain_0");
        QCOMPARE(frontPage(w), QStringLiteral("Frame1"));
        // Returning to the options page resets the record index and empties both columns loaded
        // for the run.
        QCOMPARE(w->runState().CurrentIndex, 0);
        QVERIFY(w->runState().AttributeColumn.isEmpty() && w->runState().NameColumn.isEmpty());
        // The list picks survive the return, so a new run needs only a new attribute pick and
        // Next.
        QCOMPARE(child<QComboBox>(w, "cboLearnOptionMain")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(w, "cboLearnOptionSub")->currentIndex(), 5);
        // Attribute 2 is Keywords; the new run starts again at record 0, the Sun.
        pick(w, "cboLearnOptionSub", 2);
        click(w, "cmdNext");
        QCOMPARE(labelText(w, "lblLabel_1"), QStringLiteral("Keywords"));
        QCOMPARE(labelText(w, "lblLabel_2"), QStringLiteral("Sun"));
        QCOMPARE(labelText(w, "lblLabel_3"), QStringLiteral("Identity, Vitality, Goals"));
    }

    // With answerRight false, every answer picked is a wrong one, so the score is 0.
    void testRun_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("answerRight");
        QTest::addColumn<QString>("scoreLine");
        QTest::newRow("signs lucky number, all right") << 0 << 9 << true << "12 Correct out of 12 Questions";
        QTest::newRow("planets ruler for house, all right") << 1 << 7 << true << "10 Correct out of 10 Questions";
        QTest::newRow("planets keywords, none right") << 1 << 2 << false << "0 Correct out of 10 Questions";
        QTest::newRow("houses house name, all right") << 2 << 0 << true << "12 Correct out of 12 Questions";
    }

    void testRun()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        QFETCH(bool, answerRight);
        QFETCH(QString, scoreLine);
        frmLearnAstrologyMain* w = openCourse();
        w->show();
        chooseRun(w, false, subject, attribute);
        QCOMPARE(frontPage(w), QStringLiteral("Frame3"));
        const QStringList subjects{"Test By Signs", "Test By Planets", "Test By Houses"};
        // Planets have 10 items; signs and houses have 12.
        const int n = subject == 1 ? 10 : 12;
        const QString attributeCaption = child<QComboBox>(w, "cboTestOptionSub")->itemText(attribute);
        QCOMPARE(labelText(w, "lblTest_3"), QStringLiteral("Select one option from the given choices below."));
        for (int q = 0; q < n; ++q) {
            QCOMPARE(labelText(w, "lblTest_0"), subjects[subject]);
            QCOMPARE(labelText(w, "lblTest_1"), attributeCaption);
            // QuestionItems maps the question order to item indices, and the expected name is
            // looked up by that index in the subject's table; houses use HouseNumber, e.g. "5th
            // House".
            const int item = w->testState().QuestionItems[q];
            const QString name = subject == 0   ? w->runState().Tables.Signs.SignName[item]
                                 : subject == 1 ? w->runState().Tables.Planets.PlanetName[item]
                                                : w->runState().Tables.Houses.HouseNumber[item];
            QCOMPARE(labelText(w, "lblTest_2"), name);
            // A screen reader hears what each question asks about.
            QVERIFY_HEARD(child<QLabel>(w, "lblTest_2"), QStringLiteral("Question about"));
            // The question picture shows for signs and planets and is hidden for houses.
            QCOMPARE(child<QLabel>(w, "picTest")->isVisible(), subject != 2);
            // The boxes show the stored texts unchanged, "&&" and line breaks too.
            int slot = -1;
            // One pass both checks every box against its stored caption and finds the first slot
            // that is right, or the first that is wrong when answerRight is false.
            for (int s = 0; s < SlotCount; ++s) {
                QCOMPARE(boxText(w, s), asShown(w->testState().ChoiceCaptions[s]));
                if (slot < 0 && (w->testState().ChoiceCaptions[s] == w->testState().RightAnswers[q]) == answerRight)
                    slot = s;
            }
            // A usable slot must exist: the right answer, or at least one wrong one, is always
            // among the SlotCount choices.
            QVERIFY(slot >= 0);
            // The signs row uses attribute 9, so item 4 (Leo) has a lucky-number value. Its box is
            // found through ChoiceItems, so the check does not depend on where the choice was
            // placed.
            if (subject == 0 && item == 4)
                QCOMPARE(boxText(w, int(std::find(w->testState().ChoiceItems.begin(), w->testState().ChoiceItems.end(), 4) - w->testState().ChoiceItems.begin())),
                         QStringLiteral("8 && 9"));
            // A click on a text selects the button beside it.
            QTest::mouseClick(child<QTextEdit>(w, QStringLiteral("txtAnswer_Choice_%1").arg(slot))->viewport(),
                              Qt::LeftButton);
            QVERIFY(child<QRadioButton>(w, QStringLiteral("optAnswer_Choice_%1").arg(slot))->isChecked());
            click(w, "cmdNextQuestion");
            // Each new question starts with slot 0 selected again.
            QVERIFY(child<QRadioButton>(w, "optAnswer_Choice_0")->isChecked());
        }
        // A complete run shows no message box at all.
        QVERIFY(env->messages.empty());
        QCOMPARE(frontPage(w), QStringLiteral("Frame4"));
        auto* rtb = child<QTextEdit>(w, "RTB");
        // The report box holds exactly ReportText, with CR LF read back as single line breaks.
        QCOMPARE(rtb->toPlainText(), asShown(w->testState().ReportText()));
        // The score line follows a blank line, e.g. "10 Correct out of 10 Questions" for planets.
        QVERIFY(rtb->toPlainText().endsWith(QStringLiteral("\n\n") + scoreLine));
        QVERIFY(rtb->toPlainText().startsWith(QStringLiteral("Velmora Learn Astrology Result\n\n") + subjects[subject]
                                              + QStringLiteral(" - ") + attributeCaption + QStringLiteral("\n\n")));
    }

    // A glyph test shows the glyph and not the name, which is among the answers: neither the
    // name label nor the glyph's accessible name gives the item away. The report names them all.
    void glyphTestShowsTheGlyphAlone_data()
    {
        QTest::addColumn<int>("subject");
        QTest::newRow("signs") << 0;
        QTest::newRow("planets") << 1;
    }

    // Attribute 0 is "Glyphs (Image)" for both signs and planets.
    void glyphTestShowsTheGlyphAlone()
    {
        QFETCH(int, subject);
        frmLearnAstrologyMain* w = openCourse();
        w->show();
        chooseRun(w, false, subject, 0);
        const int n = subject == 1 ? 10 : 12;
        // This is a reference into the run state, read across all questions and again for the
        // report.
        const auto& names = w->runState().NameColumn;
        auto* glyph = child<QLabel>(w, "picTest");
        for (int q = 0; q < n; ++q) {
            const int item = w->testState().QuestionItems[q];
            const QString name = names[item];
            QCOMPARE(labelText(w, "lblTest_1"), QStringLiteral("Glyphs (Image)"));
            // The name label is left empty, but it still carries its spoken "Question about" text.
            QCOMPARE(labelText(w, "lblTest_2"), QString());
            QVERIFY_HEARD(child<QLabel>(w, "lblTest_2"), QStringLiteral("Question about"));
            QVERIFY(glyph->isVisible());
            QCOMPARE(asRgb(glyph->pixmap()), asRgb(subject == 1 ? content::PlanetPicture(item) : content::SignPicture(item)));
            // Heard by what it draws, never by the item's name.
            QVERIFY(glyph->accessibleName().startsWith(QStringLiteral("Glyph asked: ")));
            // "Glyph asked: " has 13 characters, so a length above 20 means at least 8 more
            // describe the drawing.
            QVERIFY(glyph->accessibleName().size() > 20);
            QVERIFY(!glyph->accessibleName().contains(name, Qt::CaseInsensitive));
            for (const char* label : {"lblTest_0", "lblTest_1", "lblTest_2", "lblTest_3"}) {
                auto* shown = child<QLabel>(w, label);
                QVERIFY(!shown->text().contains(name));
                // Accessible names are read through QAccessible, since they can differ from the
                // text a label shows.
                QVERIFY(!QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name).contains(name));
            }
            QVERIFY(!QAccessible::queryAccessibleInterface(glyph)->text(QAccessible::Description).contains(name));
            QStringList answers;
            for (int s = 0; s < SlotCount; ++s)
                answers << boxText(w, s);
            // The hidden name must still be one of the choices, so the question can be answered.
            QVERIFY(answers.contains(name));
            click(w, "cmdNextQuestion");
        }
        const QString report = child<QTextEdit>(w, "RTB")->toPlainText();
        // Every item from 0 to n − 1 appears as a question line, so the check does not rely on the
        // order asked.
        for (int item = 0; item < n; ++item)
            QVERIFY(report.contains(QStringLiteral("Question: ") + names[item] + QLatin1Char('\n')));
    }

    // Planets with "Ruler for House", answered untouched, so Jupiter's two-house value reaches the
    // report.
    void reportFormatting()
    {
        frmLearnAstrologyMain* w = openCourse();
        chooseRun(w, false, 1, 7);
        for (int q = 0; q < 10; ++q)
            click(w, "cmdNextQuestion");
        QTextDocument* report = child<QTextEdit>(w, "RTB")->document();
        // Every run of text at 12 points, bold as the report gives it; two-house values take two lines.
        QTextCursor cursor(report);
        for (const ReportPart& part : w->testState().ReportParts()) {
            const QString text = asShown(part.text);
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] == QLatin1Char('\n')) {
                    QVERIFY(cursor.movePosition(QTextCursor::NextBlock));
                    continue;
                }
                // charFormat gives the format of the character just before the cursor, so each
                // move checks the character it passed.
                QVERIFY(cursor.movePosition(QTextCursor::NextCharacter));
                QCOMPARE(cursor.charFormat().fontPointSize(), 12.0);
                QVERIFY2((cursor.charFormat().fontWeight() == QFont::Bold) == part.bold, qPrintable(part.text));
            }
        }
        // Being at the end proves the document holds nothing beyond the report parts.
        QVERIFY(cursor.atEnd());
        QVERIFY(report->toPlainText().contains(
            QStringLiteral("Correct Answer: 9th House - The House of Travel\n12th House - The House of Shortcomings\n")));
    }

    // Houses with attribute 5, Mantra: 12 questions.
    void resultBackToMainAndANewRun()
    {
        frmLearnAstrologyMain* w = openCourse();
        chooseRun(w, false, 2, 5);
        // Untouched, every answer is the text of slot 0, selected by default.
        QStringList firstTexts;
        for (int q = 0; q < 12; ++q) {
            // Slot 0's caption is captured before each click, because it changes with the next
            // question.
            firstTexts << w->testState().ChoiceCaptions[0];
            click(w, "cmdNextQuestion");
        }
        // first(12) reads the first 12 given answers, one per question, and each must be that
        // question's slot 0 text.
        QCOMPARE(w->testState().GivenAnswers.first(12), firstTexts);
        QCOMPARE(frontPage(w), QStringLiteral("Frame4"));
        click(w, "cmdBackToMain_1");
        QCOMPARE(frontPage(w), QStringLiteral("Frame1"));
        // Returning to the options page clears the question items and both the right and the given
        // answers.
        QVERIFY(w->testState().QuestionItems.isEmpty() && w->testState().RightAnswers.isEmpty() && w->testState().GivenAnswers.isEmpty());
        QVERIFY(child<QRadioButton>(w, "optOption_1")->isChecked());
        // The test mode and the houses pick are kept, so Next alone starts a run with the same
        // settings.
        QCOMPARE(child<QComboBox>(w, "cboTestOptionMain")->currentIndex(), 2);
        click(w, "cmdNext");
        QCOMPARE(frontPage(w), QStringLiteral("Frame3"));
        QCOMPARE(w->runState().CurrentIndex, 0);
        // The new run restarts at index 0 with all 12 questions, and the attribute is still
        // Mantra.
        QCOMPARE(w->testState().QuestionCount(), 12);
        QCOMPARE(labelText(w, "lblTest_1"), QStringLiteral("Mantra"));
    }

    // Accessible names are one-based for answer boxes: box 4 is "Answer choice 5". The attribute
    // list's name includes its current caption, index 0 at load.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("report") << "RTB" << "Test result";
        QTest::newRow("last answer") << "txtAnswer_Choice_4" << "Answer choice 5";
        QTest::newRow("test glyph") << "picTest" << "Glyph";
        QTest::newRow("test attribute") << "cboTestOptionSub" << "Test attribute: Glyphs (Image)";
    }

    // The names a screen reader gets.
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // The names are checked straight after load, without showing the window or choosing a run.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child<QWidget>(openCourse(), control));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // Two boxes times four events gives eight rows, named like "RTB press".
    void guardedBoxesEmptyTheClipboard_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("event");
        for (const char* box : {"RTB", "txtAnswer_Choice_2"})
            for (const char* event : {"change", "press", "move", "click"})
                QTest::newRow(QByteArray(box) + " " + event) << box << event;
    }

    void guardedBoxesEmptyTheClipboard()
    {
        QFETCH(QString, box);
        QFETCH(QString, event);
        frmLearnAstrologyMain* w = openCourse();
        w->show();
        chooseRun(w, false, 0, 1);
        // The report box is filled only after all 12 sign questions, so the run is finished just
        // for "RTB"; the answer box is tested on the first question.
        for (int q = 0; q < 12 && box == "RTB"; ++q)
            click(w, "cmdNextQuestion");
        // The clipboard is given text first, so an empty clipboard afterwards shows that the event
        // cleared it.
        QGuiApplication::clipboard()->setText(QStringLiteral("copied answer"));
        QWidget* control = child<QWidget>(w, box);
        // Mouse events are sent to the viewport, where a QTextEdit receives them.
        QWidget* area = qobject_cast<QTextEdit*>(control)->viewport();
        if (event == "change") {
            qobject_cast<QTextEdit*>(control)->setPlainText(QStringLiteral("changed"));
        } else if (event == "press") {
            QTest::mousePress(area, Qt::LeftButton);
        } else if (event == "move") {
            // The move is sent with no button held, so plain pointer motion alone must clear the
            // clipboard.
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(area, &move);
        } else {
            QTest::mouseClick(area, Qt::LeftButton);
        }
        // Each of the four events, on either box, must leave the clipboard empty.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void exitAndCloseUnloadTheWindow_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("File > Exit") << true;
        QTest::newRow("close box") << false;
    }

    // Opens the course from the main window and closes it either through the menu or through its
    // frame.
    void exitAndCloseUnloadTheWindow()
    {
        QFETCH(bool, byMenu);
        // The course is registered before the main window is created, so its option button can
        // open it.
        RegisterAstrologyCourse();
        frmMDI* main = platform::Forms::instance<frmMDI>();
        main->show();
        click(main, "cmdSelectOption_0");
        // A QPointer turns null once the window is deleted, which lets the later check detect the
        // deferred delete.
        QPointer<frmLearnAstrologyMain> w = platform::Forms::find<frmLearnAstrologyMain>();
        QVERIFY(w);
        // The course opens inside an MDI subwindow, and the main window's picture is hidden while
        // it is open.
        QVERIFY(qobject_cast<QMdiSubWindow*>(w->frame()));
        QVERIFY(w->isVisible());
        QVERIFY(!main->picMain->isVisible());
        // The window fits below the main window's bands.
        QVERIFY(w->height() <= 540);
        QVERIFY(w->width() <= 800);
        // A test run is left in progress, so closing happens mid-run.
        chooseRun(w, false, 0, 1);
        if (byMenu)
            w->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        else
            w->frame()->close();
        // Right after closing, Forms no longer finds the window and the main picture shows again,
        // even before the object is deleted.
        QVERIFY(!platform::Forms::find<frmLearnAstrologyMain>());
        QVERIFY(main->picMain->isVisible());
        // deleteLater deletion happens only when DeferredDelete events are processed, so they are
        // flushed here before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        // The next opening runs the whole load step again, on the options page.
        click(main, "cmdSelectOption_0");
        frmLearnAstrologyMain* again = platform::Forms::find<frmLearnAstrologyMain>();
        QVERIFY(again);
        // The reopened window starts on the options page, not on the test page where the old one
        // was left.
        QCOMPARE(frontPage(again), QStringLiteral("Frame1"));
        QVERIFY(!main->picMain->isVisible());
    }

private:
    // Created in init and reset in cleanup, so each test run owns one environment.
    std::unique_ptr<TestEnvironment> env;
};

// The macro supplies main for this test class. The moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
ORVANEL_TEST_MAIN(TestAstrologyMainWindow)
#include "test_astrology_main_window.moc"
