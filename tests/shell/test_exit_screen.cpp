// The exit screen: support messages, placeholder rules, the refer-a-friend checks and
// address, its links and the ways out of the program.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

#include "fixtures.h"
#include "platform/forms.h"
#include "platform/plain_text.h"
#include "shell/exact_text.h"
#include "shell/frmExitScreen.h"
#include "shell/modTellAFriend.h"
#include "test_main.h"

namespace {
const QString HomePage = QStringLiteral("https://www.velmora.net");
const QString ReferPage = QStringLiteral("https://www.velmora.net/refer-a-friend.html");
// The five boxes in the order of their stored strings and query keys taf1..taf5.
const QStringList Boxes{"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"};

// Looks a control up by object name anywhere below the window. qFatal ends the whole test process,
// so a renamed control stops the run at once instead of handing back a null pointer to
// dereference.
template <typename T = QWidget>
T* control(QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("control %s not found", qPrintable(name));
    return found;
}

// Reads a box whatever its widget class: a QPlainTextEdit is read through exactPlainText, and
// anything else is taken to be a QLineEdit. setBoxText below makes the same split, so the tests
// can treat all five boxes alike.
QString boxText(QWidget* window, const QString& name)
{
    QWidget* box = control(window, name);
    auto* plain = qobject_cast<QPlainTextEdit*>(box);
    return plain ? exactPlainText(plain) : qobject_cast<QLineEdit*>(box)->text();
}

void setBoxText(QWidget* window, const QString& name, const QString& text)
{
    QWidget* box = control(window, name);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    else
        qobject_cast<QLineEdit*>(box)->setText(text);
}

// Sends a synthetic focus event straight to the box without moving real keyboard focus, so the
// box's entry and exit handling runs even when the window is not active. The reason defaults to a
// tab move, the case in which placeholders are cleared and put back.
void sendFocus(QWidget* box, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(type, reason);
    QApplication::sendEvent(box, &event);
}

// Activates the exit screen and waits until the window system reports it active. The key clicks
// and setFocus calls in the tests that use it only reach the boxes after that, and qFatal ends the
// run if activation never comes.
frmExitScreen* activeScreen()
{
    auto* screen = platform::Forms::instance<frmExitScreen>();
    screen->activateWindow();
    if (!QTest::qWaitForWindowActive(screen))
        qFatal("exit screen not active");
    return screen;
}

// The query of an address as (key, value) pairs in their order.
QList<QPair<QString, QString>> queryItems(const QString& address)
{
    // Strict parsing and full decoding compare the values as the page would read them, so only the
    // round trip matters, not how each character was percent-encoded.
    return QUrlQuery(QUrl(address, QUrl::StrictMode)).queryItems(QUrl::FullyDecoded);
}

// Pairs the values with keys taf1, taf2 and so on, after appending one fixed address as the last
// value. For example, values a to e give taf1=a through taf5=e, and taf6 carries that address: the
// six pairs a built refer-a-friend address must hold.
QList<QPair<QString, QString>> expectedItems(QStringList values)
{
    values << QStringLiteral("https://www.orvanel.net/");
    QList<QPair<QString, QString>> items;
    for (int i = 0; i < values.size(); ++i)
        items.append({QStringLiteral("taf%1").arg(i + 1), values.at(i)});
    return items;
}
} // namespace

class TestExitScreen : public QObject {
    Q_OBJECT
private slots:
    // Checks the screen just after loading: it is shown, kept above other windows, carries the
    // program's title and a picture, and each box holds its own placeholder in Boxes order.
    void startsOnTopWithItsPlaceholders()
    {
        TestEnvironment env;
        auto* screen = platform::Forms::instance<frmExitScreen>();
        QVERIFY(screen->isVisible());
        QVERIFY(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Orvanel v1.20"));
        QVERIFY(!control<QLabel>(screen, "Picture1")->pixmap().isNull());
        const QStringList placeholders{"Your Name", "Your Email Address", "Your Message", "Friend's Name",
                                       "Friend's Email Address"};
        for (int i = 0; i < Boxes.size(); ++i)
            QCOMPARE(boxText(screen, Boxes.at(i)), placeholders.at(i));
        // Nothing sticks out of the window.
        for (QWidget* child : screen->findChildren<QWidget*>())
            if (child->isVisible() && !child->objectName().isEmpty())
                QVERIFY2(screen->rect().contains(QRect(child->mapTo(screen, QPoint()), child->size())),
                         qPrintable(child->objectName()));
    }

    void everySupportMessageOccurs()
    {
        TestEnvironment env;
        const QStringList fixed{
            "Kesterly, such as this can be created and maintained only with your support. The best way to support "
            "Velmora is to visit Velmora regularly and take part in the discussions and other activities on the board.",
            "Visit Velmora regularly. Support Velmora by taking part in the discussions and other activities. These "
            "softwares cannot be supported and maintained, without you regularly visiting Velmora",
            "Velmora needs your help. All you need to do is visit Velmora regularly and take part in the various "
            "discussions and activities to help us maintain and develop more Kesterly."};
        const QString secondEnd = QStringLiteral(". To help Velmora develop and maintain this software visit Velmora regularly.");
        QSet<QString> seen;
        // Forty loads are made, each unloaded at once so that the next instance call loads the
        // form again with a message of its own.
        for (int load = 0; load < 40; ++load) {
            auto* screen = platform::Forms::instance<frmExitScreen>();
            const QString message = control<QLabel>(screen, "Label2")->text();
            // The three fixed texts must match whole, and any other text must contain secondEnd
            // after at least one character. indexOf > 0 rejects both a missing ending (-1) and one
            // at the very start (0).
            QVERIFY2(fixed.contains(message) || message.indexOf(secondEnd) > 0, qPrintable(message));
            seen.insert(message);
            platform::Forms::unload(screen); // its shutdown is only counted
        }
        // Exactly four distinct texts must appear: the three fixed ones plus one built with
        // secondEnd. That built text must therefore come out the same on every load that shows it,
        // or seen would grow past four.
        QCOMPARE(seen.size(), 4);
    }

    // Entry clears a box only when its text, trimmed of blanks, equals that box's placeholder
    // exactly; case counts, and a tab or a line break is not a blank. Exit puts the placeholder
    // back only when the text is empty or all blanks, and any other text is left as it was.
    void placeholderOnEntryAndExit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("afterEntry");
        QTest::addColumn<QString>("afterExit");
        QTest::newRow("placeholder") << "txtName" << "Your Name" << "" << "Your Name";
        QTest::newRow("placeholder in blanks") << "txtEmail" << "  Your Email Address " << "" << "Your Email Address";
        QTest::newRow("all blanks") << "txtFriendName" << "   " << "   " << "Friend's Name";
        QTest::newRow("own text") << "txtFriendEmail" << " a@b.c " << " a@b.c " << " a@b.c ";
        QTest::newRow("case counts") << "txtName" << "your name" << "your name" << "your name";
        QTest::newRow("tab is no blank") << "txtName" << "\tYour Name" << "\tYour Name" << "\tYour Name";
        QTest::newRow("lone line break") << "txtMessage" << "\n" << "\n" << "\n";
        QTest::newRow("message placeholder") << "txtMessage" << "Your Message" << "" << "Your Message";
    }
    void placeholderOnEntryAndExit()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, afterEntry);
        QFETCH(QString, afterExit);
        TestEnvironment env;
        auto* screen = platform::Forms::instance<frmExitScreen>();
        setBoxText(screen, box, before);
        sendFocus(control(screen, box), QEvent::FocusIn);
        QCOMPARE(boxText(screen, box), afterEntry);
        sendFocus(control(screen, box), QEvent::FocusOut);
        QCOMPARE(boxText(screen, box), afterExit);
        // The window losing activation is no move between boxes.
        setBoxText(screen, box, QString());
        // The box was emptied just before, so a restored placeholder would show up here; comparing
        // with an empty string proves this focus loss is ignored.
        sendFocus(control(screen, box), QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCOMPARE(boxText(screen, box), QString());
    }

    // Uses real key presses in the active window. Text typed into txtName survives tabbing away,
    // the email box entered by Tab has its placeholder cleared, and leaving it still empty by Tab
    // brings the placeholder back.
    void tabbingThroughTheForm()
    {
        TestEnvironment env;
        auto* screen = activeScreen();
        auto* name = control<QLineEdit>(screen, "txtName");
        auto* email = control<QLineEdit>(screen, "txtEmail");
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(name, QStringLiteral("Ann"));
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), email);
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        QCOMPARE(email->text(), QString());
        QTest::keyClick(email, Qt::Key_Tab);
        QCOMPARE(email->text(), QStringLiteral("Your Email Address"));
    }

    // Each field is heard by what it asks for, also while it holds the learner's text or is
    // empty under the focus (its shown placeholder is gone then).
    void fieldsAreHeardByWhatTheyAsk()
    {
        TestEnvironment env;
        auto* screen = activeScreen();
        const QStringList names{"Your Name", "Your Email Address", "Your Message", "Friend's Name",
                                "Friend's Email Address"};
        QStringList heard;
        for (const QString& box : Boxes) {
            QWidget* field = screen->findChild<QWidget*>(box);
            QVERIFY2(field, qPrintable(box));
            field->setFocus(Qt::TabFocusReason);
            // QTRY_VERIFY waits because focus can arrive only once events are processed. The name
            // is read while the box has focus, so its placeholder is not shown then.
            QTRY_VERIFY(field->hasFocus());
            heard << QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
        }
        QCOMPARE(heard, names);
    }

    // Each space typed into either email box is dropped and answered with one message, while the
    // name box takes spaces with no message.
    void spaceRefusedInEmailBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("email") << "txtEmail" << "a b@c .d" << "ab@c.d";
        QTest::newRow("friend's email") << "txtFriendEmail" << " x@y.z" << "x@y.z";
        QTest::newRow("name takes spaces") << "txtName" << "Ann Lee" << "Ann Lee";
    }
    void spaceRefusedInEmailBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TestEnvironment env;
        auto* edit = control<QLineEdit>(activeScreen(), box);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(env.messages.size(), std::size_t(typed.size() - expected.size()));
        for (const ShownMessage& m : env.messages) {
            QCOMPARE(m.prompt, QStringLiteral("Email Address Cannot Contain Space"));
            QCOMPARE(m.style, 16);
        }
        // The messages do not move focus away, so typing can go on in the same box.
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // The rows fix the order of the checks, and only the first failing one is reported. Distinct
    // emails come first (compared after trimming, with case counting), then an @ and a dot in
    // each, then your name, your message and your friend's name. An untouched form passes the
    // first check because its two email placeholders differ, then fails for lack of an @.
    void submitChecksInOrder_data()
    {
        QTest::addColumn<QStringList>("typed"); // in the order of Boxes; fewer leave placeholders
        QTest::addColumn<QString>("message");
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
        QTest::newRow("untouched form") << QStringList{} << proper;
        // Two empty addresses count as equal, so the distinct check fires before the format check
        // can.
        QTest::newRow("both e-mails empty") << QStringList{"Ann", "", "Hi", "Bo", ""} << distinct;
        QTest::newRow("equal but for blanks") << QStringList{"Ann", " a@b.c", "Hi", "Bo", "a@b.c  "} << distinct;
        QTest::newRow("equality before @")
            << QStringList{"Your Name", "same", "Your Message", "Friend's Name", "same"} << distinct;
        QTest::newRow("no @ in mine") << QStringList{"Ann", "a.b.c", "Hi", "Bo", "d@e.f"} << proper;
        QTest::newRow("no @ in friend's") << QStringList{"Ann", "a@b.c", "Hi", "Bo", "d.e.f"} << proper;
        QTest::newRow("no dot in mine") << QStringList{"Ann", "a@bc", "Hi", "Bo", "d@e.f"} << proper;
        QTest::newRow("no dot in friend's") << QStringList{"Ann", "a@b.c", "Hi", "Bo", "d@ef"} << proper;
        QTest::newRow("name untouched")
            << QStringList{"Your Name", "a@b.c", "Your Message", "Friend's Name", "d@e.f"} << "Please Enter Your Name";
        QTest::newRow("name all blanks") << QStringList{"   ", "a@b.c", "Hi", "Bo", "d@e.f"} << "Please Enter Your Name";
        QTest::newRow("message untouched")
            << QStringList{"Ann", "a@b.c", "Your Message", "Friend's Name", "d@e.f"} << "Please Enter Your Message";
        QTest::newRow("message empty") << QStringList{"Ann", "a@b.c", "", "Bo", "d@e.f"} << "Please Enter Your Message";
        QTest::newRow("friend's name untouched")
            << QStringList{"Ann", "a@b.c", "Hi", " Friend's Name ", "d@e.f"} << "Please Enter Your Friend's Name";
        // The format check asks only for an @ and a dot somewhere, in either order.
        QTest::newRow("@ and dot are enough") << QStringList{"Ann", "@.", "Hi", "Bo", ".@"} << "";
        QTest::newRow("case makes distinct") << QStringList{"Ann", "A@b.c", "Hi", "Bo", "a@b.c"} << "";
        QTest::newRow("tab is a name") << QStringList{"\t", "a@b.c", "Hi", "Bo", "d@e.f"} << "";
        QTest::newRow("no-break spaces kept")
            << QStringList{"Ann", "a@b.c", QString::fromUtf8("10\u00a0km\nBye"), "Bo", "d@e.f"} << "";
        // Blanks around values are trimmed for the page but stay in the boxes, and the line break
        // inside the message stays.
        QTest::newRow("values trimmed") << QStringList{" Ann Lee ", "a@b.c", "x & y=1\nBye ", "Bo", " d@e.f"} << "";
    }
    void submitChecksInOrder()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        TestEnvironment env;
        auto* screen = platform::Forms::instance<frmExitScreen>();
        // Rows with fewer than five texts leave the later boxes at their placeholders.
        for (int i = 0; i < typed.size(); ++i)
            setBoxText(screen, Boxes.at(i), typed.at(i));

        control<QPushButton>(screen, "cmdSubmit")->click();

        // The page gets the boxes' texts trimmed of blanks, the message's line breaks as CR LF.
        QStringList trimmed;
        // The expected page values are taken from the boxes after the click; the loop further down
        // confirms that those still equal the typed texts.
        for (const QString& box : Boxes)
            trimmed << platform::TrimBlanks(boxText(screen, box));
        // Index 2 is the message. The row holding "x & y=1", a line feed and "Bye " expects "x &
        // y=1", CR LF and "Bye", with no trailing blank.
        trimmed[2].replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (message.isEmpty()) {
            QVERIFY(env.messages.empty());
            // A passing submit shows no message and opens exactly one page: the refer-a-friend
            // page followed by a query.
            QCOMPARE(env.openedPages.size(), 1);
            QVERIFY(env.openedPages.first().startsWith(ReferPage + QLatin1Char('?')));
            QCOMPARE(queryItems(env.openedPages.first()), expectedItems(trimmed));
        } else {
            // A failing submit shows exactly one message, the one from the first check that
            // failed, and opens no page.
            QCOMPARE(env.prompts(), QStringList{message});
            QCOMPARE(env.messages.front().style, 16);
            QVERIFY(env.openedPages.isEmpty());
        }
        // The screen stays open with the user's texts in place.
        QCOMPARE(platform::Forms::find<frmExitScreen>(), screen);
        for (int i = 0; i < typed.size(); ++i)
            QCOMPARE(boxText(screen, Boxes.at(i)), typed.at(i));
        // Submitting never ends the process, whether it passes or fails.
        QCOMPARE(env.processEnds, 0);
    }

    // Each row holds characters that would break a query if they were sent raw.
    void referAFriendAddress_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::newRow("ampersand cannot add a key") << QStringList{"Ann & Co", "a@b.c", "x&taf6=evil", "Bo", "d@e.f"};
        QTest::newRow("equals, hash, plus") << QStringList{"A=B", "a@b.c", "50% #1 ?", "Bo+1", "d@e.f"};
        QTest::newRow("blanks and line breaks") << QStringList{"Ann Lee", "a@b.c", "l 1\r\nl 2\n\tend", "B o", "d@e.f"};
        QTest::newRow("beyond ASCII") << QStringList{"Zoë", "a@b.c", "Grüße – ᚠ", "Bo", "d@e.f"};
        QTest::newRow("empty values") << QStringList{"", "", "", "", ""};
    }
    void referAFriendAddress()
    {
        QFETCH(QStringList, values);
        const QString address =
            modTellAFriend::BuildReferAFriendURL({values.at(0), values.at(1), values.at(2), values.at(3), values.at(4)});
        // Even an empty first value keeps its key: "" still gives ?taf1= right after the page.
        QVERIFY(address.startsWith(ReferPage + QStringLiteral("?taf1=")));
        // Five ampersands mean six keys. Any & inside a value, as in "x&taf6=evil", must be
        // encoded; otherwise the count would rise and a taf6 taken from the message would appear.
        QCOMPARE(address.count(QLatin1Char('&')), 5);
        QVERIFY(!address.contains(QLatin1Char(' ')) && !address.contains(QLatin1Char('\n')));
        // Decoding must give back each value exactly, CR LF, line feed and tab included. Unlike a
        // submit from the form, building the address itself changes no line breaks.
        QCOMPARE(queryItems(address), expectedItems(values));
    }

    void linksOpenTheirPages()
    {
        TestEnvironment env;
        auto* screen = platform::Forms::instance<frmExitScreen>();
        auto* check = control<QCheckBox>(screen, "Check1");
        // Each tick, by the user or by program, opens the home page once and ends unticked.
        check->click();
        QVERIFY(!check->isChecked());
        check->click();
        // The second click ticked the box and it was unticked again, so setChecked(true) is a real
        // change; that is why it opens a third page.
        check->setChecked(true);
        QVERIFY(!check->isChecked());
        QCOMPARE(env.openedPages, (QStringList{HomePage, HomePage, HomePage}));

        env.openedPages.clear();
        // The link label opens a page of its own, different from the check box's.
        QTest::mouseClick(control(screen, "lblGoToHome"), Qt::LeftButton);
        QCOMPARE(env.openedPages, QStringList{QStringLiteral("https://www.velmora.net/kesterly")});
        // Following either link leaves the program running.
        QCOMPARE(env.processEnds, 0);
    }

    void leavingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("exit button") << false;
        QTest::newRow("close box") << true;
    }
    // The exit button and the window's close box must both end the process exactly once and leave
    // no exit screen loaded. close() returning true shows that the close was accepted.
    void leavingEndsTheProgram()
    {
        QFETCH(bool, byCloseBox);
        TestEnvironment env;
        auto* screen = platform::Forms::instance<frmExitScreen>();
        if (byCloseBox)
            QVERIFY(screen->close());
        else
            control<QPushButton>(screen, "cmdClose")->click();
        QCOMPARE(env.processEnds, 1);
        QVERIFY(!platform::Forms::find<frmExitScreen>());
    }
};

ORVANEL_TEST_MAIN(TestExitScreen)
#include "test_exit_screen.moc"
