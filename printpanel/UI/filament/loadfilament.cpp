// The load page.
#include "UI/filament/loadfilament.h"

#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/filamentsteps.h"
#include "platform/timescale.h"
#include "ui_loadfilament.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/loadfilament";
}  // namespace

LoadFilament *LoadFilament::instLoadFilament = nullptr;

LoadFilament::LoadFilament(QWidget *parent) : QWidget(parent), ui(new Ui::LoadFilament)
{
    qCritical() << kSource << "LoadFilament";
    ui->setupUi(this);
    filamentsteps::setUpPage(this);
    instLoadFilament = this;

    serialObject = filamentsteps::channel();
    // The target is needed first: it goes to the board and is also the top of the progress bar,
    // whose value is therefore the nozzle reading in degrees.
    targetTemp = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    filamentsteps::heatNozzle(targetTemp);
    ui->progressBar->setRange(0, targetTemp);
    showMessage(HeatingMessage);
    showTemperatures(FilamentHost::instance()->getCurrentExtruderTemp(), targetTemp);

    connect(this, &LoadFilament::sig_updateProgress, this, &LoadFilament::updatePreheatProgress);
    connect(this, &LoadFilament::sig_preheatCompleted, this, &LoadFilament::preheatCompleted);
    connect(this, &LoadFilament::sig_abnormalTemperature, this, &LoadFilament::abnormalTemperature);
    connect(this, &LoadFilament::sig_closePage, this, &LoadFilament::closePage);

    // Lets the constructor return to the event loop before ticks and homing begin.
    QTimer::singleShot(1, this, &LoadFilament::performingLoadOperations);
}

LoadFilament::~LoadFilament()
{
    qCritical() << kSource << "~LoadFilament";
    // Comes first, so that a homing that ends later does not call into a destroyed page.
    ExecuteReturnHome()->setObject(nullptr);
    // The link runs requests in the order asked: nothing the page asked
    // before comes after this stop.
    filamentsteps::releaseBoard(homingStarted);
    delete ui;
    // A newer page may have taken the pointer over; it is cleared only if it still names this one.
    if (instLoadFilament == this)
        instLoadFilament = nullptr;
}

void LoadFilament::performingLoadOperations()
{
    // Starts the chain of ticks, so heating is followed while Z homes. The flag and the listener
    // are set before returnHome(): a page closed in mid-homing still lowers the head, and the end
    // of the homing finds its listener.
    performFilamentFeedingProcess();
    homingStarted = true;
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(true);
}

// Called by the homing when it ends. It just leaves a flag for step 1, so a homing that ends
// before the nozzle is hot is not lost.
void LoadFilament::checkReturnHomeDone()
{
    qCritical() << kSource << "checkReturnHomeDone";
    homeDone = true;
    filamentsteps::homingDone();
}

void LoadFilament::scheduleTick(int ms)
{
    // The page is the timer's context, so a tick still pending when the page is deleted is
    // dropped.
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(ms)), this, &LoadFilament::performFilamentFeedingProcess);
}

// One step evaluation. A step that asks the board goes on when the answer
// comes, so a silent board never holds the screen and asks never pile up.
void LoadFilament::performFilamentFeedingProcess()
{
    // Returning without a new tick ends the chain for good.
    if (closing)
        return;
    auto show = [this](int current, int target) { showTemperatures(current, target); };
    if (!filamentsteps::watchNozzle(this, currentTemp, abnormalTemp, show)) {
        scheduleTick();  // the labels go on showing the nozzle
        return;
    }
    // The steps run in order: 0 heats, 1 waits for the homing, 2 waits for filament, 3 starts the
    // fast feed, 4 waits for it and queues the slow one, 5 waits for that, 6 switches off and
    // closes. A step changes the number and leaves the rest to the next tick.
    switch (operationStep) {
    case 0:
        if (filamentsteps::heatStep(this, currentTemp, targetTemp)) {
            operationStep = 1;
            qDebug() << kSource << "performFilamentFeedingProcess" << "preheatCompleted";
        }
        break;
    case 1:
        if (homeDone) {
            operationStep = 2;
            qDebug() << kSource << "performFilamentFeedingProcess" << "home completed";
        }
        break;
    case 2:
        filamentsteps::askFilament(this, [this](bool present) {
            // The answer may arrive after a close was asked for; it must then neither move the
            // step on nor schedule a tick.
            if (!stepsGoOn())
                return;
            if (present) {
                operationStep = 3;
                qDebug() << kSource << "performFilamentFeedingProcess" << "insert filament";
                // After a prompt the user is still pushing the filament in, so the feed waits 1000
                // + 2000 = 3000 ms; filament that was there from the start waits 1000 ms.
                scheduleTick(insertPrompted ? kTickPauseMs + kInsertedPauseMs : kTickPauseMs);
                return;
            }
            if (!insertPrompted) {
                showMessage(InsertMessage);
                insertPrompted = true;
            }
            scheduleTick();
        });
        return;
    case 3:
        showMessage(BeginLoadingMessage);
        filamentsteps::playFeedTune();
        // F2000 is in mm per minute, so 330 mm take about ten seconds.
        filamentsteps::startFeed(QStringLiteral("G1 E330 F2000"));
        operationStep = 4;
        qDebug() << kSource << "performFilamentFeedingProcess" << "fast loading";
        break;
    case 4:
    case 5:
        // Both feeds end by the same question. A "finished" at step 4 queues the slow feed and
        // moves to 5, so the next "finished" belongs to the slow feed and gives 6. While the board
        // still moves, the step stays and is asked again a second later.
        filamentsteps::askMotionFinished(this, [this](bool finished) {
            if (!stepsGoOn())
                return;
            if (finished && operationStep == 4) {
                showMessage(NewColourMessage);
                filamentsteps::send(QStringLiteral("G1 E700 F180"));
                operationStep = 5;
                qDebug() << kSource << "performFilamentFeedingProcess" << "slow loading";
            } else if (finished) {
                operationStep = 6;
                qDebug() << kSource << "performFilamentFeedingProcess" << "slow loading completed";
            }
            scheduleTick();
        });
        return;
    // Step 6. No tick follows; the signal leads to closePage().
    default:
        filamentsteps::stopAndCool();
        emit sig_closePage();
        return;
    }
    scheduleTick();
}

void LoadFilament::showTemperatures(int current, int target)
{
    filamentsteps::showTemperatures(ui->extruderTemp, ui->extruderTargetTemp, current, target);
}

void LoadFilament::showMessage(int message)
{
    switch (message) {
    case HeatingMessage:
        ui->label->setText(tr("Heating extruder..."));
        break;
    case InsertMessage:
        ui->label->setText(tr("Please insert the filament"));
        break;
    case BeginLoadingMessage:
        ui->label->setText(tr("Preheat completed.\n Begin loading..."));
        break;
    default:
        ui->label->setText(tr("Press ok when new color appears"));
        break;
    }
}

void LoadFilament::updatePreheatProgress()
{
    // QProgressBar ignores values outside its range. With a target of 220, a reading of 245 is
    // shown as 220 instead of leaving the bar where it was.
    ui->progressBar->setValue(qMin(currentTemp, targetTemp));
    ui->progressBar->repaint();
}

void LoadFilament::preheatCompleted()
{
    // Just the looks change here. What the button does follows operationStep, so up to step 3 a
    // press on "ok" still asks the cancel question.
    ui->progressBar->hide();
    ui->close->setText(tr("ok"));
}

void LoadFilament::abnormalTemperature()
{
    qCritical() << kSource << "abnormalTemperature";
    // The page stays open with its message until the button is pressed.
    filamentsteps::stopAndCool();
    ui->label->setText(tr("Abnormal temperature,\nPlease check the extruder."));
    ui->progressBar->hide();
}

void LoadFilament::closePage()
{
    qCritical() << kSource << "closePage" << " close page: " << (closing ? "true" : "false");
    if (closing)
        return;
    // Set before the delay, so that ticks, late answers and a second request do nothing while the
    // page waits to close.
    closing = true;
    ui->close->setEnabled(false);
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kCloseDelayMs)), this, &LoadFilament::closeOperation);
}

void LoadFilament::closeOperation() { close(); }

void LoadFilament::on_close_pressed()
{
    // abnormalTemperature() has already stopped the machine, so there is nothing to ask or switch
    // off.
    if (abnormalTemp) {
        qCritical() << kSource << "on_close_pressed" << " close page 1";
        close();
        return;
    }
    // Ticks go on inside the dialog's loop, so a feed may have begun by the time the user
    // confirms. The branch stays the one chosen at the press, and its "M112" stops that feed too.
    const int stepNow = operationStep;
    if (stepNow <= 3) {
        // The dialog's loop may have closed or deleted the page meanwhile.
        if (!filamentsteps::confirmed(this, tr("Cancel load"), tr("Are you sure to\n cancel load?")) || closing)
            return;
        // The listener goes before the stop, so a homing cut short does not report to a page that
        // is closing.
        ExecuteReturnHome()->setObject(nullptr);
        filamentsteps::stopOnCancel();
        qCritical() << kSource << "on_close_pressed" << " close page 2";
        emit sig_closePage();
    } else if (stepNow == 4) {
        return;  // the fast feed must finish first
    } else {
        // During the slow feed "ok" means the new colour has come: the rest of the feed is cut off
        // without a question.
        filamentsteps::stopAndCool();
        qCritical() << kSource << "on_close_pressed" << " close page 3";
        emit sig_closePage();
    }
}
