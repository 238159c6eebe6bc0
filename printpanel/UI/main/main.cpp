// printpanel: the touch-screen application of the printer.
#include "UI/main/startup.h"
#include "platform/filemodes.h"

int main(int argc, char **argv)
{
    tessaro::applyProcessUmask();
    return printPanelMain(argc, argv);
}
