// printpanel with a user at the screen who presses every one-button notice as
// soon as it shows, for the tests of the start-up paths that stop at one.
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QToolButton>

#include "Dialog/onebuttondialog.h"
#include "UI/main/startup.h"

namespace {

constexpr int kLookEveryMs = 50;

void installPresser()
{
    auto *presser = new QTimer(QCoreApplication::instance());
    QObject::connect(presser, &QTimer::timeout, [] {
        if (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog)
            if (auto *ok = d->findChild<QToolButton *>(QStringLiteral("ok")))
                ok->click();
    });
    presser->start(kLookEveryMs);
}

}  // namespace

int main(int argc, char **argv)
{
    qAddPreRoutine(installPresser);
    return printPanelMain(argc, argv);
}
