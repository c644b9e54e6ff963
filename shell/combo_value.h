#pragma once
// Drop-down lists that a screen reader hears with their caption and value. On Linux Qt names a
// list by its current entry alone ("12 combo box"), whatever its accessible name, so a reader
// cannot tell which list it is. A value list is heard as "caption: entry" ("Goal start month:
// December"); each change of entry reaches the reader as a change of that name.
#include <QString>

class QComboBox;

namespace combo_value {

void announce(QComboBox* list, const QString& caption);

} // namespace combo_value
