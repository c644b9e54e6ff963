// The runes windows inside the main window: opened by the launcher, the meaning test in the
// course window's place, and the start page shown again when the course closes.
#include "../../courses/runes/frmLearnRunesMain.h"
#include "../../courses/runes/frmLearnRunesMeaningTest.h"
#include "../../courses/runes/logic/modLearnRunesTest.h"
#include "../../courses/runes/runes_course.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include "controls.h"
#include "platform/forms.h"
#include "shell/main_window.h"

using namespace modLearnRunesTest;

namespace {

// Registers the runes course, then fetches and shows the main window. Child widgets report
// isVisible only when their top-level window is shown, so the visibility checks need this show.
frmMDI* openMainWindow()
{
    RegisterRunesCourse();
    frmMDI* main = platform::Forms::instance<frmMDI>();
    main->show();
    return main;
}

frmLearnRunesMain* openRunesFromLauncher(frmMDI* main)
{
    // Launcher button 3 opens the course; find returns null if no course window exists, which the
    // callers verify.
    click(main, "cmdSelectOption_3");
    return platform::Forms::find<frmLearnRunesMain>();
}

// Runs the whole wizard for a meaning test at level 0 with stone type 0. A click toggles the check
// box, so clicking a box that is already ticked would untick it and the positions step would
// refuse; the check avoids that.
void startMeaningRun(frmLearnRunesMain* course)
{
    click(course, "cmdSubjects_2");
    click(course, "optTestSubjects_0");
    click(course, "cmdTestNext_0");
    if (!child<QCheckBox>(course, "chkTestType_0")->isChecked())
        click(course, "chkTestType_0");
    click(course, "cmdTestNext_1");
    click(course, "optTestLevel_0");
    click(course, "cmdTestNext_2");
}

} // namespace

class TestRunesInMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // The course opens inside an MDI sub-window and hides the main window's start picture. Exit
    // brings the picture back.
    void launcherOpensTheCourseAsAChild()
    {
        frmMDI* main = openMainWindow();
        frmLearnRunesMain* course = openRunesFromLauncher(main);
        QVERIFY(course);
        QVERIFY(qobject_cast<QMdiSubWindow*>(course->frame()));
        QVERIFY(course->isVisible());
        // The start picture must be hidden while any course window shows.
        QVERIFY(!main->picMain->isVisible());
        // The window fits the area below the banner and button bands of a 768-pixel screen.
        QVERIFY(course->height() <= 540);
        QVERIFY(course->width() <= 800);

        // mnuExit unloads the course, so find returns null afterwards.
        course->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        QVERIFY(!platform::Forms::find<frmLearnRunesMain>());
        QVERIFY(main->picMain->isVisible());
    }

    // The meaning test takes the course's place: the course frame is hidden until the last answer.
    void meaningRunInTheCoursesPlace()
    {
        frmMDI* main = openMainWindow();
        frmLearnRunesMain* course = openRunesFromLauncher(main);
        startMeaningRun(course);
        frmLearnRunesMeaningTest* test = platform::Forms::find<frmLearnRunesMeaningTest>();
        QVERIFY(test);
        QVERIFY(qobject_cast<QMdiSubWindow*>(test->frame()));
        QVERIFY(test->isVisible());
        QVERIFY(!course->frame()->isVisible());
        QVERIFY(!main->picMain->isVisible());

        // Answers all 24 questions by ticking, among the five boxes, the one whose text is the
        // first correct answer. After the last Next, the test form is gone and the course shows
        // its result page.
        for (int question = 1; question <= 24; ++question) {
            for (int i = 0; i < 5; ++i) {
                auto* box = child<QCheckBox>(test, QStringLiteral("chkMeaning_%1").arg(i));
                if (box->text() == test->testRun().CorrectAnswers[0]) {
                    box->click();
                    break;
                }
            }
            click(test, "cmdNextQuestion1");
        }
        QVERIFY(!platform::Forms::find<frmLearnRunesMeaningTest>());
        QVERIFY(course->isVisible());
        QCOMPARE(child<QStackedWidget>(course, "pages")->currentWidget()->objectName(), QStringLiteral("picTestResult"));
        QVERIFY(!main->picMain->isVisible());
    }

    // Opening the launcher again during a run gives a new course window on its settings page. The
    // running test is gone, and the first course window is deleted.
    void launcherDuringAMeaningRun()
    {
        frmMDI* main = openMainWindow();
        QPointer<frmLearnRunesMain> first = openRunesFromLauncher(main);
        startMeaningRun(first);
        frmLearnRunesMain* fresh = openRunesFromLauncher(main);
        QVERIFY(fresh);
        QVERIFY(!platform::Forms::find<frmLearnRunesMeaningTest>());
        QVERIFY(fresh->isVisible());
        QCOMPARE(child<QStackedWidget>(fresh, "pages")->currentWidget()->objectName(), QStringLiteral("picSettings"));
        QVERIFY(!main->picMain->isVisible());
        // The first window goes through a deferred delete, so the posted DeferredDelete events are
        // delivered first. Without this step the QPointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestRunesInMainWindow)
#include "test_runes_in_main_window.moc"
