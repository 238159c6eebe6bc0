// ztstartup: reads its configuration, opens its log and runs one supervised
// launch of the application. It ends with status 0 in every case but a bad
// flag, so the system image's start script never loops on it.
#include "core/core.h"
#include "core/entry.h"
#include "platform/filemodes.h"

int main(int argc, char **argv)
{
    tessaro::applyProcessUmask();
    core::forwardStopSignals();
    return core::runEntrySequence(argc, argv, core::Startup);
}
