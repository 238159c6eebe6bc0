#include "Dialog/dialogwindow.h"

#include <QtWidgets/QDialog>


namespace {
const int kScreenWidth = 240;
const int kScreenHeight = 320;
}  // namespace

void setupDialogWindow(QDialog *dialog, bool onTop)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Qt::WindowFlags flags = dialog->windowFlags() | Qt::FramelessWindowHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);
    dialog->resize(kScreenWidth, kScreenHeight);
}
