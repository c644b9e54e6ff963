/*
 * Lays out the main window as one column of bands: a clickable banner with a link line, a row of
 * course buttons, a start page of captions, a course area that takes the start page's place, and a
 * bottom band with an offer link and the exit button. The constructor builds the bands in that
 * order, then the menus, then the pictures, and hands the course area to platform::Forms and the
 * start-page swap to start_page. Form_Load later positions the centred pieces against the screen
 * width in twips. openCourse unloads the course windows, records the course and hides the start
 * page; setStartPageVisible swaps the two areas back and puts the focus on that course's button.
 */
#include "shell/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/screen.h"
#include "platform/twips.h"
#include "shell/frmAbout.h"
#include "shell/child_window.h"
#include "shell/frmExitScreen.h"
#include "shell/frmStartup.h"
#include "shell/link_label.h"
#include "shell/shell_resources.h"
#include "shell/shutdown.h"
#include "shell/start_page.h"
#include "shell/web_pages.h"

namespace {
// The banner picture's height; the link line sits 4 pixels below it, inside the taller band.
constexpr int BannerHeight = 90;
constexpr int BannerBandHeight = 116;
constexpr int ButtonBandHeight = 54;
constexpr int BottomBandHeight = 46;
// Pixels between start-page captions; the gap is doubled after caption 2, the heading above the
// course captions.
constexpr int CaptionGap = 14;

const QString WelcomeParagraph = QStringLiteral(
    "Welcome to the first edition of the Orvanel! Here is your chance to make use of our free resources and "
    "improve your knowledge of Astrology, Numerology, Tarot and Runes. Learn from the basics and understand "
    "your personality better than ever before.");
const QString FullBrandOffer = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software "
    "fully branded for your website. Click here for more details.");

// One start-page caption's text, colour and point size.
struct CaptionStyle {
    QString text;
    QColor colour;
    double points;
};

// Captions of the start page by index; 3..6 open the courses (astrology, numerology, tarot, runes).
const std::array<CaptionStyle, 7>& captionStyles()
{
    // Built once, on the first call; indices 0 to 6 are the caption indices used by lblCaption.
    static const std::array<CaptionStyle, 7> styles = {{
        {QStringLiteral("Welcome to Orvanel"), QColor(0, 255, 255), 12},
        {WelcomeParagraph, QColor(255, 0, 0), 8.25},
        {QStringLiteral("Orvanel includes the following programs"), QColor(0, 255, 255), 12},
        {QStringLiteral("Learn Astrology"), QColor(255, 255, 0), 12},
        {QStringLiteral("Learn Numerology"), QColor(255, 0, 255), 12},
        {QStringLiteral("Learn Tarot"), QColor(0, 255, 0), 12},
        {QStringLiteral("Learn Runes"), QColor(0, 255, 255), 12},
    }};
    return styles;
}

// Top to bottom on the start page, as the buttons run left to right.
constexpr std::array<int, 7> CaptionOrder = {0, 1, 2, 3, 5, 4, 6};
// Left to right in the button band: astrology, tarot, numerology, runes.
constexpr std::array<int, 4> ButtonOrder = {0, 2, 1, 3};
// Indexed by course index, not by button slot; showPictures maps a slot through ButtonOrder first,
// so slot 1 gets index 2, the tarot picture.
constexpr std::array<const char*, 4> ButtonPictures = {"astrology", "numerology", "tarot", "runes"};
constexpr std::array<const char*, 4> ButtonCaptions = {"Learn Astrology", "Learn Numerology", "Learn Tarot",
                                                       "Learn Runes"};

// Bold and fractional point sizes; the style hint lets a sans serif face stand in where the named
// family is missing.
QFont verdana(double points, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The banner's band: the picture sits in the middle and each of its edges runs on to the
// side of the band, so the banner spans any window width without a seam.
class BannerBand : public QWidget {
    Q_OBJECT
public:
    // The whole band shows the hand, because the picture label passes mouse events through to it.
    explicit BannerBand(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }
    // Samples the label's pixmap once, so it must be called after the pixmap is set; a later
    // pixmap change is not picked up.
    void setPicture(QLabel* picture)
    {
        m_picture = picture;
        const QImage banner = picture->pixmap().toImage();
        m_leftEdge = edgeColumn(banner, 0);
        // The right sample starts EdgeSample columns from the right: for a picture 900 wide,
        // columns 892 to 899.
        m_rightEdge = edgeColumn(banner, banner.width() - EdgeSample);
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release outside the band does not count, so dragging off after pressing cancels the
        // click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        // Before setPicture, or for a picture narrower than EdgeSample, only black is painted.
        if (!m_picture || m_leftEdge.isNull())
            return;
        // Uses the label's current geometry, so the edge strips follow Form_Load's move. For a
        // band 1200 wide and a 900-wide picture at x 150: the left strip covers 0 to 149, and the
        // right strip starts at 1050 and is 150 wide.
        const QRect at = m_picture->geometry();
        const int h = m_leftEdge.height();
        painter.drawImage(QRect(0, at.y(), at.x(), h), m_leftEdge);
        painter.drawImage(QRect(at.right() + 1, at.y(), width() - at.right() - 1, h), m_rightEdge);
    }

private:
    static constexpr int EdgeSample = 8;

    // HSL lightness, twice over (the sum of the strongest and the weakest channel).
    static int lightness2(QRgb c)
    {
        // Only compared, never shown, so the sum needs no halving.
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        return std::max({r, g, b}) + std::min({r, g, b});
    }

    // One pixel per row: the darkest of the edge's first columns, so stars leave no streak.
    static QImage edgeColumn(const QImage& picture, int fromX)
    {
        // A null column is what paintEvent tests to skip the edges.
        if (picture.width() < EdgeSample)
            return {};
        // After the conversion, each scan line is an array of 32-bit QRgb values, which the cast
        // below relies on, whatever format the pixmap had.
        const QImage banner = picture.convertToFormat(QImage::Format_RGB32);
        QImage column(1, banner.height(), QImage::Format_RGB32);
        for (int y = 0; y < banner.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(banner.constScanLine(y));
            // The strict comparison keeps the leftmost pixel when pixels tie.
            QRgb darkest = row[fromX];
            for (int x = fromX; x < fromX + EdgeSample; ++x)
                if (lightness2(row[x]) < lightness2(darkest))
                    darkest = row[x];
            column.setPixel(0, y, darkest);
        }
        return column;
    }

    // Not owned here; the label is a child of the band.
    QLabel* m_picture = nullptr;
    QImage m_leftEdge;
    QImage m_rightEdge;
};

// A label's text colour, set in its palette: a style sheet would do the same at the cost of
// the style sheet engine, which nothing else in the window needs.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// A fixed-height strip of solid colour; auto fill is needed for a plain QWidget to paint its
// palette's Window colour.
QWidget* band(QWidget* parent, const char* name, const QColor& colour, int height)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setFixedHeight(height);
    return w;
}

// Left edge (pixels) that centres a widget of the given width on the screen, from twips.
int centredLeft(int widthPixels)
{
    // For example, a screen 19200 twips wide and a widget of 6000 twips give (19200 - 6000) / 2 =
    // 6600 twips, which is then converted back to pixels. This centres on the screen, not on the
    // widget's parent.
    return platform::twipsToPixels((platform::ScreenWidthTwips() - platform::pixelsToTwips(widthPixels)) / 2.0);
}
} // namespace

frmMDI::frmMDI() : platform::Form(this, QString::fromLatin1(FormName))
{
    setObjectName(QLatin1String(FormName));
    setWindowTitle(QStringLiteral("Orvanel v1.20"));

    // No margins and no spacing, so the bands touch.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildBanner(central);
    buildButtonBand(central);
    buildStartPage(central);
    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(0x20, 0x24, 0x3a));
    // On a small screen a course window may not fit below the bands; it can then be scrolled.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The start page and the course area both stretch, but only one of them is visible at a time.
    mdiArea->hide();
    buildBottomBand(central);
    // The order of these calls is the top-to-bottom order of the bands.
    column->addWidget(Picture6);
    column->addWidget(Picture1);
    column->addWidget(picMain, 1);
    column->addWidget(mdiArea, 1);
    column->addWidget(PicCoBrand);
    setCentralWidget(central);
    buildMenus();
    showPictures();
    platform::Forms::setMdiArea(mdiArea);
    // start_page is given the swap between the start page and the course area as a callback.
    start_page::Install(this, [this](bool visible) { setStartPageVisible(visible); });

    const QScreen* screen = this->screen();
    // Falls back to 1024 by 768 when the window has no screen.
    resize(screen ? screen->availableGeometry().size() : QSize(1024, 768));
}

void frmMDI::buildBanner(QWidget* parent)
{
    auto* bannerBand = new BannerBand(parent);
    bannerBand->setObjectName(QStringLiteral("Picture6"));
    bannerBand->setFixedHeight(BannerBandHeight);
    Picture6 = bannerBand;
    // Placed by hand, outside any layout; Form_Load centres it.
    bannerPicture = new QLabel(Picture6);
    bannerPicture->setObjectName(QStringLiteral("Picture6Image"));
    bannerPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    bannerPicture->setGeometry(0, 0, 900, BannerHeight);
    connect(bannerBand, &BannerBand::clicked, this, &frmMDI::Picture6_Click);

    lblVelmoraBanner = new LinkLabel(
        QStringLiteral("Join Velmora, the free discussion forum on astrology, numerology, tarot and runes - "
                       "visit our web site today!"),
        Picture6);
    lblVelmoraBanner->setObjectName(QStringLiteral("lblVelmoraBanner"));
    lblVelmoraBanner->setFont(verdana(8.25, true));
    setTextColour(lblVelmoraBanner, QColor(255, 215, 120));
    // makeLink adds the underline to the current font, so it must come after setFont; a later
    // setFont would drop the underline.
    lblVelmoraBanner->makeLink();
    // The size is taken after makeLink, so it includes the focus-frame margins.
    lblVelmoraBanner->adjustSize();
    lblVelmoraBanner->move(0, BannerHeight + 4);
    connect(lblVelmoraBanner, &LinkLabel::clicked, this, &modHelp::GoToHomePage);
}

void frmMDI::buildButtonBand(QWidget* parent)
{
    Picture1 = band(parent, "Picture1", QColor(0x1b, 0x1f, 0x3a), ButtonBandHeight);
    picButtonContainer = new QWidget(Picture1);
    picButtonContainer->setObjectName(QStringLiteral("picButtonContainer"));
    auto* row = new QHBoxLayout(picButtonContainer);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    // The slot is the left-to-right position and the index is the course. Slot 1 gives index 2: a
    // button named cmdSelectOption_2 with the caption Learn Tarot, and a picture named Picture3.
    for (int slot = 0; slot < 4; ++slot) {
        const int index = ButtonOrder[slot];
        auto* picture = new QLabel(picButtonContainer);
        picture->setObjectName(QStringLiteral("Picture%1").arg(slot + 2));
        picture->setFixedSize(32, 32);
        buttonPictures[static_cast<std::size_t>(slot)] = picture;
        auto* button = new QPushButton(QLatin1String(ButtonCaptions[index]), picButtonContainer);
        button->setObjectName(QStringLiteral("cmdSelectOption_%1").arg(index));
        button->setFont(verdana(8.25, true));
        button->setMinimumSize(150, 32);
        button->setCursor(Qt::PointingHandCursor);
        cmdSelectOption[index] = button;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdSelectOption_Click(index); });
        // 14 extra pixels between picture-and-button pairs, on top of the row's 8-pixel spacing.
        if (slot > 0)
            row->addSpacing(14);
        row->addWidget(picture);
        row->addWidget(button);
    }
    // The container is outside any layout, so it is sized to its row and centred vertically here;
    // Form_Load sets its left edge.
    picButtonContainer->adjustSize();
    picButtonContainer->move(0, (ButtonBandHeight - picButtonContainer->height()) / 2);
}

void frmMDI::buildStartPage(QWidget* parent)
{
    picMain = new QWidget(parent);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setAutoFillBackground(true);
    QPalette p = picMain->palette();
    p.setColor(QPalette::Window, Qt::black);
    picMain->setPalette(p);
    // Tracking gives picMain moves without a button held, and the filter turns them into
    // picMain_MouseMove. Captions accept their own moves, so the underlines clear only when the
    // pointer is over bare start page.
    picMain->setMouseTracking(true);
    picMain->installEventFilter(this);

    // Each caption goes at top, which then grows by that caption's height plus the gap. With
    // caption 0 at 28 and h pixels high, caption 1 goes at 28 + h + 14.
    int top = 28;
    for (int index : CaptionOrder) {
        const CaptionStyle& style = captionStyles()[index];
        auto* caption = new LinkLabel(style.text, picMain);
        caption->setObjectName(QStringLiteral("lblCaption_%1").arg(index));
        caption->setFont(verdana(style.points, true));
        setTextColour(caption, style.colour);
        caption->setTextFormat(Qt::PlainText);
        // The paragraph wraps at a fixed 620 pixels and gets exactly the height its text needs at
        // that width.
        if (index == 1) {
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            caption->setFixedWidth(620);
            caption->setFixedHeight(caption->heightForWidth(620));
        } else {
            caption->adjustSize();
        }
        // The course captions get the hand but are not made links: they have no underline until
        // hovered and no Tab focus.
        if (index >= 3)
            caption->setCursor(Qt::PointingHandCursor);
        caption->move(0, top);
        top += caption->height() + (index == 2 ? CaptionGap * 2 : CaptionGap);
        lblCaption[index] = caption;
        // Every caption is connected, including 0 to 2; the handlers ignore those indices except
        // for closing course windows.
        connect(caption, &LinkLabel::clicked, this, [this, index] { lblCaption_Click(index); });
        connect(caption, &LinkLabel::mouseMoved, this, [this, index] { lblCaption_MouseMove(index); });
    }
}

void frmMDI::buildBottomBand(QWidget* parent)
{
    PicCoBrand = band(parent, "PicCoBrand", QColor(0x1b, 0x1f, 0x3a), BottomBandHeight);
    Label7 = new LinkLabel(FullBrandOffer, PicCoBrand);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(verdana(8.25, false));
    setTextColour(Label7, QColor(170, 220, 255));
    Label7->setWordWrap(true);
    Label7->makeLink();
    // A fixed box with a 3-pixel inset at the top and bottom; word wrap breaks the offer into
    // lines inside it.
    Label7->setGeometry(10, 3, 640, BottomBandHeight - 6);
    connect(Label7, &LinkLabel::clicked, this, &modHelp::GoToFullyBranded);

    cmdMdiExit = new QPushButton(QStringLiteral("&Exit"), PicCoBrand);
    cmdMdiExit->setObjectName(QStringLiteral("cmdMdiExit"));
    cmdMdiExit->setFont(verdana(8.25, true));
    cmdMdiExit->resize(96, 30);
    // Centred vertically: (46 - 30) / 2 = 8. Form_Load sets its left edge.
    cmdMdiExit->move(0, (BottomBandHeight - 30) / 2);
    connect(cmdMdiExit, &QPushButton::clicked, this, &frmMDI::cmdMdiExit_Click);
}

void frmMDI::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &frmMDI::mnuExit_Click);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    // Names the action and connects it; the slot is a template parameter, so both free functions
    // and members fit.
    auto add = [&](const char* name, const char* caption, auto slot) {
        QAction* action = help->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
    };
    add("mnuOnline", "&Online Help", &modHelp::GoToOnlineHelp);
    add("mnuVisit", "&Visit Us Online", &modHelp::GoToHomePage);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    add("mnuUpdate", "Check for Software &Update", &modHelp::GoToDownload);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    QAction* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &frmMDI::mnuAbout_Click);
}

// The menu bar's font plus the three combinations this file passes to verdana.
QList<QFont> frmMDI::Fonts()
{
    return {QApplication::font("QMenuBar"), verdana(8.25, true), verdana(12, true), verdana(8.25, false)};
}

// The banner, then the button pictures in course-index order: the same names showPictures asks
// ShellPicture for.
QStringList frmMDI::PictureNames()
{
    QStringList names{QStringLiteral("banner")};
    for (const char* name : ButtonPictures)
        names << QLatin1String(name);
    return names;
}

// The pictures come last: start-up decodes them on a worker thread while the rest is built.
void frmMDI::showPictures()
{
    // The pixmap must be set before setPicture samples it.
    bannerPicture->setPixmap(ShellPicture(QStringLiteral("banner")));
    static_cast<BannerBand*>(Picture6)->setPicture(bannerPicture);
    // Each slot is mapped through ButtonOrder, so every picture matches the course of its button.
    for (std::size_t slot = 0; slot < buttonPictures.size(); ++slot)
        buttonPictures[slot]->setPixmap(ShellPicture(QLatin1String(ButtonPictures[static_cast<std::size_t>(ButtonOrder[slot])])));
}

void frmMDI::Form_Load()
{
    // Centre the banner text, the course buttons and the captions on the screen; the exit
    // button keeps 120 twips from the right edge.
    lblVelmoraBanner->move(centredLeft(lblVelmoraBanner->width()), lblVelmoraBanner->y());
    picButtonContainer->move(centredLeft(picButtonContainer->width()), picButtonContainer->y());
    for (LinkLabel* caption : lblCaption)
        caption->move(centredLeft(caption->width()), caption->y());
    // The screen width less the button's width and 120 twips, converted to pixels.
    const double exitLeft = platform::ScreenWidthTwips() - (platform::pixelsToTwips(cmdMdiExit->width()) + 120);
    cmdMdiExit->move(platform::twipsToPixels(exitLeft), cmdMdiExit->y());
    // The banner picture sits in the middle of its band.
    bannerPicture->move(centredLeft(bannerPicture->width()), 0);
    // The window opens on the first course button, so Return starts no web page from the
    // banner link and Space starts a course.
    cmdSelectOption[ButtonOrder[0]]->setFocus(Qt::OtherFocusReason);
}

void frmMDI::Form_Unload()
{
    // During the shutdown the exit screen has done its work (or is being unloaded itself).
    if (!modHelp::ShutdownInProgress()) {
        frmExitScreen* exitScreen = platform::Forms::instance<frmExitScreen>();
        exitScreen->show();
        exitScreen->activateWindow();
    }
    // Hides the start-up form only if one exists.
    if (frmStartup* startup = platform::Forms::find<frmStartup>())
        startup->hide();
    platform::Forms::setMdiArea(nullptr);
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar runs the same unload path as the Exit button.
    unloadOnClose();
    event->accept();
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event)
{
    // The base result is returned, so the move is still delivered to picMain.
    if (watched == picMain && event->type() == QEvent::MouseMove)
        picMain_MouseMove();
    return QMainWindow::eventFilter(watched, event);
}

void frmMDI::setStartPageVisible(bool visible)
{
    picMain->setVisible(visible);
    // Back from a course, the focus goes to that course's launcher before the course area
    // hides, so it never passes to the banner link, where Return would open a web page. A box
    // or window in front keeps its focus.
    const QWidget* focused = QApplication::focusWidget();
    // The focus moves only if nothing has it or it lies in this window.
    if (visible && (!focused || focused->window() == this))
        cmdSelectOption[static_cast<std::size_t>(m_lastCourse)]->setFocus(Qt::OtherFocusReason);
    mdiArea->setVisible(!visible);
}

void frmMDI::closeCourseWindows()
{
    // The runes meaning test window is not in CourseWindows, so it is unloaded on its own.
    for (const char* name : CourseWindows)
        platform::Forms::unload(QString::fromLatin1(name));
    platform::Forms::unload(QString::fromLatin1(RunesMeaningTestWindow));
}

void frmMDI::openCourse(int index)
{
    // index is a course index 0 to 3, from a button or from a caption index less 3.
    const QString name = QString::fromLatin1(CourseWindows[static_cast<std::size_t>(index)]);
    // A course that is not part of this build has no window to open.
    if (!platform::Forms::hasFactory(name))
        return;
    closeCourseWindows();
    // Recorded for setStartPageVisible, which gives this button the focus on the way back.
    m_lastCourse = index;
    setStartPageVisible(false);
    // The course window's load step places it; it is shown where it placed itself, unless
    // it hid itself there.
    platform::Form* course = platform::Forms::instance(name);
    // A ChildWindow that hid itself while loading stays unshown, although the start page is
    // already hidden.
    if (const auto* child = dynamic_cast<const ChildWindow*>(course); child && !child->showsAfterLoad())
        return;
    platform::Forms::showMdiChild(course);
}

void frmMDI::cmdSelectOption_Click(int index) { openCourse(index); }

void frmMDI::lblCaption_Click(int index)
{
    // Runs for every caption; for captions 3 to 6, openCourse closes the windows again.
    closeCourseWindows();
    // Caption 3 opens course 0 and caption 6 opens course 3, matching the button captions.
    if (index >= 3)
        openCourse(index - 3);
}

void frmMDI::lblCaption_MouseMove(int index)
{
    // Only the course captions underline, and they stay underlined until picMain_MouseMove clears
    // them.
    if (index >= 3)
        lblCaption[static_cast<std::size_t>(index)]->setUnderline(true);
}

void frmMDI::picMain_MouseMove()
{
    // Clears every caption, including 0 to 2, which are never underlined.
    for (LinkLabel* caption : lblCaption)
        caption->setUnderline(false);
}

// Unloading the window runs Form_Unload, as the menu's Exit does.
void frmMDI::cmdMdiExit_Click() { platform::Forms::unload(this); }

void frmMDI::mnuExit_Click() { platform::Forms::unload(this); }

void frmMDI::mnuAbout_Click() { frmAbout::ShowModal(this); }

// The same home page as the banner's link line.
void frmMDI::Picture6_Click() { modHelp::GoToHomePage(); }

#include "main_window.moc"
