// The in-print menu, the print details, the status page and the homing page,
// with a screenshot of each (and of the printing page) under offscreen.
#include "jobsupport.h"
#include "labelfit.h"

#include "Files/settingsfiles.h"
#include "UI/buildprint/buildsettingdialog.h"
#include "UI/buildprint/home.h"
#include "UI/buildprint/printdetail.h"
#include "UI/buildprint/status.h"
#include "resources/resources.h"

#include <QtCore/QDir>
#include <QtCore/QTranslator>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QProgressBar>
#include <cstdlib>

namespace {

using namespace jobtest;

// Renders the windows as the 240x320 screen shows them and saves the picture.
void screenshot(const char *name, std::initializer_list<QWidget *> windows)
{
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    if (dir == nullptr)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QPixmap screen(240, 320);
    screen.fill(QColor(0x30, 0x30, 0x30));
    QPainter painter(&screen);
    for (QWidget *w : windows)
        w->render(&painter, w->height() >= 320 ? QPoint(0, 0) : QPoint(0, 30), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    EXPECT_TRUE(screen.save(QString::fromLocal8Bit(dir) + "/" + name + ".png"));
}

QString text(QWidget *w, const char *name)
{
    auto *l = w->findChild<QLabel *>(QLatin1String(name));
    return l != nullptr ? l->text() : QStringLiteral("<none>");
}

class PagesTest : public JobTest {};

TEST_F(PagesTest, PrintingPageMenuAndDetailsDuringAJob)
{
    FILESNAMESPACE::LedStatusSaveFile()->setLedStatusSave("OFF");
    const std::string path = plainJob("pages.gcode", 2000);
    g_board->setCommandTimeAt("G1 X0 Y0 F3000", 3000);  // slow from the file's first move on
    QPointer<BuildPrint> page = openJob(path);
    ASSERT_TRUE(waitFor([&] { return page->isStreamStarted(); }));
    ASSERT_TRUE(waitFor([&] { return page->findChild<QProgressBar *>("progressBar")->value() >= 5; }));
    QTest::qWait(50);
    EXPECT_EQ(text(page, "printFileName"), "pages.gcode");
    EXPECT_EQ(text(page, "buildTimelabel"), "Build time");
    screenshot("printing", {page});

    // The menu sends the saved light state again; the light entry toggles and stays.
    g_board->clearTrace();
    press(page, "buildSetting");
    BuildSettingDialog *menu = BuildSettingDialog::instbuildSettingDialog;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(waitFor([] { return inOrder(g_board->receivedCodes(), {"M144"});}));
    screenshot("inprintmenu", {page, menu});
    press(menu, "lightStatus");
    EXPECT_EQ(FILESNAMESPACE::LedStatusSaveFile()->getLedStatus(), "ON");
    press(menu, "lightStatus");
    EXPECT_EQ(FILESNAMESPACE::LedStatusSaveFile()->getLedStatus(), "OFF");
    EXPECT_TRUE(waitFor([] { return inOrder(g_board->receivedCodes(), {"M144", "M145", "M144"});}));

    // Without the filament pages the entry does nothing; with them it opens the prompt.
    press(menu, "filament");
    EXPECT_EQ(BuildSettingDialog::instbuildSettingDialog, menu);
    int prompts = 0;
    PrintJobPages::instance().openPausePrompt = [&] { ++prompts; };
    press(menu, "filament");
    PrintJobPages::instance().openPausePrompt = nullptr;
    EXPECT_EQ(prompts, 1);
    ASSERT_TRUE(waitFor([] { return BuildSettingDialog::instbuildSettingDialog == nullptr; }));

    // The details entry opens the details and closes the menu.
    press(page, "buildSetting");
    menu = BuildSettingDialog::instbuildSettingDialog;
    ASSERT_NE(menu, nullptr);
    press(menu, "printDetail");
    ASSERT_NE(PrintDetail::instPrintDetail, nullptr);
    QPointer<PrintDetail> details = PrintDetail::instPrintDetail;
    ASSERT_TRUE(waitFor([] { return BuildSettingDialog::instbuildSettingDialog == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return details->isNozzleAdjustable(); }));
    // The file's target: the board's plus the nozzle offset of 10.
    EXPECT_EQ(text(details, "extruderTargetTemp"),
              QString::fromUtf8("℃/%1℃").arg(static_cast<int>(g_board->nozzleTarget()) + 10));
    EXPECT_EQ(text(details, "platformTargetTemp"), QString::fromUtf8("℃/60℃"));
    EXPECT_FALSE(details->findChild<QWidget *>("showFilamentLabel")->isVisibleTo(details));
    QString adjusted;
    PrintJobPages::instance().openTempAdjust = [&](const QString &kind) { adjusted = kind; };
    QTest::mousePress(details->findChild<QLabel *>("extruderTemp"), Qt::LeftButton);
    PrintJobPages::instance().openTempAdjust = nullptr;
    EXPECT_EQ(adjusted, "Nozzle");
    screenshot("printdetails", {details});

    // The end of the job closes the details.
    page->printStop();
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_TRUE(waitFor([&] { return details.isNull(); }));
    EXPECT_EQ(PrintDetail::instPrintDetail, nullptr);
}

TEST_F(PagesTest, BackdropClosesTheMenu)
{
    auto *menu = new BuildSettingDialog(false, false, 0);
    BuildSettingDialog::instbuildSettingDialog = menu;
    menu->show();
    QPointer<BuildSettingDialog> alive(menu);
    waitGuardIdle();
    QTest::mousePress(menu->findChild<QToolButton *>("cancel"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitFor([&] { return alive.isNull(); }));
    EXPECT_EQ(BuildSettingDialog::instbuildSettingDialog, nullptr);
}

TEST_F(PagesTest, StatusShowsTemperaturesFilamentAndPosition)
{
    g_channel->serialSendCode("G92 X10.5 Y-3 Z0.2");
    waitFor([] { return g_board->queuedCount() == 0; }, 30000);
    auto *status = new Status();
    Status::instStatus = status;
    status->show();
    // The position comes back from the board a moment after the page shows.
    EXPECT_TRUE(waitFor([&] { return text(status, "labelX") == "X: 10.50"; }, 30000));
    EXPECT_EQ(text(status, "labelY"), "Y: -3.00");
    EXPECT_EQ(text(status, "labelZ"), "Z: 0.20");
    EXPECT_TRUE(waitFor([&] { return text(status, "showFilamentStatus") == "Load"; }, 30000));
    EXPECT_TRUE(text(status, "showExtruderTemp").endsWith(QString::fromUtf8("℃")));
    g_board->setFilament(false);
    EXPECT_TRUE(waitFor([&] { return text(status, "showFilamentStatus") == "Unload"; }, 30000));
    g_board->setFilament(true);
    EXPECT_TRUE(waitFor([&] { return text(status, "showFilamentStatus") == "Load"; }, 30000));
    screenshot("status", {status});
    QPointer<Status> alive(status);
    press(status, "back");
    ASSERT_TRUE(waitFor([&] { return alive.isNull(); }));
    EXPECT_EQ(Status::instStatus, nullptr);
}

TEST_F(PagesTest, HomingPageHomesDeclaresTheCornerAndStops)
{
    ASSERT_TRUE(servicebusy::mark());  // as the settings menu does before it opens the page
    auto *home = new Home();
    Home::instHome = home;
    home->show();
    QPointer<Home> alive(home);
    auto *yes = home->findChild<QToolButton *>("yes");
    EXPECT_FALSE(yes->isEnabled());
    EXPECT_EQ(text(home, "label"), "Homing, please wait...");
    screenshot("homing", {home});
    ASSERT_TRUE(waitFor([&] { return yes->isEnabled(); }));
    EXPECT_EQ(text(home, "label"), "Homing completed");
    screenshot("homing-done", {home});
    EXPECT_TRUE(waitFor([] {
        return BoardLink::instance()->pending() == 0 &&
               inOrder(commands(), std::vector<std::string>{"M18", "G1 Z1000 F300", "G1 Y-1000 F1000", "G90",
                                                            "G92 X80 Y-75 Z149.65"});
    }));
    g_board->clearTrace();
    press(home, "yes");
    ASSERT_TRUE(waitFor([&] { return alive.isNull() && BoardLink::instance()->pending() == 0; }));
    EXPECT_EQ(commands(), (std::vector<std::string>{"M112", "M18"}));
    EXPECT_EQ(Home::instHome, nullptr);
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 0);
}

// The pages in a script of its own: translated texts and glyphs that exist.
TEST_F(PagesTest, ChineseHomingAndStatus)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(":/Resource/translations/firmware_chinese-cn")));
    QCoreApplication::installTranslator(&chinese);
    auto *home = new Home();
    Home::instHome = home;
    home->show();
    EXPECT_EQ(text(home, "label"), QString::fromUtf8("正在归零，请稍候..."));
    auto *status = new Status();
    Status::instStatus = status;
    status->show();
    EXPECT_EQ(text(status, "showFilamentStatus"), QString::fromUtf8("已装载"));
    screenshot("homing-zh", {home});
    screenshot("status-zh", {status});
    QPointer<Home> homeAlive(home);
    QPointer<Status> statusAlive(status);
    home->close();
    status->close();
    ASSERT_TRUE(waitFor([&] { return homeAlive.isNull() && statusAlive.isNull(); }));
    QCoreApplication::removeTranslator(&chinese);
}

// A gx job in every language: the hours' unit never runs into the minutes
// (Japanese's is wide, Arabic's joined), the name keeps its suffix, and no
// caption of the printing page, its menu or its details is cut.
TEST_F(PagesTest, PrintingPageMenuAndDetailsFitInEveryLanguage)
{
    std::string header(60, '\0');
    auto put = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((v >> (8 * i)) & 0xff);
    };
    put(24, 60);         // no picture: the G-code follows the header
    put(28, 12 * 3600 + 34 * 60);
    put(32, 4321);
    // The check skips the header's two text lines of a real gx file.
    std::string body = ";a\n;b\nM104 S200\nM140 S60\n";
    for (int i = 0; i < 3000; ++i)
        body += "G1 X" + std::to_string(i % 50) + " F3000\n";
    const std::string path = writeFile("ring-0.3mm-long-name.gx", header + body);
    for (const char *key : labelfit::kLanguageKeys) {
        SCOPED_TRACE(key);
        labelfit::ScopedLanguage language(key);
        ASSERT_TRUE(language.loaded());
        g_board->setCommandTimeUs(100);
        g_board->setCommandTimeAt("G1 X0 F3000", 3000);  // slow from the file's first move on
        QPointer<BuildPrint> page = openJob(path);
        ASSERT_TRUE(waitFor([&] { return page && page->isStreamStarted(); }));
        ASSERT_TRUE(waitFor([&] { return page->findChild<QProgressBar *>("progressBar")->value() >= 2; }));
        auto *details = new PrintDetail(true, 4321, nullptr);
        details->show();
        QTest::qWait(50);
        for (QWidget *w : {static_cast<QWidget *>(page.data()), static_cast<QWidget *>(details)}) {
            auto *unit = w->findChild<QLabel *>("buildTimeHoursSign");
            auto *minutes = w->findChild<QLabel *>("buildTimeMinutes");
            auto *minuteUnit = w->findChild<QLabel *>("buildTimeMinutesSign");
            EXPECT_LE(unit->geometry().right(), minutes->x()) << unit->text().toStdString();
            EXPECT_GE(unit->width(), unit->fontMetrics().horizontalAdvance(unit->text()));
            EXPECT_LE(minuteUnit->geometry().right(), 240);
        }
        const QString name = text(page, "printFileName");
        EXPECT_TRUE(name.endsWith(".gx")) << name.toStdString();
        EXPECT_EQ(labelfit::cutReport(page), "");
        EXPECT_EQ(labelfit::cutReport(details), "");
        screenshot((std::string("printing-") + key).c_str(), {page});
        screenshot((std::string("printdetails-") + key).c_str(), {details});
        details->close();
        press(page, "buildSetting");
        QPointer<BuildSettingDialog> menu = BuildSettingDialog::instbuildSettingDialog;
        ASSERT_FALSE(menu.isNull());
        EXPECT_EQ(labelfit::cutReport(menu), "");
        screenshot((std::string("inprintmenu-") + key).c_str(), {page, menu});
        menu->close();
        page->printStop();
        ASSERT_TRUE(waitFor([&] { return closed(page) && menu.isNull(); }));
    }
}

// The homing notice was cut at both ends in Russian, Korean and French: every
// text of the homing and status pages fits its box in each language.
TEST_F(PagesTest, TextsFitTheirBoxesInEveryLanguage)
{
    for (const char *key : labelfit::kLanguageKeys) {
        SCOPED_TRACE(key);
        labelfit::ScopedLanguage language(key);
        ASSERT_TRUE(language.loaded());
        const std::string suffix = std::string("-") + key;
        auto *home = new Home();
        Home::instHome = home;
        home->show();
        QPointer<Home> homeAlive(home);
        EXPECT_EQ(labelfit::cutReport(home), "");
        screenshot(("homing" + suffix).c_str(), {home});
        auto *yes = home->findChild<QToolButton *>("yes");
        ASSERT_TRUE(waitFor([&] { return yes->isEnabled(); }));
        EXPECT_EQ(labelfit::cutReport(home), "");
        screenshot(("homing-done" + suffix).c_str(), {home});
        home->close();

        auto *status = new Status();
        Status::instStatus = status;
        status->show();
        QPointer<Status> statusAlive(status);
        // Until the board's position has replaced the form's.
        ASSERT_TRUE(waitFor([&] { return text(status, "labelY") != "Y:   35.00" && !text(status, "showFilamentStatus").isEmpty(); }, 30000));
        EXPECT_EQ(labelfit::cutReport(status), "");
        screenshot(("status" + suffix).c_str(), {status});
        status->close();

        ASSERT_TRUE(waitFor([&] { return homeAlive.isNull() && statusAlive.isNull(); }));
    }
}

}  // namespace
