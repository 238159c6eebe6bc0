// The levelling switch page.
#include "UI/calibration/switchautocalibration.h"
#include "Dialog/dialogwindow.h"

#include "Execute/onetimesclicked.h"
#include "Files/settingsvalues.h"
#include "UI/calibration/autocalibration.h"
#include "resources/resources.h"
#include "ui_switchautocalibration.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>

namespace {
constexpr const char *kSource = "UI/switchAutoCalibration";
}

SwitchAutoCalibration *SwitchAutoCalibration::instSwitchAutoCalibration = nullptr;

SwitchAutoCalibration::SwitchAutoCalibration(QWidget *parent) : QDialog(parent), ui(new Ui::SwitchAutoCalibration)
{
    qCritical() << kSource << "SwitchAutoCalibration" << __LINE__;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    fitLabelText(ui->title);
    initView();
    // on_autoSwitch_pressed ignores presses while this is null, so it is set here and does not
    // depend on the opener.
    instSwitchAutoCalibration = this;
}

SwitchAutoCalibration::~SwitchAutoCalibration()
{
    qDebug() << kSource << "~SwitchAutoCalibration" << __LINE__;
    if (instSwitchAutoCalibration == this)
        instSwitchAutoCalibration = nullptr;
    delete ui;
}

// Surrounding white space in the stored text is ignored, but the case counts. Anything other than
// "ON", an empty text included, is taken as off. Note the sense of the flag: switchOff is 0 when
// levelling is on and 1 when it is off.
void SwitchAutoCalibration::initView()
{
    // Read once, when the page opens.
    if (FILESNAMESPACE::AutoCalibrationSwitchFile()->getAutoCalibrationSwitch().trimmed() == QLatin1String("ON")) {
        switchOff = 0;
        ui->autoSwitch->setIcon(QIcon(ICON_PATH + "ON.png"));
        ui->start->show();
    } else {
        switchOff = 1;
        ui->autoSwitch->setIcon(QIcon(ICON_PATH + "OFF.png"));
        ui->start->hide();
    }
    // Draws at once instead of waiting for the event loop.
    repaint();
}

void SwitchAutoCalibration::initLabel()
{
    ui->title->setText(tr("Auto Calibration"));
    fitLabelText(ui->title);
}

void SwitchAutoCalibration::on_autoSwitch_pressed()
{
    // The click guard is shared; a press that comes while it is set is dropped before the setting
    // is touched.
    if (OneTimesClicked()->isHasClicked())
        return;
    OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
    if (instSwitchAutoCalibration == nullptr)
        return;
    // Toggles from the flag, not from the file, which is not read again. Each branch changes the
    // flag, the stored text, the start button and the icon together; changing only some of them
    // would leave the picture at odds with the setting.
    if (switchOff == 0) {
        switchOff = 1;
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(QStringLiteral("OFF"));
        ui->start->hide();
        ui->autoSwitch->setIcon(QIcon(ICON_PATH + "OFF.png"));
    } else {
        switchOff = 0;
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(QStringLiteral("ON"));
        ui->autoSwitch->setIcon(QIcon(ICON_PATH + "ON.png"));
        ui->start->show();
    }
}

// Does not test the switch itself: it relies on the start button being hidden while the switch is
// off. A levelling page that is already open is left as it is, and this page stays open behind the
// new one.
void SwitchAutoCalibration::on_start_pressed()
{
    if (AutoCalibration::instAutoCalibration != nullptr)
        return;
    AutoCalibration::instAutoCalibration = new AutoCalibration(level_nine_points, nullptr);
    AutoCalibration::instAutoCalibration->show();
}

void SwitchAutoCalibration::on_back_pressed()
{
    qDebug() << kSource << "on_back_pressed" << __LINE__;
    // Closing deletes the page. The switch needs no saving here, as each accepted press has stored
    // it already.
    close();
}
