// The option group keeps the chosen option's index through every way an option changes
// (click, keyboard, program, a screen reader's toggle) and can leave every option unselected.
#include "shell/option_group.h"
#include "test_main.h"

#include <QAccessible>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <array>

namespace {

// Each data row of keepsTheChosenIndex drives the whole sequence with one of these four ways, so
// every check below holds for all four.
enum class Way { Click, Space, Program, AccessibleToggle };

// Checks the option by the given way; the Space way focuses the option first, and the
// screen-reader way assumes the radio button offers an action interface.
void choose(QRadioButton* option, Way way)
{
    switch (way) {
    case Way::Click:
        QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
        break;
    case Way::Space:
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        break;
    case Way::Program:
        option->setChecked(true);
        break;
    case Way::AccessibleToggle:
        QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        break;
    }
}

} // namespace

// Lets Way be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Way)

class TestOptionGroup : public QObject {
    Q_OBJECT

private slots:
    void keepsTheChosenIndex_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("click") << Way::Click;
        QTest::newRow("space key") << Way::Space;
        QTest::newRow("program") << Way::Program;
        QTest::newRow("accessible toggle") << Way::AccessibleToggle;
    }

    void keepsTheChosenIndex()
    {
        QFETCH(Way, way);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        OptionGroup group(&page);
        // Three options, added to the group in order, so their indices are 0, 1 and 2.
        std::array<QRadioButton*, 3> options{};
        for (QRadioButton*& option : options) {
            option = new QRadioButton(QStringLiteral("option"), &page);
            layout->addWidget(option);
            group.addOption(option);
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy picked(&group, &OptionGroup::picked);
        // With nothing chosen the index is -1, yet the first option is the one to take focus.
        QCOMPARE(group.chosen(), -1);
        QCOMPARE(group.focusOption(), options[0]);

        choose(options[2], way);
        QCOMPARE(group.focusOption(), options[2]);
        QCOMPARE(group.chosen(), 2);
        choose(options[1], way);
        QCOMPARE(group.chosen(), 1);
        QVERIFY(!options[2]->isChecked());
        // Choosing the chosen option again changes nothing.
        choose(options[1], way);
        QCOMPARE(group.chosen(), 1);
        // Three choices but two signals: choosing option 1 again emits nothing, and picked carries
        // the new index as its first argument.
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked[0][0].toInt(), 2);
        QCOMPARE(picked[1][0].toInt(), 1);

        // Clearing unchecks every option and sends focus back to the first one.
        group.clear();
        QCOMPARE(group.chosen(), -1);
        QCOMPARE(group.focusOption(), options[0]);
        for (QRadioButton* option : options)
            QVERIFY(!option->isChecked());
        // Still one choice at a time after clearing.
        choose(options[0], way);
        choose(options[2], way);
        QCOMPARE(group.chosen(), 2);
        QVERIFY(!options[0]->isChecked());
    }

    // With no option added there is nothing to focus, and focusOption gives null.
    void anEmptyGroupHasNoOptionToFocus() { QCOMPARE(OptionGroup(nullptr).focusOption(), nullptr); }
};

ORVANEL_TEST_MAIN(TestOptionGroup)
#include "test_option_group.moc"
