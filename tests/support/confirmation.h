#pragma once
// Answers the modal two-button dialog of a screen under test.
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>

namespace testsupport {

// Presses `button` ("ok", "cancel") of the next two-button dialog once it is
// open and takes presses. A poll, not a single look: the press that opens the
// dialog may run its own events, and on a loaded machine its wait for the
// button guard, past any fixed delay.
inline void answerConfirmation(const char *button)
{
    auto *poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, button] {
        TwoButtonDialog *d = TwoButtonDialog::instTwoButtonDialog;
        if (d == nullptr || !d->isVisible() || OneTimesClicked()->isHasClicked())
            return;
        poll->stop();
        poll->deleteLater();
        if (auto *b = d->findChild<QToolButton *>(QLatin1String(button)))
            QTest::mousePress(b, Qt::LeftButton);
    });
    poll->start(20);
}

}  // namespace testsupport
