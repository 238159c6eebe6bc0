// printpanel: the touch-screen application of the printer.
#include "UI/main/startup.h"

int main(int argc, char **argv)
{
    return printPanelMain(argc, argv);
}
