// Arrays that may be without bounds, and the questions the tarot course asks of them.
#include <QTest>

#include "courses/tarot/logic/modGlobals.h"
#include "test_main.h"

using namespace modGlobals;

class TestArrayHelpers : public QObject {
    Q_OBJECT
private slots:
    void arrayWithoutBoundsHoldsNothing()
    {
        // Default-constructed arrays of each element type have no bounds until they are sized or
        // appended to.
        DynamicArray<std::int32_t> ids;
        DynamicArray<QString> words;
        DynamicArray<GoalRecord> goals;
        QVERIFY(!ids.hasBounds());
        QVERIFY(!words.hasBounds());
        QVERIFY(!IsDimensionedGoals(goals));
        QVERIFY(!IsInArrayLong(0, ids));
        // Asking the upper bound of an array without bounds throws rather than returning a value.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ids.upperBound());
    }

    void erasedArrayLosesItsBounds()
    {
        // Built from a list, the array has bounds; erase takes them away, so a value it held is no
        // longer found.
        DynamicArray<std::int32_t> ids{4, 9};
        QVERIFY(ids.hasBounds());
        QVERIFY(IsInArrayLong(9, ids));
        ids.erase();
        QVERIFY(!ids.hasBounds());
        QVERIFY(!IsInArrayLong(9, ids));
    }

    void sizedStringsHoldTheEmptyText()
    {
        DynamicArray<QString> words;
        // The bound given to redim is itself a valid index, so words[6] exists and holds a default
        // QString.
        words.redim(6);
        QCOMPARE(words.upperBound(), 6);
        QVERIFY(words.hasBounds());
        QCOMPARE(words[6], QString());
    }

    void lowerBoundAboveUpperHoldsNothing()
    {
        DynamicArray<std::int32_t> ids;
        // redim(-1) puts the upper bound below the lower one: the array counts as dimensioned yet
        // holds no element, so no value is found.
        ids.redim(-1);
        QVERIFY(ids.hasBounds());
        QCOMPARE(ids.size(), 0);
        QVERIFY(!IsInArrayLong(0, ids));
    }

    void appendGivesFirstPositionZeroAndKeepsOthers()
    {
        DynamicArray<GoalRecord> goals;
        GoalRecord first;
        first.Name = QStringLiteral("first");
        // The first append on an array without bounds gives it upper bound 0, and each further
        // append raises it by one.
        goals.append(first);
        QVERIFY(IsDimensionedGoals(goals));
        QCOMPARE(goals.upperBound(), 0);
        GoalRecord second;
        second.Name = QStringLiteral("second");
        goals.append(second);
        QCOMPARE(goals.upperBound(), 1);
        QCOMPARE(goals[0].Name, QStringLiteral("first"));
        // With the second argument true the contents survive the resize; the plain redim(0) that
        // follows clears them, leaving an empty Name.
        goals.redim(2, true);
        QCOMPARE(goals[1].Name, QStringLiteral("second"));
        goals.redim(0);
        QCOMPARE(goals[0].Name, QString());
    }
};

ORVANEL_TEST_MAIN(TestArrayHelpers)
#include "test_array_helpers.moc"
