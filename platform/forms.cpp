/*
 * Keeps the loaded windows, their named factories, the main window's MDI area and a queue of
 * unloaded windows awaiting destruction, each in a function-local static. Forms::load lists a
 * window and then runs its Form_Load through FormsAccess. Forms::unload does the reverse: it
 * unlists the window, runs Form_Unload, unloads loaded windows nested inside it, hides its frame
 * and hands the frame to deferred deletion. While a nested event loop runs, frames wait in a queue
 * that a 10 ms timer drains once no such loop runs. releaseAll deletes everything directly at
 * shutdown.
 */
#include "platform/forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/event_loops.h"
#include "platform/twips.h"

namespace platform {

// Form's friend, which lets the Forms functions call its protected load and unload steps while
// they stay out of Form's public interface.
class FormsAccess {
public:
    static void runLoad(Form* f) { f->Form_Load(); }
    static void runUnload(Form* f) { f->Form_Unload(); }
};

namespace {
// A function-local static is created on first use, so it is ready whatever the order of static
// initialisation.
std::vector<Form*>& collection()
{
    static std::vector<Form*> forms;
    return forms;
}

std::map<QString, Forms::Factory>& factories()
{
    static std::map<QString, Forms::Factory> f;
    return f;
}

// A QPointer turns null when the MDI area is destroyed, so the checks of area() below then see no
// area.
QPointer<QMdiArea>& area()
{
    static QPointer<QMdiArea> a;
    return a;
}

// Unloaded windows whose destruction waits until no nested event loop runs: a message box or
// dialog running its loop, and the handler that opened it, may still hold them.
std::vector<QPointer<QWidget>>& awaiting()
{
    static std::vector<QPointer<QWidget>> frames;
    return frames;
}

// The timer is created on first need and owned by the application object; it ticks every 10 ms
// into destroyAwaitingWindows, which stops it once the queue can be handled. It is made again if
// the QPointer has gone null.
QTimer* reaper()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, &Forms::destroyAwaitingWindows);
    }
    return timer;
}

// With no nested loop running, or no application object to own the timer, the frame goes straight
// to deleteLater. Otherwise it is queued as a QPointer, so a frame destroyed meanwhile is skipped,
// and the timer starts.
void destroyWhenNoLoopRuns(QWidget* frame)
{
    if (!NestedLoopRunning() || !QCoreApplication::instance()) {
        frame->deleteLater();
        return;
    }
    awaiting().emplace_back(frame);
    reaper()->start();
}

// Walks parentWidget upward from the child's parent, so the child itself never counts; a null
// child gives false.
bool isInside(const QWidget* child, const QWidget* parent)
{
    for (const QWidget* w = child ? child->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w == parent)
            return true;
    return false;
}
} // namespace

Form::Form(QWidget* self, QString name) : m_self(self), m_name(std::move(name)) {}

// Unlists the window when it is destroyed by other paths than Forms::unload; erasing a window that
// is not listed does nothing.
Form::~Form()
{
    auto& forms = collection();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

// An adopted window's parent is its QMdiSubWindow, which is what moves and shows; any other window
// is its own frame.
QWidget* Form::frame() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(m_self->parentWidget()))
        return sub;
    return m_self;
}

void Form::setLeftTwips(double left)
{
    QWidget* f = frame();
    // Moves the frame rather than the inner widget, so an MDI child moves within the area; the
    // other coordinate is kept.
    f->move(twipsToPixels(left), f->y());
}

void Form::setTopTwips(double top)
{
    QWidget* f = frame();
    f->move(f->x(), twipsToPixels(top));
}

double Form::widthTwips() const { return pixelsToTwips(frame()->width()); }

// The isLoaded check keeps a close during or after an unload from running the unload steps a
// second time.
void Form::unloadOnClose()
{
    if (Forms::isLoaded(this))
        Forms::unload(this);
}

namespace Forms {

const std::vector<Form*>& loaded() { return collection(); }

Form* find(const QString& name)
{
    for (Form* f : collection())
        if (f->formName() == name)
            return f;
    return nullptr;
}

bool isLoaded(const Form* form)
{
    const auto& forms = collection();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// No duplicate check here: instance and instance<T> look the name up first. The window is listed
// before Form_Load runs, so find and isLoaded already see it from inside its load step.
void load(Form* form)
{
    collection().push_back(form);
    FormsAccess::runLoad(form);
}

void unload(Form* form)
{
    if (!form || !isLoaded(form))
        return;
    // Leave the collection first, so that a nested unload of the same window does nothing.
    auto& forms = collection();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
    FormsAccess::runUnload(form);

    // Windows shown inside this one (MDI children) go with it, each with its own unload step.
    const std::vector<Form*> snapshot = collection();
    for (Form* other : snapshot)
        if (isLoaded(other) && isInside(other->widget(), form->widget()))
            unload(other);

    QWidget* frame = form->frame();
    // A frame other than the widget means an MDI subwindow; if it is the active one, the area's
    // activation is cleared before it hides.
    if (area() && frame != form->widget() && frame == area()->activeSubWindow())
        area()->setActiveSubWindow(nullptr);
    frame->hide();
    destroyWhenNoLoopRuns(frame);
}

void unload(const QString& name) { unload(find(name)); }

// Does nothing while a nested loop runs, so the timer keeps ticking. Otherwise it stops the timer
// and empties the queue in one swap, skipping frames already destroyed.
void destroyAwaitingWindows()
{
    if (NestedLoopRunning())
        return;
    reaper()->stop();
    // deleteLater from the main loop's level: the windows go when control returns to it.
    for (const QPointer<QWidget>& frame : std::exchange(awaiting(), {}))
        if (frame)
            frame->deleteLater();
}

// Frames are gathered as QPointers before any delete, since deleting one frame also deletes frames
// nested in it and their pointers then read null. Deleting null does nothing. Last, posted
// DeferredDelete events run, destroying frames that earlier deleteLater calls scheduled.
void releaseAll()
{
    if (!awaiting().empty())
        reaper()->stop();
    std::vector<QPointer<QWidget>> frames = std::exchange(awaiting(), {});
    for (Form* form : std::exchange(collection(), {}))
        frames.emplace_back(form->frame());
    // A window held inside another one goes with it; its pointer is then empty.
    for (const QPointer<QWidget>& frame : frames)
        delete frame.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drops entries whose frame is already destroyed, so the count is of windows still alive.
std::size_t awaitingDestruction()
{
    auto& frames = awaiting();
    frames.erase(std::remove(frames.begin(), frames.end(), nullptr), frames.end());
    return frames.size();
}

void registerFactory(const QString& name, Factory factory) { factories()[name] = std::move(factory); }

bool hasFactory(const QString& name) { return factories().count(name) > 0; }

// A loaded window of that name is returned as it is; otherwise the factory's window is made and
// loaded. An unknown name gives null.
Form* instance(const QString& name)
{
    if (Form* existing = find(name))
        return existing;
    auto it = factories().find(name);
    if (it == factories().end())
        return nullptr;
    Form* created = it->second();
    load(created);
    return created;
}

void setMdiArea(QMdiArea* a) { area() = a; }

QMdiArea* mdiArea() { return area(); }

// A widget already inside a QMdiSubWindow is skipped, so repeated calls add one frame only.
// WA_DeleteOnClose is off, so closing the frame leaves it alive and unload's deferred destruction
// does the deleting.
void adoptMdiChild(Form* form)
{
    if (!form || !area())
        return;
    QWidget* w = form->widget();
    if (qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return;
    QMdiSubWindow* sub = area()->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // The frame is no stop of its own: Tab runs through the window's controls only.
    sub->setFocusPolicy(Qt::NoFocus);
    sub->setWindowIcon(w->windowIcon());
    sub->resize(sub->sizeHint());
}

// The frame is shown before the widget, then activated in the area; without an MDI area the window
// shows on its own.
void showMdiChild(Form* form)
{
    if (!form)
        return;
    adoptMdiChild(form);
    QWidget* w = form->widget();
    form->frame()->show();
    w->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        area()->setActiveSubWindow(sub);
}

} // namespace Forms
} // namespace platform
