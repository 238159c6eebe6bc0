// The serial-number scanner: key records from a fake device fed through a
// FIFO, the device failures, OK with and without a scan, and the first start
// through the main window on the simulated board.
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "Files/settingsfiles.h"
#include "UI/info/scanner.h"
#include "UI/main/infowiring.h"
#include "UI/mainwindow/mainwindow.h"
#include "boardchannel.h"
#include "fakeinputdevice.h"
#include "queuedspy.h"
#include "screenshot.h"

namespace {

// Linux key codes.
enum { K1 = 2, K2 = 3, K3 = 4, K7 = 8, KMinus = 12, KEnter = 28, KA = 30, KShift = 42, KB = 48, KDot = 52,
       KPad1 = 79, KPadEnter = 96 };

// Gives null when the page has no tool button of that name; the callers use the result at once, so
// a renamed button stops the test here.
QToolButton *button(QWidget *page, const char *name) { return page->findChild<QToolButton *>(QLatin1String(name)); }
// The field that shows the number is itself a tool button, which is why its content is read with
// text() and a test can press it to clear it.
QString field(QWidget *page) { return button(page, "lineEdit")->text(); }

// Each test gets its own FIFO and device state. The maker set here decides what every Scanner
// opens, so it must be in place before a page is constructed.
class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fifo = *g_root / "/scanner-fifo";
        // A FIFO left by an aborted run would make mkfifo() fail with EEXIST.
        std::filesystem::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        InputEventDevice::maker = [this] { return std::make_unique<FakeInputDevice>(state); };
    }
    void TearDown() override
    {
        // The maker captures this fixture, so it must not outlive it.
        InputEventDevice::maker = nullptr;
        std::filesystem::remove(fifo);
    }

    std::string fifo;
    // Shared by the fake devices and the test; the counters are read with load() and exchange(),
    // as a page's reader may touch them at the same time.
    FakeDeviceState state;
};

TEST_F(ScannerTest, KeyRecordsBecomeCodes)
{
    // In a key record 1 is a press, 2 an automatic repeat and 0 a release. Press and repeat each
    // add an A and the release adds none, so the code is "AA".
    std::vector<input_event> pressRepeatRelease = {keyRecord(KA, 1), keyRecord(KA, 2), keyRecord(KA, 0),
                                                   keyRecord(KEnter, 1), keyRecord(KEnter, 0)};
    const struct {
        const char *what;
        std::vector<std::vector<input_event>> scans;
        // How many scan signals to wait for, counting an Enter without characters too: "7", Enter,
        // then two bare Enters make 3, while the field still shows "7".
        int enters;
        const char *shown;
    } cases[] = {
        {"digits and letters", {typed({K1, K2, KA, KB, KEnter})}, 1, "12AB"},
        {"Enter alone keeps the field", {typed({K7, KEnter}), typed({KEnter, KEnter})}, 3, "7"},
        {"keys outside the map are dropped",
         {typed({KShift, KA, KMinus, K1, KDot, KPad1, KEnter})}, 1, "A1"},
        {"a repeat counts, a release does not", {pressRepeatRelease}, 1, "AA"},
        {"characters without Enter lead the next code", {typed({K1, K2}), typed({KA, KEnter})}, 1, "12A"},
        {"the keypad Enter ends nothing", {typed({K1, KPadEnter, K2, KEnter})}, 1, "12"},
        {"a second scan replaces the first", {typed({K1, KEnter, K2, KEnter})}, 2, "2"},
    };
    for (const auto &c : cases) {
        auto *page = new Scanner(QString::fromStdString(fifo));
        // Constructing the page has already started its reader, so this second call must report
        // that and not open the device again.
        EXPECT_EQ(page->start(), 1) << c.what;  // already running
        // Reading with exchange(0) also resets the count, so the next case's page is again
        // measured from zero.
        EXPECT_EQ(state.ledRecords.exchange(0), 15);
        // Connected after the page's own slot: once counted, the page has shown it.
        testsupport::QueuedSpy scans(page, &Scanner::sig_showScanStr);
        // Each inner list is fed on its own. "12" without Enter followed by "A" and Enter must
        // give "12A", so the page has to keep pending characters from one feed to the next.
        for (const auto &records : c.scans)
            feed(fifo, records);
        // The field is compared only after the last expected Enter. In the last case "1" is shown
        // before "2", and an earlier look could catch it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return scans.count() >= c.enters; }, 30000)) << c.what;
        EXPECT_EQ(field(page), c.shown) << c.what;
        delete page;
    }
    // Deleting a page must close its device, so after all cases the two counts have to match.
    EXPECT_EQ(state.opened.load(), state.closed.load());
}

TEST_F(ScannerTest, DeviceFailuresLeaveAWorkingPage)
{
    // Without the FIFO the open itself fails, and start() hands back the negative errno.
    std::filesystem::remove(fifo);
    auto *missing = new Scanner(QString::fromStdString(fifo));
    EXPECT_EQ(missing->start(), -ENOENT);
    delete missing;

    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Here the path opens but the device reports no keys, so the refusal comes after the open and
    // the page has to close it again.
    state.hasKeys = false;
    auto *keyless = new Scanner(QString::fromStdString(fifo));
    EXPECT_EQ(keyless->start(), -EINVAL);
    // Two opens fit one attempt by the constructor and one by the explicit start(); a refused
    // device is tried anew each time.
    EXPECT_EQ(state.opened.load(), 2);
    EXPECT_EQ(state.closed.load(), 2);  // closed although no reader ever ran
    bool continued = false;
    // OK must still let the start-up go on when no scanner works, or a machine without one could
    // not get past this page.
    keyless->continueStartUp = [&] { continued = true; };
    QTest::mousePress(button(keyless, "ok"), Qt::LeftButton);
    EXPECT_TRUE(continued);
}

TEST_F(ScannerTest, OkStoresOnlyAScannedNumber)
{
    // A known number is stored first, so that OK with an empty field can be seen to leave it
    // alone.
    FILESNAMESPACE::SerialNoFile()->setSerialNo("KEPT0001");
    auto *page = new Scanner(QString::fromStdString(fifo));
    int continued = 0;
    page->continueStartUp = [&] { ++continued; };
    // Clearing, by the X or the field itself, empties the field.
    feed(fifo, typed({K1, KEnter}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field(page) == "1"; }, 30000));
    // The buttons act on the press, so no release is sent.
    QTest::mousePress(button(page, "lineEdit"), Qt::LeftButton);
    EXPECT_EQ(field(page), "");
    QTest::mousePress(button(page, "ok"), Qt::LeftButton);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(FILESNAMESPACE::SerialNoFile()->getSerialNo(), "KEPT0001");
    // The pointer is taken after OK was pressed. This relies on the page being deleted later, from
    // the event loop, and not inside the press.
    QPointer<Scanner> first = page;
    // The second page opens the same FIFO. With two readers the records would be split between
    // them, so the first page must be gone before more is fed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 30000));  // its reader is gone

    QPointer<Scanner> second = new Scanner(QString::fromStdString(fifo));
    second->continueStartUp = [&] { ++continued; };
    second->show();
    feed(fifo, typed({KA, KB, K1, K2, KEnter}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field(second) == "AB12"; }, 30000));
    screenshot(QStringLiteral("scanner"), second);
    QTest::mousePress(button(second, "ok"), Qt::LeftButton);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(FILESNAMESPACE::SerialNoFile()->getSerialNo(), "AB12");
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }, 30000));
}

// The product's start: the main window finds the device, shows the scanner and
// holds the machine start until OK.
TEST_F(ScannerTest, FirstStartThroughTheMainWindow)
{
    // The main window looks for the device itself, so the FIFO takes the place of an event node
    // below the test's root directory.
    const std::string device = *g_root / "/dev/input/event1";
    std::filesystem::create_directories(*g_root / "/dev/input");
    ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    // Drops the codes of earlier tests, so that the M105 count below belongs to this start alone.
    g_board->clearTrace();
    auto *window = new MainWindow(nullptr);
    wireInfoPagesToMainWindow(window);
    window->show();
    Scanner *page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The scanner is a window of its own and not a child of the main window, so it is searched
        // among the top-level widgets, and only a visible one counts.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<Scanner *>(w); s != nullptr && s->isVisible())
                page = s;
        return page != nullptr;
    }, 30000));
    feed(device, typed({K7, K3, KA, KEnter}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field(page) == "73A"; }, 30000));
    // No status tick before OK: the machine has not started.
    QTest::qWait(1300);
    // Counts the M105 temperature requests that the board has received so far; they serve as the
    // sign that the machine's status polling runs.
    auto sent = [] {
        const auto codes = g_board->receivedCodes();
        return std::count(codes.begin(), codes.end(), std::string("M105"));
    };
    EXPECT_EQ(sent(), 0);
    QTest::mousePress(button(page, "ok"), Qt::LeftButton);
    EXPECT_EQ(FILESNAMESPACE::SerialNoFile()->getSerialNo(), "73A");
    // The first M105 after OK shows that the held start was released.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sent() > 0; }, 30000));
    delete window;
    // TearDown() removes only the fixture's own FIFO, and a leftover here would make mkfifo() fail
    // on the next run.
    std::filesystem::remove(device);
}

}  // namespace
