/*
 * Wraps an exclusive QButtonGroup whose ids are the buttons' insertion indices, and follows
 * idToggled to keep the chosen id in m_chosen.
 */
#include "shell/option_group.h"

#include <QAbstractButton>
#include <QButtonGroup>

OptionGroup::OptionGroup(QObject* parent) : QObject(parent), m_group(new QButtonGroup(this))
{
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) {
            m_chosen = id;
            emit picked(id);
        } else if (m_chosen == id) {
            m_chosen = -1;
        }
    });
}

void OptionGroup::addOption(QAbstractButton* option) { m_group->addButton(option, int(m_group->buttons().size())); }

void OptionGroup::clear()
{
    // An exclusive group keeps one button checked, so it lets go of them for a moment.
    m_group->setExclusive(false);
    for (QAbstractButton* option : m_group->buttons())
        option->setChecked(false);
    m_group->setExclusive(true);
}

QAbstractButton* OptionGroup::focusOption() const { return m_group->button(m_chosen >= 0 ? m_chosen : 0); }
