// Checks the embedded rune stone pictures: all present as PNG at 113 x 151, transparent around the
// stone, each glyph really drawn.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "test_main.h"

// Q_INIT_RESOURCE has to stand outside any namespace.
static void initRuneResources()
{
    // Q_INIT_RESOURCE(runes) registers the resource bundle named runes. Every path under
    // ":/runes/" read below resolves only after this call has run.
    Q_INIT_RESOURCE(runes);
}

namespace {

// Every stone picture must have exactly this pixel size. pictureIsEmbedded checks it twice: once
// in the header the reader sees, and once in the decoded image.
const QSize kStoneSize(113, 151);
// The blank stone is kept out of glyphKeys so that the glyph tests never compare it with itself.
// It acts as the reference: it must carry no near-white pixels on the stone, and its white count
// is the baseline that glyphIsDrawn measures each glyph against.
const QString kBlank = QStringLiteral("25 Blank");

// Each key is both a row name and the exact resource name under ":/runes/". The list index is the
// key's number minus one, so "04 Ansuz" is index 3.
QStringList glyphKeys()
{
    return {QStringLiteral("01 Fehu"),    QStringLiteral("02 Uruz"),    QStringLiteral("03 Thurisaz"),
            QStringLiteral("04 Ansuz"),   QStringLiteral("05 Raidho"),  QStringLiteral("06 Kenaz"),
            QStringLiteral("07 Gebo"),    QStringLiteral("08 Wunjo"),   QStringLiteral("09 Hagalaz"),
            QStringLiteral("10 Nauthiz"), QStringLiteral("11 Isa"),     QStringLiteral("12 Jera"),
            QStringLiteral("13 Eihwaz"),  QStringLiteral("14 Perthro"), QStringLiteral("15 Algiz"),
            QStringLiteral("16 Sowilo"),  QStringLiteral("17 Tiwaz"),   QStringLiteral("18 Berkano"),
            QStringLiteral("19 Ehwaz"),   QStringLiteral("20 Mannaz"),  QStringLiteral("21 Laguz"),
            QStringLiteral("22 Ingwaz"),  QStringLiteral("23 Dagaz"),   QStringLiteral("24 Othala")};
}

// The key is used verbatim, space included and with no extension, e.g. "01 Fehu" becomes
// ":/runes/01 Fehu".
QString resourcePath(const QString& key)
{
    return QStringLiteral(":/runes/") + key;
}

// Format_RGB32 forces every pixel opaque, so the pixel checks and the image comparison in
// glyphsDiffer see colour only, with the transparent margin counted by whatever colour it stores.
// A missing resource gives a null image, which every caller tests before use.
QImage loadStone(const QString& key)
{
    return QImage(resourcePath(key)).convertToFormat(QImage::Format_RGB32);
}

// Near-white pixels inside a central ellipse, which always lies on the stone whatever its outline.
int whitishPixelsOnStone(const QImage& image)
{
    // The radii are 42% of each side, so the ellipse spans 84% of the width and height. For 113 x
    // 151 that is about 47.5 by 63.4 pixels around the centre (56.5, 75.5).
    const double rx = image.width() * 0.42;
    const double ry = image.height() * 0.42;
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The test uses pixel centres (x + 0.5) and divides by the radii, so the ellipse
            // becomes the unit circle. Example: pixel (0, 75) gives dx = (0.5 - 56.5) / 47.46 ≈
            // -1.18, so dx² > 1 and the pixel is skipped.
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1.0)
                continue;
            const QRgb p = image.pixel(x, y);
            // A pixel counts as near-white only if all three channels are at least 225.
            if (qRed(p) >= 225 && qGreen(p) >= 225 && qBlue(p) >= 225)
                ++count;
        }
    }
    return count;
}

// Share of the picture covered by clearly blue pixels.
double blueShare(const QImage& image)
{
    // The count runs over the whole picture, margin included, not just the ellipse.
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as blue when its blue channel exceeds its red channel by more than
            // 30; green is not looked at.
            if (qBlue(p) > qRed(p) + 30)
                ++blue;
        }
    }
    // The result is a share between 0 and 1. For a 113 x 151 picture the denominator is 17063
    // pixels.
    return double(blue) / (image.width() * image.height());
}

} // namespace

class RunePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs before any test function, so the resources are registered before the first
    // ":/runes/" read.
    void initTestCase() { initRuneResources(); }

    // There is one row per stone: the 24 glyphs plus the blank. Each row is named by its key, so a
    // failure names the picture.
    void pictureIsEmbedded_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : glyphKeys())
            QTest::newRow(qPrintable(key)) << key;
        QTest::newRow(qPrintable(kBlank)) << kBlank;
    }

    void pictureIsEmbedded()
    {
        QFETCH(QString, key);
        // The reader reports format and size from the file header, so a wrong format or size fails
        // before the full decode.
        QImageReader reader(resourcePath(key));
        QVERIFY2(QFile::exists(resourcePath(key)), qPrintable(key));
        // The keys have no file extension, so this proves the content itself is PNG.
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), kStoneSize);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), kStoneSize);

        // The window's background shows around the stone (light or dark palette alike), the
        // stone itself is opaque.
        QVERIFY(image.hasAlphaChannel());
        // These are the last column and row indices. For 113 x 151 the four corners are (0,0),
        // (112,0), (0,150) and (112,150).
        const int w = image.width() - 1;
        const int h = image.height() - 1;
        // Each corner must be fully transparent. The failure message names the key and the corner.
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QVERIFY2(qAlpha(image.pixel(corner)) == 0, qPrintable(QStringLiteral("%1 at %2,%3").arg(key).arg(corner.x()).arg(corner.y())));
        // The centre (56, 75) and the point a quarter down (56, 37) must both be fully opaque. The
        // second point checks the upper part of the stone.
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 4)), 255);
    }

    void blankStoneFillsTheFrame()
    {
        const QImage blank = loadStone(kBlank);
        QVERIFY(!blank.isNull());
        // A light-blue stone covering most of the picture; no white glyph on it.
        QVERIFY2(blueShare(blank) > 0.65, qPrintable(QString::number(blueShare(blank))));
        QCOMPARE(whitishPixelsOnStone(blank), 0);
    }

    // Only the 24 glyphs get rows here; the blank is the reference they are measured against.
    void glyphIsDrawn_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : glyphKeys())
            QTest::newRow(qPrintable(key)) << key;
    }

    void glyphIsDrawn()
    {
        QFETCH(QString, key);
        const QImage stone = loadStone(key);
        const QImage blank = loadStone(kBlank);
        QVERIFY(!stone.isNull() && !blank.isNull());
        // The white count is taken inside the same ellipse for both pictures, so the difference is
        // whitening added by the glyph.
        const int white = whitishPixelsOnStone(stone);
        const int blankWhite = whitishPixelsOnStone(blank);
        // Even Isa, the single stave, whitens several hundred pixels.
        QVERIFY2(white >= blankWhite + 400,
                 qPrintable(QStringLiteral("%1 white pixels, blank has %2").arg(white).arg(blankWhite)));
        // This threshold is lower than the blank's 0.65 because the white glyph pixels are not
        // blue.
        QVERIFY2(blueShare(stone) > 0.45, qPrintable(key));
    }

    void glyphsDiffer_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : glyphKeys())
            QTest::newRow(qPrintable(key)) << key;
    }

    // Each glyph is compared with all 23 others, loading each one fresh, so every pair is checked
    // once from each side. QImage inequality here means a differing size, format or any pixel.
    void glyphsDiffer()
    {
        QFETCH(QString, key);
        const QImage stone = loadStone(key);
        QVERIFY(!stone.isNull());
        for (const QString& other : glyphKeys()) {
            if (other == key)
                continue;
            QVERIFY2(stone != loadStone(other), qPrintable(key + QStringLiteral(" equals ") + other));
        }
    }
};

// The .moc file included after this line supplies the meta-object that Q_OBJECT needs for a class
// declared in a .cpp file. QtTest finds the private slots through it.
ORVANEL_TEST_MAIN(RunePicturesTest)

#include "test_rune_pictures.moc"
