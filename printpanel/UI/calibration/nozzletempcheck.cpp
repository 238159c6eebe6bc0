// The nozzle temperature offset page.
#include "UI/calibration/nozzletempcheck.h"
#include "Dialog/dialogwindow.h"

#include "Execute/onetimesclicked.h"
#include "Files/settingsvalues.h"
#include "UI/calibration/selectextruder.h"
#include "resources/resources.h"
#include "ui_nozzletempcheck.h"

#include <QtCore/QDebug>
#include <unistd.h>

namespace {
constexpr const char *kSource = "UI/nozzletempcheck";
}

NozzleTempCheck *NozzleTempCheck::instNozzleTempCheck = nullptr;

void NozzleTempCheck::openPage()
{
    if (instNozzleTempCheck != nullptr)
        return;
    instNozzleTempCheck = new NozzleTempCheck(nullptr);
    instNozzleTempCheck->show();
}

NozzleTempCheck::NozzleTempCheck(QWidget *parent) : QDialog(parent), ui(new Ui::NozzleTempCheck)
{
    qCritical() << kSource << "NozzleTempCheck" << __LINE__;
    ui->setupUi(this);
    fitLabelText(ui->label);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    // A value stored out of range is shown as it is; the steps bring it back.
    tempDifferent = FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent();
    // Both buttons keep their enabled state here, even at a limit; only a press disables one.
    showDifferent();
}

NozzleTempCheck::~NozzleTempCheck()
{
    qCritical() << kSource << "~NozzleTempCheck" << __LINE__;
    if (instNozzleTempCheck == this)
        instNozzleTempCheck = nullptr;
    delete ui;
}

void NozzleTempCheck::showDifferent() { ui->TempDifferent->setText(QString::number(tempDifferent)); }

// Going from 1 to 0 disables the button. A stored value below the range is brought to 0 by one
// press, for example -5 to 0, while one above it, such as 45, comes down by one each time.
void NozzleTempCheck::on_TempDifferentMinus_pressed()
{
    qCritical() << kSource << "on_TempDifferentMinus_pressed" << __LINE__;
    tempDifferent -= 1;
    if (tempDifferent <= 0) {
        tempDifferent = 0;
        ui->TempDifferentMinus->setEnabled(false);
    }
    // The value has just gone down, so Plus may have been disabled at the maximum and is given
    // back.
    ui->TempDifferentPlus->setEnabled(true);
    showDifferent();
}

void NozzleTempCheck::on_TempDifferentPlus_pressed()
{
    qCritical() << kSource << "on_TempDifferentPlus_pressed" << __LINE__;
    // 28 becomes 29 here. From 29 the test fails, so the other branch sets 30 and disables the
    // button; it also brings a value above the range, such as 45, straight down to 30.
    if (tempDifferent + 1 < kMaxDifferent) {
        tempDifferent += 1;
    } else {
        tempDifferent = kMaxDifferent;
        ui->TempDifferentPlus->setEnabled(false);
    }
    ui->TempDifferentMinus->setEnabled(true);
    showDifferent();
}

// The sync asks the system to write its cached file data to disk, so the new value does not wait
// in memory where a power cut could lose it.
void NozzleTempCheck::on_next_pressed()
{
    // The value is stored even when the press guard then drops the press.
    FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(tempDifferent);
    ::sync();
    if (!acceptGuardedPress())
        return;
    // If the nozzle type page exists already, no second one is made and this page stays open.
    if (SelectExtruder::instSelectExtruder != nullptr)
        return;
    SelectExtruder::instSelectExtruder = new SelectExtruder(nullptr);
    SelectExtruder::instSelectExtruder->show();
    // Closed only after the next page is shown. Closing also deletes this page, so nothing may use
    // its members afterwards.
    close();
}

void NozzleTempCheck::on_back_pressed() { close(); }
