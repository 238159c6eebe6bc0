// printpanel with a user at the screen who presses every one-button notice as
// soon as it shows, for the tests of the start-up paths that stop at one; with
// TESSARO_TEST_PRINT set, the user also prints that file once the home screen shows;
// with TESSARO_TEST_TAP set, the user taps that home-screen button once.
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include "Dialog/onebuttondialog.h"
#include "UI/main/startup.h"
#include "UI/printing/printinghost.h"

namespace {

constexpr int kLookEveryMs = 50;

void installPresser()
{
    auto *presser = new QTimer(QCoreApplication::instance());
    QObject::connect(presser, &QTimer::timeout, [] {
        if (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog)
            if (auto *ok = d->findChild<QToolButton *>(QStringLiteral("ok")))
                ok->click();
        static bool tapped = false;
        const QString tap = qEnvironmentVariable("TESSARO_TEST_TAP");
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (tapped || tap.isEmpty() || !w->inherits("MainWindow") || !w->isVisible())
                continue;
            if (auto *button = w->findChild<QToolButton *>(tap)) {
                tapped = true;
                emit button->pressed();
            }
        }
        static bool printAsked = false;
        const QString print = qEnvironmentVariable("TESSARO_TEST_PRINT");
        if (printAsked || print.isEmpty())
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("MainWindow") && w->isVisible()) {
                printAsked = true;
                PrintingHost::instance()->requestPrint(print);
                return;
            }
        }
    });
    presser->start(kLookEveryMs);
}

}  // namespace

int main(int argc, char **argv)
{
    qAddPreRoutine(installPresser);
    return printPanelMain(argc, argv);
}
