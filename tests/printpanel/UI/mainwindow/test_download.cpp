// The cloud download progress dialog as the main window drives it: opened by
// a client's start, moved from the active client's percent, closed by its end.
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

#include "Dialog/clouddownloadprogress.h"
#include "UI/mainwindow/mainwindow.h"
#include "../info/screenshot.h"
#include "labelfit.h"
#include "resources/resources.h"

namespace {

const QString kDownloading = QStringLiteral("Cloud tasks downloading...");

// All tests share one main window, and the dialog is reached through a static instance pointer, so
// whatever a test leaves open or set would carry into the next one; TearDown puts both back.
class CloudDownloadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new MainWindow(nullptr); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    void TearDown() override
    {
        // Closing comes first and the hooks are emptied before the wait below: they capture locals
        // of the finished test by reference, and the wait runs the event loop, where a poll could
        // still call them.
        window->cloudProgressClose();
        window->setCloudConnectState(CLOUD_NONE);
        window->plimmDownloadProgress = nullptr;
        window->polarDownloadProgress = nullptr;
        window->myminifactoryDownloadProgress = nullptr;
        QTest::qWait(1);  // the closed dialog is deleted
    }
    static CloudDownLoadProgress *dialog() { return CloudDownLoadProgress::instCloudDownLoadProgress; }
    // Polls directly instead of waiting for the timer. The result -1 means no dialog is open,
    // which keeps it apart from an open dialog still at 0.
    static int percentShownAfterPoll()
    {
        window->showCloudDownloadProgress();
        return dialog() != nullptr ? dialog()->value() : -1;
    }

    static MainWindow *window;
};
MainWindow *CloudDownloadTest::window = nullptr;

TEST_F(CloudDownloadTest, TheBarOnlyMovesForwardForEachCloud)
{
    struct Case {
        Cloud_Connect_state state;
        // A pointer to the member, so one loop can install the hook of each cloud in turn.
        std::function<int()> MainWindow::*hook;
    } cases[] = {
        {CLOUD_PLIMM, &MainWindow::plimmDownloadProgress},
        {CLOUD_POLAR, &MainWindow::polarDownloadProgress},
        {CLOUD_MYMINIFACTORY, &MainWindow::myminifactoryDownloadProgress},
    };
    for (const Case &c : cases) {
        std::vector<int> reported{10, 40, 30, 60, 100};
        size_t next = 0;
        window->setCloudConnectState(c.state);
        // Each poll takes the next value, so the five polls below use up the list and a sixth
        // would read past its end. The third reports 30 after 40, and the bar has to stay at 40.
        window->*c.hook = [&] { return reported[next++]; };
        window->cloudProgressShow("cube.gcode", kDownloading);
        ASSERT_NE(dialog(), nullptr);
        std::vector<int> shown;
        for (size_t i = 0; i < reported.size(); ++i)
            shown.push_back(percentShownAfterPoll());
        EXPECT_EQ(shown, (std::vector<int>{10, 40, 40, 60, 100})) << c.state;
        window->cloudProgressClose();
        EXPECT_EQ(dialog(), nullptr);
        // The hook refers to this pass's list and index, which end with the pass.
        window->*c.hook = nullptr;
    }
}

TEST_F(CloudDownloadTest, ASecondStartKeepsTheOpenDialogAndItsProgress)
{
    int percent = 40;
    window->setCloudConnectState(CLOUD_POLAR);
    window->polarDownloadProgress = [&] { return percent; };
    window->cloudProgressShow("first.gcode", kDownloading);
    CloudDownLoadProgress *open = dialog();
    EXPECT_EQ(percentShownAfterPoll(), 40);
    window->cloudProgressShow("second.gcode", "other");
    EXPECT_EQ(dialog(), open);
    EXPECT_EQ(open->shownTitle(), "first.gcode");
    // Lower than the 40 already shown: had the second start reset the bar, 20 would appear.
    percent = 20;
    EXPECT_EQ(percentShownAfterPoll(), 40);
}

TEST_F(CloudDownloadTest, OnlyTheActiveCloudIsAskedAndTheTimerPolls)
{
    int asked = 0;
    window->plimmDownloadProgress = [&] {
        ++asked;
        return 50;
    };
    window->setCloudConnectState(CLOUD_NONE);
    window->cloudProgressShow("cube.gcode", kDownloading);
    // 0 rather than -1: the dialog is open, but no client was asked.
    EXPECT_EQ(percentShownAfterPoll(), 0);
    EXPECT_EQ(asked, 0);
    // The one-second poll reaches the active client by itself.
    window->setCloudConnectState(CLOUD_PLIMM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog() != nullptr && dialog()->value() == 50; }, 10000));
    window->cloudProgressClose();
    const int askedAtClose = asked;
    // Longer than the one-second period, so a timer still running would have raised the count.
    QTest::qWait(1500);
    EXPECT_EQ(asked, askedAtClose);  // the poll stopped with the dialog
    window->cloudProgressClose();  // none open: nothing happens
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(CloudDownloadTest, ALongFileNameEndsInAnEllipsis)
{
    window->cloudProgressShow("a-very-long-cloud-job-name-that-does-not-fit-the-card.gcode", kDownloading);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->shownTitle().endsWith(QChar(0x2026))) << dialog()->shownTitle().toStdString();
    dialog()->setTitle("short.gx");
    EXPECT_EQ(dialog()->shownTitle(), "short.gx");
}

TEST_F(CloudDownloadTest, Screenshots)
{
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        window->setCloudConnectState(CLOUD_POLAR);
        window->polarDownloadProgress = [] { return 45; };
        // Translated here, under the language just set; kDownloading holds the untranslated text.
        window->cloudProgressShow("benchy-0.2mm-pla-long-name.gcode",
                                  QCoreApplication::translate("QObject", "Cloud tasks downloading..."));
        window->showCloudDownloadProgress();
        EXPECT_EQ(labelfit::cutReport(dialog()), "") << language;
        screenshot(QStringLiteral("clouddownload-%1").arg(language), dialog());
        // The next start would keep a dialog left open, and with it the previous language's texts.
        window->cloudProgressClose();
        QTest::qWait(1);
    }
}

}  // namespace
