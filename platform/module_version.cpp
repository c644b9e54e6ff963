// A module's answer to which build it belongs to; cmake/modules.cmake builds it into every
// module, with ORVANEL_VERSION set to the program's version.
#include "platform/module_interface.h"

extern "C" Q_DECL_EXPORT const OrvanelModuleVersion* orvanelModuleVersion()
{
    static const OrvanelModuleVersion answer{ORVANEL_VERSION, platform::ModuleInterface};
    return &answer;
}
