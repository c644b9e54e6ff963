#include "test_main.h"

#include <QStandardPaths>

#include "platform/modules.h"

namespace orvanel_test {

void prepareProcess()
{
    // Headless unless the caller asks for a display of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

void prepareApplication()
{
    // The program's modules (printing, the card database) as this build made them.
    platform::setModuleFolder(QStringLiteral(ORVANEL_BINARY_DIR));
}

} // namespace orvanel_test
