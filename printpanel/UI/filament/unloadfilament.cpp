// The change page.
#include "UI/filament/unloadfilament.h"

#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/filamentsteps.h"
#include "platform/timescale.h"
#include "ui_unloadfilament.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/unloadfilament";
const char *kRoundBack = "QToolButton{background-image:url(:/Resource/icon/Back.png);border-radius:16px;border:0px;}";
const char *kOkLook = "QToolButton{border: 1px solid #3993fa;color:#33aaff;border-radius:16px;font:14px;}";
}  // namespace

// Set by the constructor and cleared by the destructor; while it is set, the pause page does not
// open another change page.
UnloadFilament *UnloadFilament::instUnloadFilament = nullptr;

UnloadFilament::UnloadFilament(QWidget *parent) : QWidget(parent), ui(new Ui::UnloadFilament)
{
    qCritical() << kSource << "UnloadFilament";
    ui->setupUi(this);
    filamentsteps::setUpPage(this);
    instUnloadFilament = this;

    serialObject = filamentsteps::channel();
    targetTemp = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    // Not through Heating: the print's own nozzle target stays for its resume.
    const int sent = qMax(0, targetTemp - FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent());
    // The board gets the target less the stored difference, while the bar and the labels keep the
    // full target. With a target of 250 and a difference of 10 the line reads "M104 S240 T0"; a
    // difference above the target sends 0 instead of a negative value.
    filamentsteps::send(QStringLiteral("M104 S") + QString::number(sent) + QStringLiteral(" T0"));

    ui->progressBar->setRange(0, targetTemp);
    ui->ok->hide();
    showMessage(HeatingMessage);
    showTemperatures(FilamentHost::instance()->getCurrentExtruderTemp(), targetTemp);

    // The first step runs inside this constructor, so the slots must be connected before it; a
    // signal emitted earlier would be lost.
    connect(this, &UnloadFilament::sig_updateProgress, this, &UnloadFilament::updatePreheatProgress);
    connect(this, &UnloadFilament::sig_preheatCompleted, this, &UnloadFilament::preheatCompleted);
    connect(this, &UnloadFilament::sig_unloadFilamentCompleted, this, &UnloadFilament::unloadFilamentCompleted);
    connect(this, &UnloadFilament::sig_abnormalTemperature, this, &UnloadFilament::abnormalTemperature);
    connect(this, &UnloadFilament::sig_closePage, this, &UnloadFilament::closePage);

    performChangeFilamentProcess();
}

UnloadFilament::~UnloadFilament()
{
    qCritical() << kSource << "~UnloadFilament";
    // The link runs requests in the order asked: nothing the page asked
    // before comes after this stop.
    filamentsteps::releaseBoard();
    // G92 sets the extruder's position to zero without moving it, so the distances fed here do not
    // carry over into later moves.
    filamentsteps::send(QStringLiteral("G92 E0"));
    delete ui;
    if (instUnloadFilament == this)
        instUnloadFilament = nullptr;
}

// Each tick books the next one with a single shot instead of a repeating timer, so a tick that
// waits for the board cannot be overtaken by another. Qt drops the shot when the page is destroyed
// first.
void UnloadFilament::scheduleTick()
{
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kTickPauseMs)), this,
                       &UnloadFilament::performChangeFilamentProcess);
}

// One step evaluation. A step that waits for a move asks "M121" and goes on
// when the answer comes; the next tick follows a second after it.
void UnloadFilament::performChangeFilamentProcess()
{
    // Returning without booking a tick ends the chain for good, as closing is never reset.
    if (closing)
        return;
    auto show = [this](int current, int target) { showTemperatures(current, target); };
    if (!filamentsteps::watchNozzle(this, currentTemp, abnormalTemp, show)) {
        scheduleTick();  // the labels go on showing the nozzle
        return;
    }
    // Step 0 heats, 1 starts the push, 2 waits for it and starts the pull, 3 waits for the pull, 4
    // waits for the user, 5 waits for the fast feed and starts the slow one, 6 waits for that, and
    // 7 switches off and closes. A step number therefore names what is being waited for, not the
    // move about to start.
    switch (operationStep) {
    case 0:
        if (filamentsteps::heatStep(this, currentTemp, targetTemp)) {
            operationStep = 1;
            qDebug() << kSource << "performChangeFilamentProcess" << "preheatCompleted";
        }
        break;
    case 1:
        showMessage(UnloadingMessage);
        filamentsteps::playFeedTune();
        // F is in mm per minute: 10 mm at 180 take a little over 3 seconds, whereas the pull of
        // 600 mm at 2000 takes about 18.
        filamentsteps::startFeed(QStringLiteral("G1 E10 F180"));
        operationStep = 2;
        qDebug() << kSource << "performChangeFilamentProcess" << "prepare loading";
        break;
    case 4:
        // Set by on_ok_pressed() once the sensor has seen filament; until then the ticks go on
        // without moving anything.
        if (filamentInserted) {
            filamentsteps::startFeed(QStringLiteral("G1 E330 F2000"));
            showMessage(NewColourMessage);
            operationStep = 5;
            qDebug() << kSource << "performChangeFilamentProcess" << "start fast loading";
        }
        break;
    case 2:
    case 3:
    case 5:
    case 6:
        // The answer arrives later, when the user may have cancelled or the temperature may have
        // gone wrong. The state is checked again before a move is sent, and a page that must not
        // go on books no further tick.
        filamentsteps::askMotionFinished(this, [this](bool finished) {
            if (!stepsGoOn())
                return;
            if (finished) {
                switch (operationStep) {
                case 2:
                    // The next move is sent only after the previous one is reported finished, and
                    // the step changes with it, so the following M121 asks about the new move.
                    filamentsteps::send(QStringLiteral("G1 E-600 F2000"));
                    operationStep = 3;
                    qDebug() << kSource << "performChangeFilamentProcess" << "fast unloading";
                    break;
                case 3:
                    filamentsteps::stopNow();
                    showMessage(PullOutMessage);
                    emit sig_unloadFilamentCompleted();
                    operationStep = 4;
                    qDebug() << kSource << "performChangeFilamentProcess" << "unloading completed";
                    break;
                case 5:
                    filamentsteps::send(QStringLiteral("G1 E700 F180"));
                    operationStep = 6;
                    qDebug() << kSource << "performChangeFilamentProcess" << "start slow loading";
                    break;
                // Only step 6 gets here, since the outer switch lets 2, 3, 5 and 6 through.
                default:
                    operationStep = 7;
                    qDebug() << kSource << "performChangeFilamentProcess" << "change completed";
                    break;
                }
            }
            // An unfinished move leaves the step as it is, so the next tick asks the same question
            // again.
            scheduleTick();
        });
        // Leaves before the common scheduleTick() below; with both, two chains of ticks would run
        // side by side.
        return;
    case 7:
        filamentsteps::stopAndCool();
        emit sig_closePage();
        return;
    default:
        break;
    }
    scheduleTick();
}

void UnloadFilament::showTemperatures(int current, int target)
{
    filamentsteps::showTemperatures(ui->extruderTemp, ui->extruderTargetTemp, current, target);
}

void UnloadFilament::showMessage(int message)
{
    switch (message) {
    case HeatingMessage:
        ui->label->setText(tr("Heating extruder..."));
        break;
    case UnloadingMessage:
        ui->label->setText(tr("Unloading the filament,\n please wait…"));
        break;
    case PullOutMessage:
        ui->label->setText(tr("Pull out  filament,\n feed new filament, press [OK]."));
        break;
    default:
        ui->label->setText(tr("Press ok when new color appears"));
        break;
    }
}

void UnloadFilament::updatePreheatProgress()
{
    // QProgressBar ignores a value beyond its range, so an overshoot is capped: 253 with a target
    // of 250 shows as a full bar.
    ui->progressBar->setValue(qMin(currentTemp, targetTemp));
    ui->progressBar->repaint();
}

// While the nozzle pushes and pulls, the button stays as a way out: a board
// that never reports the move done must not leave a hot nozzle behind.
void UnloadFilament::preheatCompleted()
{
    ui->progressBar->hide();
    ui->close->setText(tr("Stop"));
}

// The old filament is out, so the user can confirm the new one with ok or leave. The close button
// turns into a round picture button: 32 pixels wide with a radius of 16, and no text over the
// image.
void UnloadFilament::unloadFilamentCompleted()
{
    ui->ok->show();
    ui->close->show();
    ui->close->setGeometry(104, 248, 32, 32);
    ui->close->setText(QString());
    ui->close->setStyleSheet(QLatin1String(kRoundBack));
}

void UnloadFilament::abnormalTemperature()
{
    qCritical() << kSource << "abnormalTemperature";
    filamentsteps::stopAndCool();
    ui->label->setText(tr("Abnormal temperature,\nPlease check the extruder."));
    ui->progressBar->hide();
    // Without ok no feed can be started; the close button stays and on_close_pressed() then closes
    // at once, without a question.
    ui->ok->hide();
}

void UnloadFilament::closePage()
{
    qCritical() << kSource << "closePage" << " close page: " << (closing ? "true" : "false");
    if (closing)
        return;
    // Set before the delay, so that ticks, late answers and further presses during the wait find
    // the page already closing.
    closing = true;
    ui->close->setEnabled(false);
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kCloseDelayMs)), this, &UnloadFilament::closeOperation);
}

void UnloadFilament::closeOperation() { close(); }

// Asks before abandoning; false when declined or the page went away meanwhile.
bool UnloadFilament::confirmCancel(bool stopping)
{
    const QString title = stopping ? tr("Stop unload") : tr("Cancel unload");
    const QString text = stopping ? tr("Are you sure to\n stop unload?") : tr("Are you sure to\n cancel unload?");
    // The order matters: closing is read only after a yes, because a no can also mean that the
    // page is gone.
    return filamentsteps::confirmed(this, title, text) && !closing;
}

void UnloadFilament::on_close_pressed()
{
    qCritical() << kSource << "on_close_pressed";
    if (closing)
        return;
    if (abnormalTemp) {
        close();
        return;
    }
    // Read before the question is asked, so the branch taken fits the step the user saw when
    // pressing, even if the steps move on meanwhile.
    const int stepNow = operationStep;
    if (stepNow == 0) {
        if (!confirmCancel(false))
            return;
        filamentsteps::stopOnCancel();
        emit sig_closePage();
    } else if (stepNow >= 1 && stepNow <= 3) {
        if (!confirmCancel(true))
            return;
        // The moves stop and the heaters go off whoever holds them: the
        // filament is half out and the nozzle must not stay hot unattended.
        filamentsteps::stopAndCool();
        emit sig_closePage();
    } else if (stepNow == 4 || stepNow == 6) {
        // Old filament is already out at these steps, so leaving needs no confirmation. In step 6
        // this is also how the user ends the slow feed once the new colour shows.
        filamentsteps::stopAndCool();
        emit sig_closePage();
    }
}

void UnloadFilament::on_ok_pressed()
{
    qCritical() << kSource << "on_ok_pressed";
    if (filamentInserted || askingSensor)
        return;
    // The button waits for the sensor's answer; the board may take seconds.
    askingSensor = true;
    ui->ok->setEnabled(false);
    filamentsteps::askFilament(this, [this](bool present) {
        askingSensor = false;
        ui->ok->setEnabled(true);
        // The page may have begun to close while the sensor was being asked; the answer then
        // changes nothing.
        if (closing || filamentInserted)
            return;
        if (present) {
            ui->ok->hide();
            // From here the close button serves as the ok of the loading phase, so it takes the
            // place and the look of one.
            ui->close->setText(tr("ok"));
            ui->close->setGeometry(60, 240, 120, 32);
            ui->close->setStyleSheet(QLatin1String(kOkLook));
            // Starts no move itself: the next tick in step 4 sees the flag and begins the fast
            // feed.
            filamentInserted = true;
        } else {
            // The step stays at 4 and ok is enabled again, so the user can insert the filament and
            // press once more.
            ui->label->setText(tr("Please insert the filament"));
        }
    });
}
