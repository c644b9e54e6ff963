#pragma once
// Keeps a screen reader's picture of shown and hidden widgets true. Qt tells the accessibility
// bus of a widget shown or hidden by its "showing" state alone, so a reader that first met a
// widget while it was hidden (a page behind the one in front) goes on taking it for invisible
// after it is shown, and its review of the window skips it. This sends the "visible" state
// along with every show and hide, on the connection Qt's own bridge uses.
#include <QDBusMessage>
#include <QString>

class QObject;

namespace platform {

// Starts following shows and hides of every widget of the application; does nothing more
// while no screen reader listens.
void FollowShownWidgets(QObject* application);

// Tells a listening screen reader that the widget's description is now text. Qt's own notice
// carries no text, and readers speak the new description of the object under focus (a list's
// new entry, say) only from the notice.
void TellDescription(QObject* widget, const QString& text);

// The bus signal that tells the reader the accessible object at path is visible or not.
// appService is the bus name of the application's accessibility connection.
QDBusMessage VisibleStateSignal(const QString& path, bool visible, const QString& appService);
// The bus signal that tells the reader the description of the object at path is now text.
QDBusMessage DescriptionSignal(const QString& path, const QString& text, const QString& appService);

} // namespace platform
