/*
 * Opens the translated notice without blocking the caller.
 */
#include "Dialog/boardnotice.h"

#include "Dialog/onebuttondialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

QString boardNotAnsweringText()
{
    return QCoreApplication::translate("BoardNotice", "The printer is not answering.\nPlease try again.");
}

void showBoardNotAnswering()
{
    // QPointer turns null once the dialog is destroyed, not when it is merely hidden; only then
    // can another open.
    static QPointer<OneButtonDialog> open;
    if (!open.isNull())
        return;
    open = new OneButtonDialog(QString(), boardNotAnsweringText(), QString());
    open->show();
}
