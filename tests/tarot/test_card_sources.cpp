// The database tool: reading the card texts, checking every card, and writing the database.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "card_database_writer.h"
#include "card_fixture.h"
#include "card_source.h"
#include "courses/tarot/logic/modDB.h"
#include "jpeg_probe.h"
#include "test_main.h"

namespace {

// A file that cannot be opened gives an empty array, so comparing against a deleted file fails as
// a mismatch instead of stopping the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY2 in this void helper returns only from the helper, so the test is marked failed but the
// caller keeps running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Returns the first card with that ID, or nullptr. The pointer aims into the vector, so it goes
// stale after an erase or after the vector grows.
carddb::CardSource* findCard(std::vector<carddb::CardSource>& cards, int id)
{
    for (auto& card : cards)
        if (card.id == id)
            return &card;
    return nullptr;
}

// Pads the ID to two digits, so ID 5 gives pictures/05.jpg and ID 23 gives pictures/23.jpg.
QString pictureFile(const QString& root, int id)
{
    return QDir(root).filePath(QStringLiteral("pictures/%1.jpg").arg(id, 2, 10, QLatin1Char('0')));
}

} // namespace

// Each test writes into its own QTemporaryDir, which is removed when the test function returns.
class TestCardSources : public QObject {
    Q_OBJECT
private slots:
    void validDeckPasses()
    {
        QTemporaryDir dir;
        card_fixture::writeSources(dir.path(), card_fixture::fullDeck());
        const auto sources = carddb::loadCardSources(dir.filePath(QStringLiteral("cards")), dir.filePath(QStringLiteral("pictures")));
        QVERIFY2(sources.problems.isEmpty(), qPrintable(sources.problems.join(QLatin1Char('\n'))));
        QCOMPARE(static_cast<int>(sources.cards.size()), carddb::CardCount);
        // The test expects index 22 to hold ID 23, the first card of group 1, with its picture
        // returned byte for byte.
        const carddb::CardSource& ace = sources.cards[22];
        QCOMPARE(ace.id, 23);
        QCOMPARE(ace.group, 1);
        QCOMPARE(ace.keywords, card_fixture::validCard(23).keywords);
        QCOMPARE(ace.upright, card_fixture::validCard(23).upright);
        QCOMPARE(ace.picture, readFile(pictureFile(dir.path(), 23)));
    }

    // One fault in an otherwise valid deck; the problem must name the card and its file.
    void faultsAreNamed_data()
    {
        // value is one of three things: a new field value, a picture kind for picture rows, or a
        // from=>to edit of the written text for text rows.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected"); // empty: the deck still passes
        // When true, each problem carrying the expected text must also start with the card's file
        // and name the card.
        QTest::addColumn<bool>("namesCard");

        // These rows set the bounds. An upright meaning of 250 passes and 249 is reported, so that
        // length is a floor. Names (25 against 26) and reversed meanings (700 against 701) have
        // ceilings.
        const QString of249 = QString(249, QLatin1Char('u'));
        QTest::newRow("name of 25 fits") << "Name" << 7 << QString(25, QLatin1Char('n')) << "" << true;
        QTest::newRow("name of 26") << "Name" << 7 << QString(26, QLatin1Char('n')) << "the name has 26 characters" << true;
        QTest::newRow("empty name") << "Name" << 7 << "" << "the name is empty" << true;
        // Card 8 takes the name Card 7, which card 7 already has, so the problem is reported
        // against card 8.
        QTest::newRow("name twice") << "Name" << 8 << "Card 7" << "the name is used again" << true;
        // Group edges: card 23 opens group 1, card 22 closes group 0 and card 78 is in group 4.
        QTest::newRow("wrong group") << "Group" << 23 << "2" << "the group is 2, but card 23 belongs to group 1" << true;
        QTest::newRow("major in a suit") << "Group" << 22 << "1" << "card 22 belongs to group 0" << true;
        QTest::newRow("last of swords") << "Group" << 78 << "3" << "card 78 belongs to group 4" << true;
        QTest::newRow("group not a number") << "text" << 40 << "Group: 2=>Group: two" << "the group \"two\" is not a whole number" << true;
        // ID 79 gives two problems. The range problem names card 79, while the gap left at 5 names
        // no card.
        QTest::newRow("id out of range") << "ID" << 5 << "79" << "the ID must lie between 1 and 78" << true;
        // The trailing space matches the space appended to the joined problems, so 5 cannot match
        // the start of 57.
        QTest::newRow("id out of range leaves a gap") << "ID" << 5 << "79" << "cards missing from the sources: 5 " << false;
        // Card 5 takes ID 6, so 6 is used twice and 5 is missing.
        QTest::newRow("id twice") << "ID" << 5 << "6" << "the ID 6 is used again" << true;
        QTest::newRow("card missing") << "drop" << 40 << "" << "cards missing from the sources: 40 " << false;
        // Keywords are split on '|'. A card needs exactly 7, with no repeat when case is ignored
        // and none empty.
        QTest::newRow("six keywords") << "Keywords" << 30 << "A|B|C|D|E|F" << "has 6 keywords, exactly 7" << true;
        QTest::newRow("eight keywords") << "Keywords" << 30 << "A|B|C|D|E|F|G|H" << "has 8 keywords, exactly 7" << true;
        QTest::newRow("keyword repeated in another case") << "Keywords" << 30 << "A|B|C|D|E|F|a" << "a keyword is repeated" << true;
        QTest::newRow("empty keyword") << "Keywords" << 30 << "A|B||D|E|F|G" << "a keyword is empty" << true;
        QTest::newRow("upright of 250 fits") << "Upright" << 50 << QString(250, QLatin1Char('u')) << "" << true;
        QTest::newRow("upright of 249") << "Upright" << 50 << of249 << "the upright meaning has 249 characters" << true;
        QTest::newRow("reversed of 700 fits") << "Reversed" << 50 << QString(700, QLatin1Char('r')) << "" << true;
        QTest::newRow("reversed of 701") << "Reversed" << 50 << QString(701, QLatin1Char('r')) << "the reversed meaning has 701 characters" << true;
        // Picture kinds: missing deletes the file after writing, text and empty replace the bytes,
        // truncated halves them, and WxH encodes a new JPEG of that size. A card picture is 300 x
        // 520.
        QTest::newRow("picture missing") << "picture" << 12 << "missing" << "its picture" << true;
        QTest::newRow("picture not a jpeg") << "picture" << 12 << "text" << "not a JPEG picture" << true;
        QTest::newRow("picture cut short") << "picture" << 12 << "truncated" << "cut short" << true;
        QTest::newRow("picture on its side") << "picture" << 12 << "520x300" << "is 520 x 300 pixels, a card picture is 300 x 520" << true;
        QTest::newRow("picture at the shown size") << "picture" << 12 << "150x260" << "is 150 x 260 pixels" << true;
        QTest::newRow("picture a row short") << "picture" << 12 << "300x519" << "is 300 x 519 pixels" << true;
        QTest::newRow("picture empty") << "picture" << 12 << "empty" << "the file is empty" << true;
        // from is the Name and Group lines and to is the same two lines swapped, so Group stands
        // where Name is expected.
        QTest::newRow("lines out of order") << "text" << 60 << "Name: Card 60\nGroup: 3=>Group: 3\nName: Card 60"
                                            << "expected the line \"Name: ...\"" << true;
        // A second Group line gives the block seven lines, one more than a block holds.
        QTest::newRow("a line too many") << "text" << 60 << "Group: 3\n=>Group: 3\nGroup: 3\n" << "found 7 lines" << true;
        // <FF> becomes the byte 0xFF, which UTF-8 text never holds.
        QTest::newRow("not utf-8") << "text" << 60 << "Card 60\n=>Card <FF>\n" << "not UTF-8 text" << false;
        // A from of a lone newline turns every line end of the block into CRLF, and the loader
        // must accept that.
        QTest::newRow("crlf line ends") << "text" << 60 << "\n=>\r\n" << "" << true;
    }
    // Damages one card of a full deck, writes the sources, reloads them, then checks the message
    // and where it points.
    void faultsAreNamed()
    {
        QFETCH(QString, fault);
        QFETCH(int, id);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(bool, namesCard);

        QTemporaryDir dir;
        auto cards = card_fixture::fullDeck();
        carddb::CardSource* card = findCard(cards, id);
        QVERIFY(card);
        // The group is saved first because a Group fault overwrites it and a drop erases the card,
        // which leaves the pointer stale.
        const int group = card->group;
        if (fault == QLatin1String("Name"))
            card->name = value;
        else if (fault == QLatin1String("Group"))
            card->group = value.toInt();
        else if (fault == QLatin1String("ID"))
            card->id = value.toInt();
        else if (fault == QLatin1String("Keywords"))
            card->keywords = value.split(QLatin1Char('|'));
        else if (fault == QLatin1String("Upright"))
            card->upright = value;
        else if (fault == QLatin1String("Reversed"))
            card->reversed = value;
        else if (fault == QLatin1String("drop"))
            cards.erase(cards.begin() + (card - cards.data()));
        else if (const auto size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(value); size.hasMatch())
            card->picture = card_fixture::jpegPicture(id, QSize(size.captured(1).toInt(), size.captured(2).toInt()));
        else if (value == QLatin1String("truncated"))
            card->picture.chop(card->picture.size() / 2);
        else if (value == QLatin1String("text"))
            card->picture = "a picture of a card";
        else if (value == QLatin1String("empty"))
            card->picture.clear();
        card_fixture::writeSources(dir.path(), cards);

        // The writer files a card under its group field, so group 2 gives cards/02-group.txt.
        const int fileGroup = fault == QLatin1String("Group") ? value.toInt() : group; // where the writer put it
        const QString cardFile = dir.filePath(QStringLiteral("cards/%1-group.txt").arg(fileGroup, 2, 10, QLatin1Char('0')));
        if (value == QLatin1String("missing"))
            QVERIFY(QFile::remove(pictureFile(dir.path(), id)));
        if (fault == QLatin1String("text")) {
            // Edit the source text inside this card's block: "from=>to".
            QByteArray text = readFile(cardFile);
            // A block runs from its ID line to the next blank line, or to the end of the file. The
            // span keeps the first newline of the blank pair.
            const QByteArray head = QStringLiteral("ID: %1\n").arg(id).toUtf8();
            const qsizetype start = text.indexOf(head);
            const qsizetype end = text.indexOf("\n\n", start);
            QVERIFY(start >= 0);
            QByteArray block = text.mid(start, end < 0 ? -1 : end + 1 - start);
            // mid(1) drops the '>' left after splitting on '='.
            const QList<QByteArray> parts = value.toLatin1().split('=');
            const QByteArray from = parts.at(0);
            const QByteArray to = parts.at(1).mid(1).replace("<FF>", "\xff");
            // Only a lone newline is replaced everywhere; any other text is replaced only at its
            // first place in the block.
            if (from == "\n")
                block.replace(from, to);
            else
                block.replace(block.indexOf(from), from.size(), to);
            // The edited block goes back over exactly the span it was cut from.
            text.replace(start, end < 0 ? text.size() - start : end + 1 - start, block);
            writeFile(cardFile, text);
        }

        const auto sources = carddb::loadCardSources(dir.filePath(QStringLiteral("cards")), dir.filePath(QStringLiteral("pictures")));
        const QString all = sources.problems.join(QLatin1Char('\n')) + QLatin1Char(' ');
        // An empty expectation means the change must load with no problem at all.
        if (expected.isEmpty()) {
            QVERIFY2(sources.problems.isEmpty(), qPrintable(all));
            return;
        }
        QVERIFY2(all.contains(expected), qPrintable(all));
        if (!namesCard)
            return;
        // A problem with one card names its file and line and the card.
        const int named = fault == QLatin1String("ID") ? value.toInt() : id;
        for (const QString& problem : sources.problems) {
            if (!problem.contains(expected))
                continue;
            QVERIFY2(problem.startsWith(cardFile + QLatin1Char(':')), qPrintable(problem));
            // The word boundary keeps card 7 from matching a problem about card 70.
            QVERIFY2(problem.contains(QRegularExpression(QStringLiteral(": card %1\\b").arg(named))), qPrintable(problem));
        }
    }

    void folderProblems_data()
    {
        QTest::addColumn<bool>("cardsThere");
        QTest::addColumn<bool>("picturesThere");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no card texts") << false << true << "the card source folder does not exist";
        QTest::newRow("no pictures") << true << false << "the picture folder does not exist";
    }
    // The first problem must name the missing folder, so that check comes before any per-card one.
    void folderProblems()
    {
        QFETCH(bool, cardsThere);
        QFETCH(bool, picturesThere);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        card_fixture::writeSources(dir.path(), card_fixture::fullDeck());
        if (!cardsThere)
            QVERIFY(QDir(dir.filePath(QStringLiteral("cards"))).removeRecursively());
        if (!picturesThere)
            QVERIFY(QDir(dir.filePath(QStringLiteral("pictures"))).removeRecursively());
        const auto sources = carddb::loadCardSources(dir.filePath(QStringLiteral("cards")), dir.filePath(QStringLiteral("pictures")));
        QVERIFY(!sources.problems.isEmpty());
        QVERIFY2(sources.problems.first().contains(expected), qPrintable(sources.problems.first()));
        // One line says it; not one per card.
        QVERIFY2(sources.problems.size() <= 2, qPrintable(sources.problems.join(QLatin1Char('\n'))));
    }

    // Comment and blank lines may sit before and between blocks, and line counts them too.
    void commentsAndBlankLinesBetweenBlocks()
    {
        const QByteArray text = "# header\n# second line\n\n" + card_fixture::sourceBlock(card_fixture::validCard(1)).toUtf8() +
                                "\n\n# between\n" + card_fixture::sourceBlock(card_fixture::validCard(2)).toUtf8() + "\n";
        const auto parsed = carddb::parseCardText(text, QStringLiteral("major.txt"));
        QVERIFY2(parsed.problems.isEmpty(), qPrintable(parsed.problems.join(QLatin1Char('\n'))));
        QCOMPARE(static_cast<int>(parsed.cards.size()), 2);
        QCOMPARE(parsed.cards[1].id, 2);
        QCOMPARE(parsed.cards[1].line, 13);
    }

    // The size is read from the JPEG bytes, here the 300 x 520 that a card picture must have.
    void jpegHeaderGivesSize()
    {
        const JpegProbe probe = probeJpeg(card_fixture::jpegPicture(3, QSize(300, 520)));
        QVERIFY2(probe.ok, qPrintable(probe.problem));
        QCOMPARE(probe.width, 300);
        QCOMPARE(probe.height, 520);
    }

    // deck[40] is card 41. Its keywords must come back in deck order, and its picture and reversed
    // meaning must be unchanged.
    void writtenDatabaseHoldsTheCards()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("learn.dll"));
        const auto deck = card_fixture::fullDeck();
        QVERIFY(card_fixture::writeDatabase(path, deck));

        modDB db;
        QVERIFY2(db.OpenConnection(db.CardConnection, path), qPrintable(db.lastError()));
        Recordset keywords;
        QVERIFY(db.OpenRecordset(keywords, db.CardConnection, QStringLiteral("SELECT DISTINCT * FROM tblKeywords WHERE CardID=41")));
        QStringList inOrder;
        for (bool more = keywords.MoveFirst(); more; more = keywords.MoveNext())
            inOrder << keywords.Field(QStringLiteral("Keyword")).toString();
        QCOMPARE(inOrder, deck[40].keywords);

        QVERIFY(db.OpenRecordset(db.CardRecordset, db.CardConnection, QStringLiteral("SELECT * FROM tblCards")));
        QVERIFY(db.CardRecordset.Filter(QStringLiteral("ID=41")));
        QCOMPARE(db.CardRecordset.Field(QStringLiteral("PictureData")).toByteArray(), deck[40].picture);
        QCOMPARE(db.CardRecordset.Field(QStringLiteral("reversedmeaning")).toString(), deck[40].reversed);
        // Hidden files are listed too, so no temporary or side file may remain. The database must
        // also be readable by other users.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("learn.dll")});
        QVERIFY(QFileInfo(path).permissions().testFlag(QFileDevice::ReadOther));
    }

    // A failed build keeps the database that was there and leaves no temporary file.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("learn.dll"));
        QVERIFY(card_fixture::writeDatabase(path, {card_fixture::validCard(1), card_fixture::validCard(2)}));
        const QByteArray before = readFile(path);

        auto twice = card_fixture::fullDeck();
        // A second card 5 in a full deck makes the build fail on the taken key, and the error must
        // name the card.
        twice.push_back(card_fixture::validCard(5)); // the key is taken
        QString error;
        QVERIFY(!carddb::writeCardDatabase(path, twice, &error));
        QVERIFY2(error.contains(QLatin1String("card 5")), qPrintable(error));
        // The old two-card file must be unchanged to the byte.
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("learn.dll")});

        // A path into a folder that does not exist also fails, with an error.
        QVERIFY(!carddb::writeCardDatabase(dir.filePath(QStringLiteral("no/such/folder/learn.dll")), twice, &error));
        QVERIFY(!error.isEmpty());
    }

    // Building the full deck over a two-card file must leave exactly CardCount rows, so the old
    // file is replaced, not added to.
    void newBuildReplacesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("learn.dll"));
        QVERIFY(card_fixture::writeDatabase(path, {card_fixture::validCard(1), card_fixture::validCard(2)}));
        QVERIFY(card_fixture::writeDatabase(path, card_fixture::fullDeck()));
        modDB db;
        QVERIFY(db.OpenConnection(db.CardConnection, path));
        QVERIFY(db.OpenRecordset(db.CardRecordset, db.CardConnection, QStringLiteral("SELECT * FROM tblCards")));
        QCOMPARE(db.CardRecordset.RecordCount(), carddb::CardCount);
    }
};

ORVANEL_TEST_MAIN(TestCardSources)
#include "test_card_sources.moc"
