// Card pictures shown from a record's field, decoded from memory, and temporary file names.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "card_fixture.h"
#include "courses/tarot/modImageDB.h"
#include "scoped_variable.h"
#include "test_main.h"

namespace {

QByteArray pngPicture()
{
    // The image is 20 by 40, so the "png" row can expect exactly that size back, distinct from the
    // jpeg fixture's 300 by 520.
    QImage image(20, 40, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before QImage::save can fill bytes; the PNG bytes come
    // back through the QByteArray the buffer wraps.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestPictureField : public QObject {
    Q_OBJECT
private slots:
    // Any failure leaves the target without a picture (even one shown before) and says false.
    void loadPicture_data()
    {
        // field is the variant stored in the PictureData column of the only record, fieldName is
        // the name asked for, moves steps the cursor off that record with "next" or "previous",
        // and an invalid shown size means no picture and a false result is expected.
        QTest::addColumn<QVariant>("field");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QSize>("shown"); // empty: none
        const QByteArray jpeg = card_fixture::jpegPicture(9, QSize(300, 520));
        QTest::newRow("jpeg") << QVariant(jpeg) << "PictureData" << "" << QSize(300, 520);
        QTest::newRow("field name in another case") << QVariant(jpeg) << "picturedata" << "" << QSize(300, 520);
        QTest::newRow("png") << QVariant(pngPicture()) << "PictureData" << "" << QSize(20, 40);
        QTest::newRow("no bytes") << QVariant(QByteArray()) << "PictureData" << "" << QSize();
        // A null QByteArray variant is kept apart from the empty array of the row above, and both
        // must fail.
        QTest::newRow("null field") << QVariant(QMetaType(QMetaType::QByteArray)) << "PictureData" << "" << QSize();
        QTest::newRow("not a picture") << QVariant(QByteArray("a picture of the moon")) << "PictureData" << "" << QSize();
        // The first 24 bytes of a real jpeg carry its header but no image data, so decoding must
        // fail rather than yield a partial picture.
        QTest::newRow("only the jpeg header") << QVariant(jpeg.left(24)) << "PictureData" << "" << QSize();
        // Unlike the lowercase name two rows up, which must still match, "Picture" names no column
        // at all.
        QTest::newRow("unknown field") << QVariant(jpeg) << "Picture" << "" << QSize();
        QTest::newRow("past the last record") << QVariant(jpeg) << "PictureData" << "next" << QSize();
        QTest::newRow("before the first record") << QVariant(jpeg) << "PictureData" << "previous" << QSize();
    }
    void loadPicture()
    {
        QFETCH(QVariant, field);
        QFETCH(QString, fieldName);
        QFETCH(QString, moves);
        QFETCH(QSize, shown);
        // With a single record, either move leaves no current record, which the last two rows
        // expect to fail.
        Recordset set({QStringLiteral("ID"), QStringLiteral("PictureData")}, {{QVariant(9), field}});
        if (moves == QLatin1String("next"))
            set.MoveNext();
        else if (moves == QLatin1String("previous"))
            set.MovePrevious();

        QLabel target;
        // The label starts with a picture, so the failing rows prove the call removes an earlier
        // pixmap instead of just leaving it.
        target.setPixmap(QPixmap::fromImage(QImage::fromData(pngPicture())));
        // The result must be true exactly when a picture is expected, and false for every failing
        // row.
        QCOMPARE(modImageDB::LoadPictureFromField(&target, set, fieldName), shown.isValid());
        QCOMPARE(target.pixmap().isNull(), !shown.isValid());
        if (shown.isValid())
            QCOMPARE(target.pixmap().size(), shown);
    }

    void pictureIsTheStoredOne()
    {
        const QByteArray jpeg = card_fixture::jpegPicture(17, QSize(30, 52));
        // Two records with different pictures let the test tell which one was read.
        Recordset set({QStringLiteral("PictureData")}, {{QVariant(card_fixture::jpegPicture(3))}, {QVariant(jpeg)}});
        // The cursor is moved to the second record, and the pixel at (15, 26), the middle of the
        // 30 by 52 picture, must match that record's jpeg and differ from the first's.
        set.MoveLast();
        const QImage picture = modImageDB::PictureFromField(set, QStringLiteral("PictureData"));
        QCOMPARE(picture.pixelColor(15, 26).rgb(), QImage::fromData(jpeg).pixelColor(15, 26).rgb());
        QVERIFY(picture.pixelColor(15, 26).rgb() != QImage::fromData(card_fixture::jpegPicture(3)).pixelColor(15, 26).rgb());
        // A null target fails even though the current record holds a good picture.
        QVERIFY(!modImageDB::LoadPictureFromField(nullptr, set, QStringLiteral("PictureData")));
    }

    // Loading works in memory: the temporary folder stays empty.
    void loadingLeavesNoTemporaryFile()
    {
        QTemporaryDir temp;
        // TMPDIR points at an empty folder during the loads, and the optional lets the override be
        // dropped by reset before the checks.
        std::optional<ScopedVariable> tmpdir(std::in_place, "TMPDIR", temp.path());
        // A good jpeg followed by three bytes that are no picture covers both the success and the
        // failure path.
        Recordset set({QStringLiteral("PictureData")}, {{QVariant(card_fixture::jpegPicture(1))}, {QVariant(QByteArray("bad"))}});
        QLabel target;
        const bool first = modImageDB::LoadPictureFromField(&target, set, QStringLiteral("PictureData"));
        set.MoveNext();
        const bool second = modImageDB::LoadPictureFromField(&target, set, QStringLiteral("PictureData"));
        tmpdir.reset();
        QVERIFY(first);
        QVERIFY(!second);
        // Hidden entries count too, so the folder must be wholly empty.
        QVERIFY(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void makeTempFileName_data()
    {
        // %1 is replaced by a real temporary folder, and the rows vary only how its end is
        // written.
        QTest::addColumn<QString>("reported"); // the folder as the platform reports it; %1 = a real folder
        QTest::addColumn<QString>("prefix");
        QTest::newRow("without a trailing separator") << "%1" << "TMP";
        QTest::newRow("with a trailing separator") << "%1/" << "TMP";
        QTest::newRow("in native form") << "%1\\" << "pic";
        QTest::newRow("empty prefix") << "%1" << "";
    }
    void makeTempFileName()
    {
        QFETCH(QString, reported);
        QFETCH(QString, prefix);
        QTemporaryDir temp;
        QString folder = reported.arg(temp.path());
#ifndef Q_OS_WIN
        // Outside Windows a backslash is an ordinary file-name character, so the native row is
        // reduced to the form without a separator.
        if (folder.endsWith(QLatin1Char('\\')))
            folder.chop(1); // only Windows writes folders with backslashes
#endif
        int asked = 0;
        // The lookup counts its calls, so the test can prove the folder is asked for once and then
        // kept.
        modImageDB images([&] {
            ++asked;
            return folder;
        });
        // Nothing is cached until the first name is made.
        QVERIFY(images.cachedTempFolder().isEmpty());
        const QString first = images.MakeTempFileName(prefix);
        const QString second = images.MakeTempFileName(prefix);
        // Whatever ending was reported, the cached folder is the path with a single trailing '/'.
        QCOMPARE(images.cachedTempFolder(), temp.path() + QLatin1Char('/'));
        QCOMPARE(asked, 1); // looked up once
        QVERIFY(first != second);
        // Each name must be an existing empty file directly in that folder, beginning with the
        // prefix and longer than it, so an empty prefix still gives distinct names.
        for (const QString& name : {first, second}) {
            const QFileInfo info(name);
            QVERIFY2(info.isFile(), qPrintable(name));
            QCOMPARE(info.size(), 0);
            QCOMPARE(info.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
            QVERIFY(info.fileName().startsWith(prefix));
            QVERIFY(info.fileName().size() > prefix.size());
        }
    }

    void noTempFileWhereNoneCanBeMade()
    {
        QTemporaryDir temp;
        // The folder lies two levels below one that exists, so no file can be created there.
        modImageDB images([&] { return temp.filePath(QStringLiteral("no/such/folder")); });
        QCOMPARE(images.MakeTempFileName(QStringLiteral("TMP")), QString());
        // The folder is still cached, with its trailing '/', even though no name could be made.
        QVERIFY(images.cachedTempFolder().endsWith(QLatin1String("no/such/folder/")));
    }
};

ORVANEL_TEST_MAIN(TestPictureField)
#include "test_picture_field.moc"
