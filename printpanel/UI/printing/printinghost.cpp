/*
 * Creates the host on first use and never deletes it, so its pointer stays valid until exit.
 */
#include "UI/printing/printinghost.h"

#include "moniters/Monitor.h"

PrintingHost::PrintingHost() = default;

PrintingHost *PrintingHost::instance()
{
    static PrintingHost *host = new PrintingHost();
    return host;
}

HotPlug *printingHotPlug()
{
    return Monitor::instMonitor ? Monitor::instMonitor->hotPlug : nullptr;
}
