// The remote print entry as start-up wires it: a page whose procedure drives
// the board (the load page heats and homes as it opens) closes before the
// print page opens, while a settings page outside the list (the licences)
// stays open under it.
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <fstream>

#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/home.h"
#include "UI/buildprint/status.h"
#include "UI/calibration/manual.h"
#include "UI/network/communicationmode.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/loadfilament.h"
#include "UI/info/licenses.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "boardchannel.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"

namespace {

TEST(PageClosers, ARemotePrintClosesTheLoadPageAndLeavesTheLicences)
{
    tessaro::ScopedTimeScale fast(0.02);
    MainWindow *window = showWiredMainWindow();
    const std::string job = tessaro::rootPath("/data/closers.gcode");
    {
        std::ofstream g(job);
        g << "M104 S200\nM140 S60\nG28\n";
        for (int i = 0; i < 20000; ++i)
            g << "G1 X" << (i % 50) << " Y" << (i % 40) << " F3000\n";
    }
    openPageOnce(LoadFilament::instLoadFilament);
    auto *licences = new Licenses();
    licences->show();
    QPointer<QWidget> load(LoadFilament::instLoadFilament);
    QPointer<QWidget> kept(licences);
    ASSERT_FALSE(load.isNull());
    // The load page heats the nozzle at once, without marking the machine busy.
    EXPECT_TRUE(QTest::qWaitFor([] { return g_board->nozzleTarget() > 0; }, 30000));
    EXPECT_EQ(window->machineStatus, 0);

    window->slot_ThreadM23(QString::fromStdString(job));
    QPointer<BuildPrint> print(BuildPrint::instBuildPrint);
    ASSERT_FALSE(print.isNull());
    EXPECT_EQ(LoadFilament::instLoadFilament, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return load.isNull(); }, 10000));
    EXPECT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isVisible());

    print->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return print.isNull() && window->machineStatus == 0; }, 30000));
    delete kept.data();
    // The end of printPanelMain: the other screens, the clients, the window.
    closeWiredMainWindow(window);
}

// The order in which a remote print closes them: the communication-mode menu,
// then the homing and status pages, then the jog page.
TEST(PageClosers, ARemotePrintClosesThePagesInTheirListOrder)
{
    tessaro::ScopedTimeScale fast(0.02);
    MainWindow *window = showWiredMainWindow();
    const std::string job = tessaro::rootPath("/data/order.gcode");
    std::ofstream(job) << "M104 S0\nG1 X1 F3000\n";

    struct CloseOrder : QObject {
        QStringList closed;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                closed << watched->metaObject()->className();
            return false;
        }
    } order;
    Manual::openPage();
    Status::instStatus = new Status();
    Home::instHome = new Home();
    Communicationmode::openMenu();
    for (QWidget *page : std::initializer_list<QWidget *>{Manual::instManual, Status::instStatus, Home::instHome,
                                                          Communicationmode::instCommunication}) {
        page->show();
        page->installEventFilter(&order);
    }

    window->slot_ThreadM23(QString::fromStdString(job));
    EXPECT_EQ(order.closed, QStringList({"Communicationmode", "Home", "Status", "Manual"}));
    QPointer<BuildPrint> print(BuildPrint::instBuildPrint);
    ASSERT_FALSE(print.isNull());
    print->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return print.isNull() && window->machineStatus == 0; }, 30000));
    closeWiredMainWindow(window);
}

}  // namespace
