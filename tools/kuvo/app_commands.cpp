// The app's commands at the host's prompt.
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo {

void RegisterAppCommands(Console& console) { (void)console; }

}  // namespace kuvo
