// The manual feed page.
#include "UI/filament/manualloadfilament.h"

#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/filamentsteps.h"
#include "platform/timescale.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_manualloadfilament.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/manualloadfilament";
// Filled blue marks the chosen length and outlined blue the others. The outlined style is also the
// look of the load button when it is enabled, and the grey one its look during a feed.
const char *kChosen = "border-radius:16px;font:16px;color:#ffffff;background-color:#3993FA;";
const char *kUnchosen = "font:16px;color:#3993FA;border-radius:16px;border: 1px solid #3993FA;";
const char *kLoadDisabled = "font:16px;color:#e0e0e0;border-radius:16px;border:1px solid #e0e0e0;";
const char *kRoundBack =
    "QToolButton{background-image: url(:/Resource/icon/Back.png);border-radius:16px;border: 0px;}"
    "QToolButton:pressed{background-image: url(:/Resource/icon/Back_c.png);border-radius:16px;border: 0px;}";

int scaled(int ms) { return static_cast<int>(tessaro::scaledMs(ms)); }

// "M121" answers "ok F" once every move has finished. A failed exchange counts
// as still too: a silent board must not hold the heater on for ever.
bool motionStill(const BoardReply &reply)
{
    // Unlike askMotionFinished(), which takes a failure as moving, this counts an exchange as
    // moving only if it succeeded, its text begins with "ok" and motionFinished() turns it down.
    // Anything else lets the idle countdown go on.
    return !reply.ok() || SerialObject::motionFinished(reply.text) ||
           !reply.text.trimmed().startsWith(QLatin1String("ok"));
}
}  // namespace

ManualLoadFilament *ManualLoadFilament::instManualLoadFilament = nullptr;

ManualLoadFilament::ManualLoadFilament(QWidget *parent) : QWidget(parent), ui(new Ui::ManualLoadFilament)
{
    qCritical() << kSource << "ManualLoadFilament";
    ui->setupUi(this);
    filamentsteps::setUpPage(this);
    instManualLoadFilament = this;

    // The feed controls stay hidden until the nozzle is hot and Z is homed;
    // showFilamentSelectPage() brings them out.
    ui->selectOne->hide();
    ui->selectTwo->hide();
    ui->selectThree->hide();
    ui->load->hide();

    serialObject = filamentsteps::channel();
    targetTemp = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderTemp();
    filamentsteps::heatNozzle(targetTemp);

    ui->progressBar->setRange(0, targetTemp);
    ui->message->setText(tr("Heating extruder..."));
    showTemperatures(FilamentHost::instance()->getCurrentExtruderTemp(), targetTemp);

    connect(this, &ManualLoadFilament::sig_updateProgress, this, &ManualLoadFilament::updatePreheatProgress);
    connect(this, &ManualLoadFilament::sig_preheatCompleted, this, &ManualLoadFilament::preheatCompleted);
    connect(this, &ManualLoadFilament::sig_abnormalTemperature, this, &ManualLoadFilament::abnormalTemperature);
    connect(this, &ManualLoadFilament::sig_showFilamentSelectPage, this,
            &ManualLoadFilament::showFilamentSelectPage);
    connect(this, &ManualLoadFilament::sig_enableLoadBtn, this, &ManualLoadFilament::enableLoadBtn);
    connect(this, &ManualLoadFilament::sig_closePage, this, &ManualLoadFilament::closePage);

    // Homing and ticks start apart and run side by side; they meet in homeDone, which step 1 waits
    // for.
    QTimer::singleShot(1, this, &ManualLoadFilament::performingManualLoadOperations);
    QTimer::singleShot(scaled(100), this, &ManualLoadFilament::performManualFilamentFeedingProcess);
}

ManualLoadFilament::~ManualLoadFilament()
{
    qCritical() << kSource << "~ManualLoadFilament";
    // The listener is removed before the board is released, so no homing reports to a page being
    // destroyed.
    ExecuteReturnHome()->setObject(nullptr);
    filamentsteps::releaseBoard(homingStarted);
    delete ui;
    if (instManualLoadFilament == this)
        instManualLoadFilament = nullptr;
}

void ManualLoadFilament::performingManualLoadOperations()
{
    // Set before the homing starts, so the destructor lowers the head even if the page closes
    // before the homing ends.
    homingStarted = true;
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(true);
}

void ManualLoadFilament::checkReturnHomeDone()
{
    qCritical() << kSource << "checkReturnHomeDone";
    // Kept as a flag because the homing may end while step 0 is still heating; step 1 reads it
    // later.
    homeDone = true;
    filamentsteps::homingDone();
}

void ManualLoadFilament::scheduleTick()
{
    QTimer::singleShot(scaled(kTickMs), this, &ManualLoadFilament::performManualFilamentFeedingProcess);
}

void ManualLoadFilament::performManualFilamentFeedingProcess()
{
    if (closing)
        return;
    auto show = [this](int current, int target) { showTemperatures(current, target); };
    // No tick is scheduled after an abnormal reading: the labels keep that reading and the page
    // waits for the back button.
    if (!filamentsteps::watchNozzle(this, currentTemp, abnormalTemp, show))
        return;
    switch (operationStep) {
    case 0:
        if (filamentsteps::heatStep(this, currentTemp, targetTemp)) {
            operationStep = 1;
            qDebug() << kSource << "performManualFilamentFeedingProcess" << "preheatCompleted";
        }
        break;
    case 1:
        if (homeDone) {
            operationStep = 2;
            // Set before the first "M121", since a countdown left at zero would close the page
            // after two answers.
            idleCountdown = kIdleTicks;
            emit sig_showFilamentSelectPage();
            qDebug() << kSource << "performManualFilamentFeedingProcess" << "home completed";
        }
        break;
    default:
        // Step 2, the feeding step, lasts until the page closes. Without a channel there is no one
        // to ask, so the ticks just refresh the labels and the idle countdown stands still.
        if (serialObject == nullptr)
            break;
        // The tick ends with the answer; the next one follows a second after it.
        BoardLink::instance()->check(QStringLiteral("M121"), this, [this](const BoardReply &reply) {
            // An answer that comes after the close was asked for must not restart the ticks or
            // enable the load button.
            if (closing || abnormalTemp)
                return;
            stillCheck(motionStill(reply));
        });
        return;
    }
    scheduleTick();
}

// Takes one "M121" answer, both to free the load button after a feed and to count idle time. From
// 300, 301 still answers in a row bring the countdown to -1 and the next one closes the page, a
// little over five minutes at one a second.
void ManualLoadFilament::stillCheck(bool still)
{
    if (still) {
        // loadEnabled starts true and goes false with a press, so the signal comes once after a
        // feed and not with each still answer.
        if (!loadEnabled) {
            loadEnabled = true;
            emit sig_enableLoadBtn();
        }
        if (idleCountdown < 0) {
            qCritical() << kSource << "performManualFilamentFeedingProcess" << "idle close";
            // Heaters off before the close is asked for; closing itself waits another
            // kCloseDelayMs.
            filamentsteps::stopAndCool();
            emit sig_closePage();
            return;
        }
        --idleCountdown;
    } else {
        // Movement gives the full idle time back, so a long feed does not use it up.
        idleCountdown = kIdleTicks;
    }
    scheduleTick();
}

void ManualLoadFilament::showTemperatures(int current, int target)
{
    filamentsteps::showTemperatures(ui->extruderCurrentTemp, ui->extruderTargetTemp, current, target);
}

void ManualLoadFilament::updatePreheatProgress()
{
    // Held at the target because the bar ignores a value above its range.
    ui->progressBar->setValue(qMin(currentTemp, targetTemp));
    ui->progressBar->repaint();
}

void ManualLoadFilament::preheatCompleted() { ui->progressBar->hide(); }

void ManualLoadFilament::abnormalTemperature()
{
    qCritical() << kSource << "abnormalTemperature";
    filamentsteps::stopAndCool();
    ui->message->setText(tr("Abnormal temperature,\nPlease check the extruder."));
    // The message was hidden when the feed controls appeared, so it has to be shown again if the
    // reading goes wrong during feeding.
    ui->message->show();
    ui->progressBar->hide();
    ui->selectOne->hide();
    ui->selectTwo->hide();
    ui->selectThree->hide();
    ui->load->hide();
}

void ManualLoadFilament::showFilamentSelectPage()
{
    ui->selectOne->show();
    ui->selectTwo->show();
    ui->selectThree->show();
    ui->load->show();
    ui->message->hide();
    // The back button shrinks to a round 32 by 32 icon, and its text goes, to make room for the
    // feed controls.
    ui->back->setGeometry(106, 12, 32, 32);
    ui->back->setText(QString());
    ui->back->setStyleSheet(QLatin1String(kRoundBack));
    ui->back->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ManualLoadFilament::enableLoadBtn()
{
    ui->load->setEnabled(true);
    ui->load->setStyleSheet(QLatin1String(kUnchosen));
}

void ManualLoadFilament::closePage()
{
    // Stops ticks and late answers during the delay. This slot has no guard of its own: those who
    // emit the signal look at closing first.
    closing = true;
    ui->selectOne->setEnabled(false);
    ui->selectTwo->setEnabled(false);
    ui->selectThree->setEnabled(false);
    ui->back->setEnabled(false);
    ui->load->setEnabled(false);
    QTimer::singleShot(scaled(kCloseDelayMs), this, &ManualLoadFilament::closeOperation);
}

void ManualLoadFilament::closeOperation() { close(); }

// Expects 100, 200 or 300; another length would be stored with no button marked. A choice made
// during a feed counts from the next press of load.
void ManualLoadFilament::choose(int length)
{
    feedLength = length;
    ui->selectOne->setStyleSheet(QLatin1String(length == 100 ? kChosen : kUnchosen));
    ui->selectTwo->setStyleSheet(QLatin1String(length == 200 ? kChosen : kUnchosen));
    ui->selectThree->setStyleSheet(QLatin1String(length == 300 ? kChosen : kUnchosen));
}

void ManualLoadFilament::on_selectOne_pressed()
{
    qCritical() << kSource << "on_selectOne_pressed";
    choose(100);
}

void ManualLoadFilament::on_selectTwo_pressed()
{
    qCritical() << kSource << "on_selectTwo_pressed";
    choose(200);
}

void ManualLoadFilament::on_selectThree_pressed()
{
    qCritical() << kSource << "on_selectThree_pressed";
    choose(300);
}

void ManualLoadFilament::on_load_pressed()
{
    qCritical() << kSource << "on_load_pressed";
    // Holds off a second press until stillCheck() has seen the extruder stand still.
    if (!loadEnabled)
        return;
    loadEnabled = false;
    ui->load->setEnabled(false);
    ui->load->setStyleSheet(QLatin1String(kLoadDisabled));
    // Zeroing first makes the length count from here, so two presses at 200 feed 200 mm each. At
    // F180, 3 mm a second, 100 mm take about 33 seconds and 300 mm 100 seconds.
    filamentsteps::send(QStringLiteral("G92 E0"));
    filamentsteps::send(QStringLiteral("G1 E") + QString::number(feedLength) + QStringLiteral(" F180"));
}

void ManualLoadFilament::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    if (closing)
        return;
    // The abnormal reading has already stopped the motion and the heaters.
    if (abnormalTemp) {
        close();
        return;
    }
    // Once the feed controls are shown, back closes without asking; the question belongs to
    // heating and homing.
    if (operationStep == 2) {
        // The board carries out its heater codes in turn: queued behind a feed
        // still running, they would be emptied with it by the close's "M112".
        filamentsteps::stopAndCool();
        emit sig_closePage();
        return;
    }
    // The dialog's loop may have run the idle close or a remote print's clean-up.
    if (!filamentsteps::confirmed(this, tr("Cancel load"), tr("Are you sure to\n cancel load?")) || closing)
        return;
    // Before the stop, so the interrupted homing has no page left to report to.
    ExecuteReturnHome()->setObject(nullptr);
    filamentsteps::stopOnCancel();
    emit sig_closePage();
}
