#include "Dialog/dialogwindow.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>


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
    // A dialog's texts come from services, file names and networks as often as
    // from this program: none is read as markup.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}
