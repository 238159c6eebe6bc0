// The settings menu.
#include "UI/menus/setting.h"

#include "Dialog/boardnotice.h"
#include "Execute/executegetserialobject.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/home.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/status.h"
#include "UI/camera/camerastatus.h"
#include "UI/kit/language.h"
#include "UI/menus/factorysetting.h"
#include "UI/menus/menuhost.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_setting.h"

#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "UI/setting";
const QString kSwitchStyle = QStringLiteral("QToolButton{background-color: #f0f0f7;border-radius:34px;border: 0px;}");

// The match is exact: "on", an empty value or any other text counts as off.
bool isOn(const QString &value) { return value == QLatin1String("ON"); }

// Opens a page once: nothing happens while its pointer is set.
template <class Page>
void openOnce(Page *&instance)
{
    // The argument is a reference to the page class's own static pointer, so the assignment below
    // marks the page as open. It can open again once that pointer is null, which the page's
    // destructor has to see to.
    if (instance != nullptr)
        return;
    instance = new Page(nullptr);
    instance->show();
}
}  // namespace

Setting *Setting::instSetting = nullptr;

Setting::Setting(QWidget *parent) : QDialog(parent), ui(new Ui::Setting)
{
    qCritical() << kSource << "Setting";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    // The three pages lie on top of each other at the same origin; displayWhichPage shows one of
    // them.
    for (QWidget *page : {ui->onePagewidget, ui->twoPagewidget, ui->threePagewidget})
        page->move(0, 0);
    resize(240, 290);
    // Has to come before initView, which calls switchLight: with a null serialObject no light
    // command is sent.
    if (ExecuteGetSerialObject() != nullptr)
        serialObject = ExecuteGetSerialObject()->serial();
    currentPage = 0;
    setArrows();
    initView();
    displayWhichPage();
}

Setting::~Setting()
{
    qCritical() << kSource << "~Setting";
    // Clears the shared pointer only when it is this menu's own, so Tools can open the menu again.
    if (instSetting == this)
        instSetting = nullptr;
    delete ui;
}

void Setting::setSwitchIcon(QToolButton *button, const char *picture)
{
    button->setStyleSheet(kSwitchStyle);
    button->setIcon(QIcon(ICON_PATH + QLatin1String(picture)));
}

// Brings the switches in line with their files. It runs at opening and again after a factory
// reset, and keeps the page that is showing.
void Setting::initView()
{
    qCritical() << kSource << "initView";
    ledOn = isOn(FILESNAMESPACE::LedStatusSaveFile()->getLedStatus());
    // Reads ledOn, so it follows the line that sets it. Each call of initView therefore sends the
    // light command once more.
    switchLight();
    setSwitchIcon(ui->showLedStatus, ledOn ? "light.png" : "light_n.png");
    buzzerOn = isOn(FILESNAMESPACE::BuzzerStatusSaveFile()->getBuzzerStatus());
    setSwitchIcon(ui->showBuzzerStatus, buzzerOn ? "buzzer_up.png" : "buzzer_down.png");
    // The state is 1 or 2, never 0: "ON" gives 1, anything else gives 2.
    filamentCheckState = isOn(FILESNAMESPACE::FilamentCheckFile()->getFilamentCheck()) ? 1 : 2;
    setSwitchIcon(ui->showFilamentDetection,
                  filamentCheckState == 1 ? "filament_detection.png" : "filament_detection_n.png");
    // currentPage counts from 0 and the label from 1, so the first page reads "1/3".
    ui->label->setText(QStringLiteral("%1/%2").arg(currentPage + 1).arg(kPageCount));
}

// The light follows the switch; the board is asked and the page does not wait.
// A switch the printer did not take is told; the setting stays as chosen.
void Setting::switchLight()
{
    // M145 turns the light on and M144 turns it off. The serial object is only tested here; the
    // command itself goes through BoardLink, with tellWhenFailed() as the handler for the reply.
    if (serialObject != nullptr)
        BoardLink::instance()->check(ledOn ? QStringLiteral("M145") : QStringLiteral("M144"), this, tellWhenFailed());
}

// Sets the button texts in the current language. The constructor does not call it, so the first
// texts come from setupUi; after a language change it must be called along with initView.
void Setting::updateDisplayLabel()
{
    ui->labelPrinterStatus->setText(tr("Status"));
    ui->labelLanguage->setText(tr("Language"));
    ui->labelCalibration->setText(tr("Calibration"));
    ui->labelHome->setText(tr("Homing"));
    ui->labelManualControl->setText(tr("Move"));
    ui->labelCameraStatus->setText(tr("Camera"));
    ui->labelFilamentDetection->setText(tr("FilamentCheck"));
    ui->labelLedStatus->setText(tr("Led"));
    ui->labelBuzzerStatus->setText(tr("Buzzer"));
    ui->labelFactorySettings->setText(tr("FactoryReset"));
    ui->labelUpgrade->setText(tr("Update"));
    ui->labelExtruder->setText(tr("ChangeExtruder"));
}

void Setting::displayWhichPage()
{
    qCritical() << kSource << "displayWhichPage";
    QWidget *pages[kPageCount] = {ui->onePagewidget, ui->twoPagewidget, ui->threePagewidget};
    // Exactly one page is visible as long as currentPage stays between 0 and 2. The array follows
    // the page order, so a new page needs an entry here and a higher kPageCount.
    for (int i = 0; i < kPageCount; ++i)
        pages[i]->setVisible(i == currentPage);
}

void Setting::setArrows()
{
    // On page 0 only down is enabled, on page 1 both are, on page 2 only up. A disabled arrow gets
    // its _d picture and no pressed picture.
    const bool up = currentPage > 0, down = currentPage < kPageCount - 1;
    ui->up->setEnabled(up);
    ui->up->setStyleSheet(
        up ? QStringLiteral("QToolButton{border: none; border-radius: 16px; background-image: url(%1Previous.png);}\n"
                            "QToolButton:pressed{background-image: url(%1Previous_c.png);}").arg(ICON_PATH)
           : QStringLiteral("QToolButton{border: none; border-radius: 16px; background-image: url(%1Previous_d.png);}").arg(ICON_PATH));
    ui->down->setEnabled(down);
    ui->down->setStyleSheet(
        down ? QStringLiteral("QToolButton{border: none; border-radius: 16px; background-image: url(%1Next.png);}\n"
                              "QToolButton:pressed{background-image: url(%1Next_c.png);}").arg(ICON_PATH)
             : QStringLiteral("QToolButton{border: none; border-radius: 16px; background-image: url(%1Next_d.png);}").arg(ICON_PATH));
}

void Setting::on_down_pressed()
{
    qCritical() << kSource << "on_down_pressed";
    // Keeps currentPage inside the array used by displayWhichPage, whatever the arrow's own state.
    // From page 1 the step gives page 2, shown as "3/3".
    if (currentPage >= kPageCount - 1)
        return;
    ++currentPage;
    ui->label->setText(QStringLiteral("%1/%2").arg(currentPage + 1).arg(kPageCount));
    setArrows();
    displayWhichPage();
}

void Setting::on_up_pressed()
{
    qCritical() << kSource << "on_up_pressed";
    // The lower limit, so the index cannot fall below 0.
    if (currentPage <= 0)
        return;
    --currentPage;
    ui->label->setText(QStringLiteral("%1/%2").arg(currentPage + 1).arg(kPageCount));
    setArrows();
    displayWhichPage();
}

void Setting::markBusy()
{
    // Only an idle machine is marked: a running print keeps its own state.
    if (!servicebusy::mark())
        return;
    // The callback is optional: without it the local mark still stands, and only the cloud client
    // is not told.
    if (MenuHost::instance()->setPrinterBusy)
        MenuHost::instance()->setPrinterBusy();
}

void Setting::on_showPrinterStatus_pressed()
{
    qCritical() << kSource << "on_showPrinterStatus_pressed";
    openOnce(Status::instStatus);
}

void Setting::on_showLanguage_pressed()
{
    qCritical() << kSource << "on_showLanguage_pressed";
    openOnce(Language::instLanguage);
}

void Setting::on_showCalibration_pressed()
{
    qCritical() << kSource << "on_showCalibration_pressed";
    // Tested before markBusy, so the machine is not marked busy for a page that cannot open.
    // openOrExplain(nullptr) then tells the user.
    if (!MenuHost::instance()->openCalibration) {
        openOrExplain(nullptr);
        return;
    }
    markBusy();
    MenuHost::instance()->openCalibration();
}

void Setting::on_showHome_pressed()
{
    qCritical() << kSource << "on_showHome_pressed";
    // Runs on every press, also when the homing page is already open; openOnce then opens nothing.
    markBusy();
    openOnce(Home::instHome);
}

void Setting::on_showManualControl_pressed()
{
    qCritical() << kSource << "on_showManualControl_pressed";
    // The same order as for calibration: a missing opener is explained and leaves the machine
    // unmarked.
    if (!MenuHost::instance()->openManual) {
        openOrExplain(nullptr);
        return;
    }
    markBusy();
    MenuHost::instance()->openManual();
}

void Setting::on_showCameraStatus_pressed()
{
    qCritical() << kSource << "on_showCameraStatus_pressed";
    openOnce(CameraStatus::instCameraStatus);
}

void Setting::on_showFilamentDetection_pressed()
{
    qCritical() << kSource << "on_showFilamentDetection_pressed";
    // Swaps 1 and 2. Icon and file both follow from the new value, so they cannot disagree.
    filamentCheckState = filamentCheckState == 1 ? 2 : 1;
    const bool on = filamentCheckState == 1;
    setSwitchIcon(ui->showFilamentDetection, on ? "filament_detection.png" : "filament_detection_n.png");
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void Setting::on_showLedStatus_pressed()
{
    qCritical() << kSource << "on_showLedStatus_pressed";
    // Flipped first, because the icon, switchLight and the saved value all read it.
    ledOn = !ledOn;
    setSwitchIcon(ui->showLedStatus, ledOn ? "light.png" : "light_n.png");
    switchLight();
    // Saved without waiting for the board's answer, so the file holds the user's choice even when
    // the command fails.
    FILESNAMESPACE::LedStatusSaveFile()->setLedStatusSave(ledOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void Setting::on_showBuzzerStatus_pressed()
{
    qCritical() << kSource << "on_showBuzzerStatus_pressed";
    // Only the icon and the file change here; no command goes to the board.
    buzzerOn = !buzzerOn;
    setSwitchIcon(ui->showBuzzerStatus, buzzerOn ? "buzzer_up.png" : "buzzer_down.png");
    FILESNAMESPACE::BuzzerStatusSaveFile()->setBuzzerStatusSave(buzzerOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void Setting::on_showFactorySettings_pressed()
{
    qCritical() << kSource << "on_showFactorySettings_pressed";
    // The page has no parent, so it is a window of its own. It reaches this menu through
    // Setting::instSetting when the reset is done.
    openOnce(FactorySetting::instFactorySetting);
}

void Setting::on_showUpgrade_pressed()
{
    qCritical() << kSource << "on_showUpgrade_pressed";
    qCritical() << kSource << "on_showUpgrade_pressed testEnv : false";
    openOrExplain(MenuHost::instance()->openUpdate);
    // Once the update screen is up, the button keeps the plain round look, without its pressed picture.
    if (MenuHost::instance()->openUpdate)
        setSwitchIcon(ui->showUpgrade, "upgrade.png");
}

// The opener may be empty; openOrExplain deals with that case.
void Setting::on_showExtruder_pressed() { openOrExplain(MenuHost::instance()->openNozzle); }

void Setting::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    close();
}
