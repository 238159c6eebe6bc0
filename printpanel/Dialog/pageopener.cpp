/*
 * Runs the given opener or, when it is empty, shows a one-button notice, reusing the one already
 * open.
 */
#include "Dialog/pageopener.h"

#include "Dialog/onebuttondialog.h"

#include <QtCore/QCoreApplication>

void openOrExplain(const std::function<void()> &opener)
{
    if (opener) {
        opener();
        return;
    }
    const QString text = QCoreApplication::translate("PageOpener", "This page is not available on this panel.");
    if (OneButtonDialog *open = OneButtonDialog::instOneButtonDialog) {
        open->setLabelText(text);
        open->show();
        return;
    }
    // Needs no parent to free it: it deletes itself on close.
    auto *notice = new OneButtonDialog(QString(), text, QString(), nullptr);
    notice->show();
}
