// The about pages: every field from the settings files, the version folders
// and the board; the address and MAC rules; paging; the licence button; a
// board that does not answer; the page's side margin and screenshots in every
// language.
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "Files/settingsfiles.h"
#include "UI/info/about.h"
#include "UI/info/infohost.h"
#include "UI/info/licenses.h"
#include "UI/main/firmwarecheck.h"
#include "boardchannel.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/serial.h"
#include "labelfit.h"
#include "screenshot.h"

namespace {

// A label that is not found gives "<missing>", so a comparison fails with a readable text instead
// of a crash. A wait for a non-empty text would pass at once on it.
QString text(QWidget *page, const char *name)
{
    auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
}

// Null when the page has no such button; the tests use the result unchecked, so the object names
// must match the page's.
QToolButton *button(QWidget *page, const char *name) { return page->findChild<QToolButton *>(QLatin1String(name)); }

// The page's side margin: its titles start 10 px in from either edge.
constexpr int kMargin = 10;

// The shown labels whose text, drawn as the label draws it (right-aligned when
// the text is right-to-left), comes nearer to a side of the page than its margin.
QStringList textsInTheMargin(QWidget *page)
{
    // Each entry names the label, its text and the pixels it spans, so an empty list means the
    // page passes.
    QStringList near;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        // isVisibleTo leaves out the labels on panels that are not turned to, so each of the four
        // pages has to be turned to before it is measured.
        if (!label->isVisibleTo(page) || label->text().isEmpty())
            continue;
        // The direction comes from the text, not the label: visualAlignment turns a left alignment
        // into a right one for Arabic text, while a value of digits stays at the left.
        const Qt::LayoutDirection direction = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = int(QStyle::visualAlignment(direction, label->alignment()));
        // The rectangle is that of the drawn text, not the label, and can reach beyond the label
        // when the text is too wide.
        const QRect drawn = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
        const QRect onPage(label->mapTo(page, drawn.topLeft()), drawn.size());
        // right() is the last pixel inside the rectangle, hence >=. On a page 320 wide, a text
        // from 10 to 309 passes, and one starting at 9 or ending at 310 is reported.
        if (onPage.left() < kMargin || onPage.right() >= page->width() - kMargin)
            near << QStringLiteral("%1 \"%2\" from %3 to %4")
                        .arg(label->objectName(), label->text())
                        .arg(onPage.left())
                        .arg(onPage.right());
    }
    return near;
}

struct Network {
    bool connected = true;
    QString wifi, ethernet;
};
// The host functions set in SetUp read this at each call, so a test changes the network by
// assigning here, even while a page is open.
Network g_net;

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is shared by the whole process, so its functions are set before a test opens a
        // page and put back to the defaults in TearDown.
        InfoHost *host = InfoHost::instance();
        host->networkConnected = [] { return g_net.connected; };
        host->wifiIp = [] { return g_net.wifi; };
        host->ethernetIp = [] { return g_net.ethernet; };
        // The answer carries the interface name, so the MAC label shows which interface the page
        // asked about.
        host->macAddress = [](const std::string &ifname) { return QString::fromStdString("MAC-" + ifname); };
        host->latestVersion = [](const QString &folder) { return getLatestVersionNumber(folder); };
        g_net = Network();
        namespace fs = std::filesystem;
        // The newest version is neither first nor last in the list, and with the dots dropped
        // 1.2.15 would win as 1215 against 130, so a wrong comparison shows.
        for (const char *v : {"1.2.15", "1.3.0", "0.9.9"})
            fs::create_directories(*g_root / (std::string("/opt/PROGRAM/kernel/") + v));
        fs::create_directories(*g_root / "/opt/PROGRAM/library/2.0.1");
        FILESNAMESPACE::SerialNoFile()->setSerialNo("TS3A00042");
        FILESNAMESPACE::SerialNoFile()->setPrintName("Workshop printer with a rather long name");
        FILESNAMESPACE::RegistrationCodeSaveFile()->setRegistrationCode("R7K2P");
        FILESNAMESPACE::PolarConfigSaveFile()->setPolarSerialNo("PL-9931");
    }
    // A failed ASSERT returns before the test's own delete, so leftover pages are removed here.
    // They go before the host functions are reset, because an open page has a worker that keeps
    // refreshing.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<About *>(w) != nullptr || qobject_cast<Licenses *>(w) != nullptr)
                delete w;
        *InfoHost::instance() = InfoHost();
    }

    // Sets instAbout itself, as the opener of the page, and shows the page, without which the
    // isVisible checks would fail. The caller deletes it.
    static About *open()
    {
        auto *page = new About();
        About::instAbout = page;
        page->show();
        return page;
    }
};

TEST_F(AboutTest, FixedFieldsComeFromTheSettingsAndVersionFolders)
{
    About *page = open();
    EXPECT_EQ(text(page, "labelMachineType"), "Tessaro 3");
    EXPECT_EQ(text(page, "labelSerialNo"), "TS3A00042");
    EXPECT_EQ(text(page, "labelRegisterCode"), "R7K2P");
    EXPECT_EQ(text(page, "labelPolarSerialNo"), "PL-9931");
    EXPECT_EQ(text(page, "labelSoftwareVersion"), "1.3.7");
    // Compared field by field: 1.3.0 is newer than 1.2.15.
    EXPECT_EQ(text(page, "labelKernelVersion"), "1.3.0");
    EXPECT_EQ(text(page, "labelLibraryVersion"), "2.0.1");
    EXPECT_EQ(text(page, "labelBuildVolume"), "150 X 150 X 150");
    // The simulated board answers "M901" as a real one: "ok FW1.0.0 20260101".
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(page, "labelControlVersion") == "1.0.0"; }, 30000))
        << text(page, "labelControlVersion").toStdString();
    // The name from SetUp is too wide for its field, so it must be cut: it ends in an ellipsis
    // (U+2026) and measures at most 210 pixels in the application's font.
    const QString name = text(page, "labelPrinterName");
    EXPECT_TRUE(name.endsWith(QChar(0x2026))) << name.toStdString();
    EXPECT_LE(QFontMetrics(QApplication::font()).horizontalAdvance(name), 210);
    delete page;
    EXPECT_EQ(About::instAbout, nullptr);
}

// Minutes are rounded down to whole hours, so 59 gives 0 and 125 gives 2.
TEST(AboutRules, UsageHoursAndBoardVersion)
{
    EXPECT_EQ(About::usageText(59), "0  hours");
    EXPECT_EQ(About::usageText(60), "1  hours");
    EXPECT_EQ(About::usageText(125), "2  hours");

    // The version is the second field between single spaces without its first two characters: "ok
    // FW2.1.0" gives "2.1.0". A reply that starts with "ok" but has no usable field gives an empty
    // text, while a failed or empty reply gives "Unknown".
    const struct {
        const char *reply, *shown;
    } cases[] = {
        {"ok FW2.1.0", "2.1.0"},
        {"ok FW2.1.0 20220414", "2.1.0"},
        {"ok", ""},             // no second field
        {"ok ab", ""},          // two characters or fewer
        {"ok  FW2.1.0", ""},    // empty fields count
        {"send failed.", "Unknown"},
        {Serial::READ_FAILED_TEXT, "Unknown"},
        {"", "Unknown"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(About::controlVersionText(QString::fromLatin1(c.reply)), QString::fromLatin1(c.shown)) << c.reply;
}

TEST_F(AboutTest, AddressAndMacFollowTheInterfaces)
{
    About *page = open();
    // The rows run in order on one page and build on each other: the fourth expects the texts the
    // third left. In the last, losing the network changes only the address, so the Ethernet MAC
    // stays although a WiFi address is set.
    const struct {
        Network net;
        const char *ip, *macTitle, *mac;
    } cases[] = {
        {{true, "192.0.2.10", ""}, "192.0.2.10:8899", "WiFi MAC:", "MAC-apcli0"},
        {{true, "", "198.51.100.7"}, "198.51.100.7:8899", "Ethernet MAC:", "MAC-eth0"},
        // Ethernet wins when both are set.
        {{true, "192.0.2.10", "198.51.100.7"}, "198.51.100.7:8899", "Ethernet MAC:", "MAC-eth0"},
        // Connected without addresses: the texts of the last second stay.
        {{true, "", ""}, "198.51.100.7:8899", "Ethernet MAC:", "MAC-eth0"},
        {{false, "192.0.2.10", ""}, "No network", "Ethernet MAC:", "MAC-eth0"},
    };
    for (const auto &c : cases) {
        g_net = c.net;
        // Runs the page's slot directly in this thread, so the labels can be checked at once
        // without waiting for the worker.
        QMetaObject::invokeMethod(page, "showWIFIStatus");
        EXPECT_EQ(text(page, "labelIpAddress"), c.ip) << c.ip;
        EXPECT_EQ(text(page, "labelMACAddress_1"), c.macTitle) << c.ip;
        EXPECT_EQ(text(page, "labelMACAddress"), c.mac) << c.ip;
    }
    delete page;
}

TEST_F(AboutTest, TheWorkerRefreshesTheAddressEverySecond)
{
    tessaro::ScopedTimeScale fast(0.05);
    About *page = open();
    // Changed after the page opened, so the address can only arrive by a later refresh; the second
    // change below shows that refreshing goes on.
    g_net = {true, "", "203.0.113.5"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(page, "labelIpAddress") == "203.0.113.5:8899"; }, 30000));
    g_net = {false, "", ""};
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(page, "labelIpAddress") == "No network"; }, 30000));
    delete page;  // wakes and joins the worker
}

TEST_F(AboutTest, PagingAndTheLicenceButton)
{
    About *page = open();
    auto visible = [&](const char *panel) { return page->findChild<QWidget *>(QLatin1String(panel))->isVisible(); };
    EXPECT_TRUE(visible("aboutOnePageWidget"));
    EXPECT_FALSE(button(page, "up")->isEnabled());
    // Paging acts on the press, so no release is sent. Three presses lead from page 1 to page 4,
    // where "down" is disabled.
    for (int i = 0; i < 3; ++i)
        QTest::mousePress(button(page, "down"), Qt::LeftButton);
    EXPECT_TRUE(visible("aboutFourPageWidget"));
    EXPECT_FALSE(visible("aboutOnePageWidget"));
    EXPECT_EQ(text(page, "label"), "4/4");
    EXPECT_FALSE(button(page, "down")->isEnabled());

    QTest::mouseClick(button(page, "licenses"), Qt::LeftButton);
    Licenses *licences = Licenses::instLicenses;
    ASSERT_NE(licences, nullptr);
    QTest::mouseClick(button(page, "licenses"), Qt::LeftButton);
    EXPECT_EQ(Licenses::instLicenses, licences);  // no second page
    delete licences;

    for (int i = 0; i < 3; ++i)
        QTest::mousePress(button(page, "up"), Qt::LeftButton);
    EXPECT_TRUE(visible("aboutOnePageWidget"));
    EXPECT_EQ(text(page, "label"), "1/4");
    EXPECT_FALSE(button(page, "up")->isEnabled());
    EXPECT_TRUE(button(page, "down")->isEnabled());
    delete page;
}

TEST_F(AboutTest, ASilentBoardDoesNotHoldThePage)
{
    tessaro::ScopedTimeScale fast(0.05);
    tessaro::ScopedSilenceScale silence(0.05);
    // Set before the page opens, so that its version query already meets the silent board.
    g_board->setFault(boardsim::Fault::Silent, true);
    About *page = open();
    // The page is up before the board has answered; the field fills later.
    EXPECT_EQ(text(page, "labelControlVersion"), "");
    // Turning the page while the query is still unanswered shows that the wait does not block the
    // interface.
    QTest::mousePress(button(page, "down"), Qt::LeftButton);
    EXPECT_EQ(text(page, "label"), "2/4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(page, "labelControlVersion") == "Unknown"; }, 20000));
    // The board is shared with the other tests, so it must answer again. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when one fails.
    g_board->setFault(boardsim::Fault::Silent, false);
    delete page;
}

// The values keep the page's margin in every language: a right-to-left value
// ends where the titles do, not at the screen's edge.
TEST_F(AboutTest, ValuesKeepThePageMarginInEveryLanguage)
{
    FILESNAMESPACE::PrintTotalMinutes()->setPrintTotalMinutes(0);
    // Without a network the address field holds words instead of digits, and such a value can be
    // right-to-left.
    g_net = {false, "", ""};
    for (const char *language : labelfit::kLanguageKeys) {
        // Set before the page is built and kept until after it is deleted, so the whole page is in
        // one language.
        labelfit::ScopedLanguage scoped(language);
        About *page = open();
        QMetaObject::invokeMethod(page, "showWIFIStatus");
        (void)QTest::qWaitFor([&] { return !text(page, "labelControlVersion").isEmpty(); }, 3000);
        // Each round measures the page shown and then turns to the next; the fourth press meets
        // the disabled button and changes nothing.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(textsInTheMargin(page).join(QLatin1Char('\n')).toStdString(), "") << language << " page " << i + 1;
            if (QLatin1String(language) == QLatin1String("arabic"))
                screenshot(QStringLiteral("about-arabic-nonetwork-%1").arg(i + 1), page);
            QTest::mousePress(button(page, "down"), Qt::LeftButton);
        }
        delete page;
    }
}

TEST_F(AboutTest, Screenshots)
{
    // 7530 minutes show as 125 hours, a three-digit value for the field to hold.
    FILESNAMESPACE::PrintTotalMinutes()->setPrintTotalMinutes(7530);
    g_net = {true, "", "198.51.100.7"};
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        About *page = open();
        // Fills the address now; the wait below lets the board's version arrive too, so that the
        // fields are measured and pictured with their values.
        QMetaObject::invokeMethod(page, "showWIFIStatus");
        QTest::qWaitFor([&] { return !text(page, "labelControlVersion").isEmpty(); }, 3000);
        for (int i = 0; i < 4; ++i) {
            // An empty report is the pass; otherwise the failure prints it with the language and
            // page.
            EXPECT_EQ(labelfit::cutReport(page), "") << language << " page " << i + 1;
            screenshot(QStringLiteral("about-%1-%2").arg(language).arg(i + 1), page);
            QTest::mousePress(button(page, "down"), Qt::LeftButton);
        }
        delete page;
    }
}

}  // namespace
