#pragma once
// Small builders shared by the course windows and their pages: each sets the designed name
// (array element k of X is "X_k") and the caption, so a page's build code reads like its
// layout.
#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <initializer_list>

#include "shell/wrapped_label.h"

class QPlainTextEdit;

namespace course_widgets {

inline QString elementName(const char* array, int index)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

// The items of a list of whole numbers, first to last: "1", "2", ...
inline QStringList numberTexts(int first, int last)
{
    QStringList texts;
    texts.reserve(std::max(0, last - first + 1));
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

template <typename T>
T* make(const QString& name, const QString& caption, QWidget* parent)
{
    return named(new T(caption, parent), name);
}

// A label whose plain text wraps to the width it is given.
inline QLabel* makeText(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = make<WrappedLabel>(name, text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A text box that shows a text the user cannot change, with a scroll bar when it needs one.
QPlainTextEdit* makeReadOnlyBox(const QString& name, QWidget* parent);

// A push button of the course windows' usual width whose click runs slot (a member function
// of receiver, or a function object living as long as receiver).
template <typename Receiver, typename Slot>
QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent, Receiver* receiver, Slot slot)
{
    auto* button = make<QPushButton>(name, caption, parent);
    // Some room beside the caption, and never narrower than the usual width.
    button->setMinimumWidth(std::max(110, button->sizeHint().width() + 16));
    QObject::connect(button, &QPushButton::clicked, receiver, slot);
    return button;
}

// A box that shows one picture at a fixed size, centred; accessibleName says what it shows.
inline QLabel* makePicture(const QString& name, const QString& accessibleName, QWidget* parent, QSize size)
{
    auto* picture = named(new QLabel(parent), name);
    picture->setFixedSize(size);
    picture->setAccessibleName(accessibleName);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// A read-only rich-text box for what the course writes into it (a report, a course text). Like
// makeReadOnlyBox it takes the focus and a caret, so that the keyboard and screen readers read
// it line by line; Tab leaves it.
inline QTextEdit* makeRichText(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* box = named(new QTextEdit(parent), name);
    box->setAccessibleName(accessibleName);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    // After setReadOnly, which sets the mouse-only flags of a read-only box.
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return box;
}

// A row of buttons along the bottom of a page: the left ones at the left edge, the right ones
// at the right edge.
inline QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (QPushButton* button : left)
        row->addWidget(button);
    row->addStretch(1);
    for (QPushButton* button : right)
        row->addWidget(button);
    return row;
}

} // namespace course_widgets
