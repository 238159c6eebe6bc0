// The in-print temperature dialog.
#include "UI/filament/easyadjusttempdialog.h"

#include "Dialog/boardnotice.h"
#include "Execute/executegetserialobject.h"
#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_easyadjusttempdialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "Dialog/easyadjusttempdialog";
}  // namespace

easyAdjustTempDialog *easyAdjustTempDialog::instEasyAdjustTempDialog = nullptr;

easyAdjustTempDialog::easyAdjustTempDialog(QString kind, QWidget *parent)
    : QDialog(parent), tempKind(std::move(kind)), ui(new Ui::easyAdjustTempDialog)
{
    qCritical() << kSource << "easyAdjustTempDialog" << tempKind;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    // The dialog registers itself, so its creator need not set the pointer.
    instEasyAdjustTempDialog = this;
    // The pointer only tells on_ok_pressed() that a serial object exists; the command itself goes
    // through BoardLink.
    if (ExecuteGetSerialObject() != nullptr)
        serialObject = ExecuteGetSerialObject()->serial();

    FilamentHost *host = FilamentHost::instance();
    // The nozzle's upper limit comes from the selected extruder's file, while the platform's
    // limits are fixed. A kind other than "Nozzle" gets the platform's values here.
    if (tempKind == QLatin1String("Nozzle")) {
        adjustTemp = host->getTargetExtruderTemp();
        adjustTempMax = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
        adjustTempMin = kNozzleMin;
    } else {
        adjustTemp = host->getTargetPlatformTemp();
        adjustTempMax = kPlatformMax;
        adjustTempMin = kPlatformMin;
    }
    // A target outside the range is pulled to its nearest limit and the button leading further out
    // is disabled. A nozzle target of 0 starts at 190 with minus off; a platform target of 120
    // starts at 100 with plus off.
    if (adjustTemp <= adjustTempMin) {
        adjustTemp = adjustTempMin;
        ui->extruderTempMinus->setEnabled(false);
        ui->extruderTempPlus->setEnabled(true);
    }
    if (adjustTemp >= adjustTempMax) {
        adjustTemp = adjustTempMax;
        ui->extruderTempMinus->setEnabled(true);
        ui->extruderTempPlus->setEnabled(false);
    }
    showValue();
}

easyAdjustTempDialog::~easyAdjustTempDialog()
{
    qCritical() << kSource << "~easyAdjustTempDialog";
    if (instEasyAdjustTempDialog == this)
        instEasyAdjustTempDialog = nullptr;
    delete ui;
}

void easyAdjustTempDialog::showValue() { ui->extruderTemperature->setText(QString::number(adjustTemp)); }

// Minus switches itself off on reaching the limit: a platform at 31 goes to 30, which is no longer
// above the minimum. Any value still above it enables both buttons, which brings plus back after
// the maximum was left.
void easyAdjustTempDialog::on_extruderTempMinus_pressed()
{
    adjustTemp -= 1;
    if (adjustTemp > adjustTempMin) {
        ui->extruderTempMinus->setEnabled(true);
        ui->extruderTempPlus->setEnabled(true);
    } else {
        adjustTemp = adjustTempMin;
        ui->extruderTempMinus->setEnabled(false);
    }
    showValue();
}

// Mirror of minus: a platform at 98 goes to 99 and keeps both buttons, and the next press reaches
// 100 and disables plus.
void easyAdjustTempDialog::on_extruderTempPlus_pressed()
{
    adjustTemp += 1;
    if (adjustTemp < adjustTempMax) {
        ui->extruderTempMinus->setEnabled(true);
        ui->extruderTempPlus->setEnabled(true);
    } else {
        adjustTemp = adjustTempMax;
        ui->extruderTempPlus->setEnabled(false);
    }
    showValue();
}

void easyAdjustTempDialog::on_ok_pressed()
{
    // Outside a running print the channel sends the line itself, after a free
    // command slot: the link does that, not the screen.
    if (serialObject != nullptr) {
        // The lambdas take a copy of the number and do not touch the dialog, which close() deletes
        // and which may be gone when they run.
        const int temperature = adjustTemp;
        // The dialog closes now: a change the printer did not take is told
        // by the application's own notice.
        QObject *context = QCoreApplication::instance();
        // Both kinds are compared by their exact text, so another kind sends nothing and the
        // dialog just closes.
        if (tempKind == QLatin1String("Nozzle"))
            BoardLink::instance()->run([temperature](SerialObject &s) { s.printingAdjustNozzleTemp(temperature); },
                                       context, tellWhenFailed());
        else if (tempKind == QLatin1String("Platform"))
            BoardLink::instance()->run([temperature](SerialObject &s) { s.printingAdjustPlatformTemp(temperature); },
                                       context, tellWhenFailed());
    }
    // Yes closes the dialog even when there was no serial object to send through.
    close();
}

void easyAdjustTempDialog::on_cancel_pressed() { close(); }
