// The preheat page.
#include "UI/filament/preheat.h"

#include "Dialog/boardnotice.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/filamentsteps.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_preheat.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

namespace {
constexpr const char *kSource = "UI/preheat";
constexpr int kRefreshMs = 1000;

// Blue when the start button can be used, grey when both heaters are switched off.
const char *kBlueStyle =
    "QToolButton{font:14px; border:1px solid rgba(51,170,255,127); border-radius:16px; background:white; "
    "color:rgb(51,170,255);}";
const char *kGreyStyle = "QToolButton{font:14px; border:1px solid #e0e0e0; color:#e0e0e0; border-radius:16px;}";

// Read from the settings at each call, so the limit follows the nozzle type stored at that moment.
int nozzleMaximum() { return FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp(); }
}  // namespace

Preheat *Preheat::instPreheat = nullptr;
// These are static so that a preheat and its choices outlive the page. Here 0 means heating and 1
// means stopped; other pages read it to decide whether a cancel may switch the heaters off.
int Preheat::preheatState = 1;
// Which heaters a start uses: 0 the nozzle, 1 the platform, 2 both, 3 neither.
int Preheat::preheatSetState = 2;
int Preheat::extruderSetTemp = 220;
int Preheat::platformSetTemp = 50;
// The two switches count the same way round: 0 is on and 1 is off.
int Preheat::preheatButtonExtruderState = 0;
int Preheat::preheatButtonPlatformState = 0;

Preheat::Preheat(QWidget *parent) : QDialog(parent), ui(new Ui::Preheat)
{
    qCritical() << kSource << "Preheat";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);

    tempAdjustTimer = new QTimer(this);
    tempAdjustTimer->setInterval(kRepeatMs);
    // 4 means that no temperature button is held; 0 to 3 name the four buttons.
    tempAdjustMode = 4;

    if (ExecuteGetSerialObject() != nullptr)
        serialObject = ExecuteGetSerialObject()->serial();
    filamentsteps::send(QStringLiteral("M18"));

    const int maximum = nozzleMaximum();
    // The kept temperature may come from a nozzle type that allowed more. With 220 kept and a
    // maximum of 200, the page starts at 200.
    if (maximum < extruderSetTemp)
        extruderSetTemp = maximum;

    // The editing layout comes first, as it also sets the bar ranges. showStartStop() then follows
    // the kept state: with a preheat running it changes to the heating layout and sends the
    // temperatures again, otherwise it sends both heaters off.
    initView();
    showOnOff();
    showStartStop();
    connect(tempAdjustTimer, &QTimer::timeout, this, &Preheat::displayExtruderAndPlatformTempValue);
}

Preheat::~Preheat()
{
    qCritical() << kSource << "~Preheat";
    if (instPreheat == this)
        instPreheat = nullptr;
    delete ui;
}

// The shared press guard; false when the press is dropped or the page went
// away while pending events were processed.
bool Preheat::guard()
{
    if (OneTimesClicked()->isHasClicked())
        return false;
    // Processing events can close and delete the page. A caller that gets false must return at
    // once without touching a member.
    QPointer<Preheat> alive(this);
    OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
    QApplication::processEvents();
    return !alive.isNull();
}

void Preheat::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    if (!guard())
        return;
    // Neither this nor the destructor changes preheatState or the heaters, so a running preheat
    // goes on after the page has gone.
    close();
}

void Preheat::startRepeat(int mode)
{
    // Cleared before the guard, not after it: the release may be handled inside the guard's event
    // processing, and clearing the flag later would lose it and leave the timer running with no
    // finger on the button.
    m_released = false;
    if (!guard())
        return;
    if (m_released)  // the finger came up while the guard processed events
        return;
    tempAdjustMode = mode;
    // The first step comes one kRepeatMs after this, then one degree for each further interval.
    tempAdjustTimer->start();
}

void Preheat::stopRepeat()
{
    m_released = true;
    tempAdjustTimer->stop();
    tempAdjustMode = 4;
}

// Modes 0 and 1 lower and raise the nozzle, 2 and 3 the platform; the number selects the case in
// displayExtruderAndPlatformTempValue().
void Preheat::on_extruderTempMinus_pressed() { startRepeat(0); }
void Preheat::on_extruderTempMinus_released() { stopRepeat(); }
void Preheat::on_extruderTempPlus_pressed() { startRepeat(1); }
void Preheat::on_extruderTempPlus_released() { stopRepeat(); }
void Preheat::on_platformTempMinus_pressed() { startRepeat(2); }
void Preheat::on_platformTempMinus_released() { stopRepeat(); }
void Preheat::on_platformTempPlus_pressed() { startRepeat(3); }
void Preheat::on_platformTempPlus_released() { stopRepeat(); }

// Does one step of the held button and writes both values. initView() calls it as well: with mode
// 4 it changes no value and just fills the labels.
void Preheat::displayExtruderAndPlatformTempValue()
{
    auto stepDown = [this](int &value, QToolButton *minus, QToolButton *plus) {
        value -= 1;
        // At the lower limit the value is held, the minus button goes dead and the repeat ends,
        // though the finger may still be down. A later step up enables minus again.
        if (value <= kMinSetTemp) {
            value = kMinSetTemp;
            minus->setEnabled(false);
            tempAdjustTimer->stop();
            tempAdjustMode = 4;
        } else {
            minus->setEnabled(true);
            plus->setEnabled(true);
        }
    };
    auto stepUp = [this](int &value, int maximum, QToolButton *minus, QToolButton *plus) {
        value += 1;
        // From 219 with a maximum of 220 the step gives 220, which is not below the maximum, so
        // plus is disabled and the repeat ends. A value already above the maximum is brought down
        // to it here.
        if (value < maximum) {
            minus->setEnabled(true);
            plus->setEnabled(true);
        } else {
            value = maximum;
            plus->setEnabled(false);
            tempAdjustTimer->stop();
            tempAdjustMode = 4;
        }
    };
    switch (tempAdjustMode) {
    case 0:
        stepDown(extruderSetTemp, ui->extruderTempMinus, ui->extruderTempPlus);
        break;
    case 1:
        stepUp(extruderSetTemp, nozzleMaximum(), ui->extruderTempMinus, ui->extruderTempPlus);
        break;
    case 2:
        stepDown(platformSetTemp, ui->platformTempMinus, ui->platformTempPlus);
        break;
    case 3:
        stepUp(platformSetTemp, kMaxPlatformTemp, ui->platformTempMinus, ui->platformTempPlus);
        break;
    default:
        tempAdjustTimer->stop();
        break;
    }
    ui->extruderTemperature->setText(QString::number(extruderSetTemp));
    ui->platformTemperature->setText(QString::number(platformSetTemp));
}

void Preheat::on_switchExtruder_pressed()
{
    if (!guard())
        return;
    // 1 - state swaps 0 and 1; the test leaves any other value alone.
    if (preheatButtonExtruderState == 0 || preheatButtonExtruderState == 1)
        preheatButtonExtruderState = 1 - preheatButtonExtruderState;
    showOnOff();
}

void Preheat::on_switchPlatform_pressed()
{
    if (!guard())
        return;
    if (preheatButtonPlatformState == 0 || preheatButtonPlatformState == 1)
        preheatButtonPlatformState = 1 - preheatButtonPlatformState;
    showOnOff();
}

void Preheat::showOnOff()
{
    qCritical() << kSource << "showOnOff";
    auto setSwitch = [](QToolButton *button, int state) {
        if (state == 0)
            button->setIcon(QIcon(ICON_PATH + QStringLiteral("ON.png")));
        else if (state == 1)
            button->setIcon(QIcon(ICON_PATH + QStringLiteral("OFF.png")));
    };
    setSwitch(ui->switchExtruder, preheatButtonExtruderState);
    setSwitch(ui->switchPlatform, preheatButtonPlatformState);
    // With neither heater chosen there is nothing to start, so the button is greyed and disabled.
    const bool none = preheatButtonExtruderState == 1 && preheatButtonPlatformState == 1;
    ui->start_stop->setStyleSheet(QLatin1String(none ? kGreyStyle : kBlueStyle));
    ui->start_stop->setEnabled(!none);
}

void Preheat::on_start_stop_pressed()
{
    if (!guard())
        return;
    // The temperatures may have been changed since initView() set the ranges, and the bars must
    // end at the values about to be sent.
    ui->progressBar->setRange(0, extruderSetTemp);
    ui->progressBarPlatform->setRange(0, platformSetTemp);
    // One button starts and stops: 1 becomes 0 on a start and 0 becomes 1 on an abort. The new
    // state must be in place before showStartStop() reads it.
    if (preheatState == 0 || preheatState == 1)
        preheatState = 1 - preheatState;
    const int nozzle = preheatButtonExtruderState;
    const int platform = preheatButtonPlatformState;
    // Turns the two switches into one case: nozzle 0 and platform 1 give 0, nozzle 1 and platform
    // 0 give 1, both on give 2. With both off the state is also forced back to stopped.
    if (nozzle == 0 && platform == 1) {
        preheatSetState = 0;
    } else if (nozzle == 1 && platform == 0) {
        preheatSetState = 1;
    } else if (nozzle == 1 && platform == 1) {
        preheatSetState = 3;
        preheatState = 1;
    } else {
        preheatSetState = 2;
    }
    showStartStop();
}

// Brings layout and board in line with the static state. It sends heater commands as well as
// drawing, so it is not a plain redraw.
void Preheat::showStartStop()
{
    qCritical() << kSource << "showStartStop";
    if (preheatState == 1) {
        qCritical() << kSource << "showStartStop" << "Preheat_Stop";
        initView();
        filamentsteps::heatersOff();
    } else if (preheatState == 0) {
        qCritical() << kSource << "showStartStop" << "Preheat_Start";
        switch (preheatSetState) {
        case 0:
            showExtruderPreheatPage();
            // The heater not chosen is given a target of 0.
            heat(extruderSetTemp, 0);
            break;
        case 1:
            showPlatformPreheatPage();
            heat(0, platformSetTemp);
            break;
        case 2:
            showExtruderAndPlatformPreheatPage();
            heat(extruderSetTemp, platformSetTemp);
            break;
        default:
            break;
        }
        // Fills the labels at once and starts their refresh, which then keeps itself going.
        showExtruderOrPlatformTemp();
    }
}

void Preheat::heat(int nozzle, int platform)
{
    // Without a channel the page still changes its layout, but nothing is sent.
    if (serialObject == nullptr)
        return;
    // A heat-up the printer did not take is told; the page keeps its state.
    BoardLink::instance()->run([nozzle, platform](SerialObject &serial) { serial.HeatingStelvoII(nozzle, platform); },
                               this, tellWhenFailed());
}

// Shows both heaters, even when the layout hides one of them, and calls itself again while the
// preheat runs.
void Preheat::showExtruderOrPlatformTemp()
{
    FilamentHost *host = FilamentHost::instance();
    auto refresh = [](int current, int target, int setTemp, int switchState, QProgressBar *bar, QLabel *value,
                      QLabel *second) {
        // The smaller of the two, since the bar ignores values above its range: with 220 set, a
        // reading of 225 shows as a full bar.
        bar->setValue(setTemp < current ? setTemp : current);
        bar->repaint();
        // A heater that is switched on shows its reading and, in the second label, "/" and the
        // board's target. One that is off has no target to show, so its reading moves to the
        // second label with the unit.
        if (switchState == 0) {
            value->setText(QString::number(current));
            second->setText(QStringLiteral("/") + QString::number(target) + QStringLiteral("℃"));
        } else if (switchState == 1) {
            value->setText(QString());
            second->setText(QString::number(current) + QStringLiteral("℃"));
        }
    };
    refresh(host->getCurrentExtruderTemp(), host->getTargetExtruderTemp(), extruderSetTemp, preheatButtonExtruderState,
            ui->progressBar, ui->labelTemperatureExturder, ui->labelTemperatureExturder_2);
    refresh(host->getCurrentPlatformTemp(), host->getTargetPlatformTemp(), platformSetTemp, preheatButtonPlatformState,
            ui->progressBarPlatform, ui->labelTemperaturePlatform, ui->labelTemperaturePlatform_2);
    // A stop ends the refresh at its next run. With the page as context, a pending run is dropped
    // when the page is deleted.
    if (preheatState == 0)
        QTimer::singleShot(kRefreshMs, this, &Preheat::showExtruderOrPlatformTemp);
}

namespace {
// Where a widget stands, in its parent's coordinates, and whether it is seen.
struct Place {
    QWidget *widget;
    int x, y;
    bool shown;
};
// Touches just the widgets it is given; the others keep their place and visibility from the layout
// before. Each layout therefore has to show or hide what the previous one may have left.
void applyPlaces(std::initializer_list<Place> places)
{
    for (const Place &p : places) {
        p.widget->move(p.x, p.y);
        p.widget->setVisible(p.shown);
    }
}
}  // namespace

void Preheat::initView()
{
    qCritical() << kSource << "initView";
    // Lists the heating labels and bars too, as hidden, and puts back the titles that the heating
    // layouts have moved. Without this an abort would leave parts of the heating view on the
    // editing view.
    applyPlaces({{ui->extruder, 10, 9, true},
                 {ui->switchExtruder, 152, 0, true},
                 {ui->extruderTempMinus, 15, 50, true},
                 {ui->extruderTempPlus, 160, 50, true},
                 {ui->extruderTemperature, 82, 60, true},
                 {ui->extruderTemperatureSign, 130, 68, true},
                 {ui->labelTemperatureExturder, 120, 10, false},
                 {ui->labelTemperatureExturder_2, 182, 12, false},
                 {ui->progressBar, 10, 52, false},
                 {ui->labelPlatform, 10, 128, true},
                 {ui->switchPlatform, 150, 118, true},
                 {ui->platformTempMinus, 15, 167, true},
                 {ui->platformTempPlus, 160, 167, true},
                 {ui->platformTemperature, 82, 176, true},
                 {ui->platformTemperatureSign, 130, 184, true},
                 {ui->labelTemperaturePlatform, 111, 129, false},
                 {ui->labelTemperaturePlatform_2, 185, 129, false},
                 {ui->progressBarPlatform, 12, 160, false}});
    ui->start_stop->setText(tr("Start"));
    ui->widgetBack->show();
    // Also needed when the page is reopened during a preheat: the heating layout then appears
    // without a press on start, which would set the ranges.
    ui->progressBar->setRange(0, extruderSetTemp);
    ui->progressBarPlatform->setRange(0, platformSetTemp);
    // Writes the set temperatures into the labels; with no button held it changes neither.
    displayExtruderAndPlatformTempValue();
}

void Preheat::showExtruderPreheatPage()
{
    qCritical() << kSource << "showExtruderPreheatPage";
    // The nozzle's title, labels and bar move to the upper half, as the platform's rows are
    // hidden.
    applyPlaces({{ui->extruder, 10, 30, true},
                 {ui->labelTemperatureExturder, 136, 28, true},
                 {ui->labelTemperatureExturder_2, 182, 31, true},
                 {ui->progressBar, 10, 70, true}});
    // The casts give the braced list a single element type; the loop cannot deduce one from
    // pointers to different widget classes.
    for (QWidget *w : {static_cast<QWidget *>(ui->switchExtruder), static_cast<QWidget *>(ui->extruderTempMinus),
                       static_cast<QWidget *>(ui->extruderTempPlus), static_cast<QWidget *>(ui->extruderTemperature),
                       static_cast<QWidget *>(ui->extruderTemperatureSign), static_cast<QWidget *>(ui->labelPlatform),
                       static_cast<QWidget *>(ui->switchPlatform), static_cast<QWidget *>(ui->platformTempMinus),
                       static_cast<QWidget *>(ui->platformTempPlus), static_cast<QWidget *>(ui->platformTemperature),
                       static_cast<QWidget *>(ui->platformTemperatureSign),
                       static_cast<QWidget *>(ui->labelTemperaturePlatform),
                       static_cast<QWidget *>(ui->labelTemperaturePlatform_2),
                       static_cast<QWidget *>(ui->progressBarPlatform)})
        w->hide();
    // The same button now ends the preheat: its next press turns preheatState from 0 back to 1.
    ui->start_stop->setText(tr("Abort"));
    ui->widgetBack->show();
}

void Preheat::showPlatformPreheatPage()
{
    qCritical() << kSource << "showPlatformPreheatPage";
    // The platform takes the same places that the nozzle has in its own layout, since just one of
    // the two is seen at a time.
    applyPlaces({{ui->labelPlatform, 10, 30, true},
                 {ui->labelTemperaturePlatform, 136, 28, true},
                 {ui->labelTemperaturePlatform_2, 182, 31, true},
                 {ui->progressBarPlatform, 10, 70, true}});
    for (QWidget *w : {static_cast<QWidget *>(ui->extruder), static_cast<QWidget *>(ui->switchExtruder),
                       static_cast<QWidget *>(ui->extruderTempMinus), static_cast<QWidget *>(ui->extruderTempPlus),
                       static_cast<QWidget *>(ui->extruderTemperature),
                       static_cast<QWidget *>(ui->extruderTemperatureSign),
                       static_cast<QWidget *>(ui->labelTemperatureExturder),
                       static_cast<QWidget *>(ui->labelTemperatureExturder_2), static_cast<QWidget *>(ui->progressBar),
                       static_cast<QWidget *>(ui->switchPlatform), static_cast<QWidget *>(ui->platformTempMinus),
                       static_cast<QWidget *>(ui->platformTempPlus), static_cast<QWidget *>(ui->platformTemperature),
                       static_cast<QWidget *>(ui->platformTemperatureSign)})
        w->hide();
    ui->start_stop->setText(tr("Abort"));
    ui->widgetBack->show();
}

void Preheat::showExtruderAndPlatformPreheatPage()
{
    // With both heaters on, the nozzle keeps the upper half and the platform the lower.
    applyPlaces({{ui->extruder, 10, 26, true},
                 {ui->labelTemperatureExturder, 138, 26, true},
                 {ui->labelTemperatureExturder_2, 184, 28, true},
                 {ui->progressBar, 10, 72, true},
                 {ui->labelPlatform, 10, 132, true},
                 {ui->labelTemperaturePlatform, 140, 132, true},
                 {ui->labelTemperaturePlatform_2, 185, 134, true},
                 {ui->progressBarPlatform, 10, 180, true}});
    // Here just the switches and the temperature controls are hidden, so the set values cannot be
    // changed while heating; titles, readings and bars of both heaters stay.
    for (QWidget *w : {static_cast<QWidget *>(ui->switchExtruder), static_cast<QWidget *>(ui->extruderTempMinus),
                       static_cast<QWidget *>(ui->extruderTempPlus), static_cast<QWidget *>(ui->extruderTemperature),
                       static_cast<QWidget *>(ui->extruderTemperatureSign), static_cast<QWidget *>(ui->switchPlatform),
                       static_cast<QWidget *>(ui->platformTempMinus), static_cast<QWidget *>(ui->platformTempPlus),
                       static_cast<QWidget *>(ui->platformTemperature),
                       static_cast<QWidget *>(ui->platformTemperatureSign)})
        w->hide();
    ui->start_stop->setText(tr("Abort"));
    ui->widgetBack->show();
}
