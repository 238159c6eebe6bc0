// The single-point Z offset page.
#include "UI/calibration/extrudercalibration.h"

#include "Dialog/boardnotice.h"
#include "Dialog/dialogwindow.h"
#include "Dialog/onelabledialog.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "Files/settingsvalues.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/movepoll.h"
#include "UI/calibration/zstep.h"
#include "buzzer/buzzerplay.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_extrudercalibration.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/extrudercalibration";
// The label shows the stored offset plus this shift, and on_ok_pressed takes the same amount off
// again before storing. A stored 0.4 is shown as 3.4. The two uses must stay in step or each save
// would move the offset.
constexpr float kShownShift = 3.0f;
constexpr int kFirstPollMs = 2000;
constexpr int kPollMs = 1000;

float storedOffset() { return FILESNAMESPACE::ExtruderCalFile()->getExtruderCal(); }
}  // namespace

// Set in openPage and not in the constructor, so code running inside the constructor still sees
// null here. The destructor clears it, which lets the page be opened again.
ExtruderCalibration *ExtruderCalibration::instExtruderCalibration = nullptr;

void ExtruderCalibration::openPage()
{
    if (instExtruderCalibration != nullptr)
        return;
    instExtruderCalibration = new ExtruderCalibration(nullptr);
    instExtruderCalibration->show();
}

ExtruderCalibration::ExtruderCalibration(QWidget *parent) : QDialog(parent), ui(new Ui::ExtruderCalibration)
{
    qCritical() << kSource << "ExtruderCalibration" << __LINE__;
    ui->setupUi(this);
    // Closing the page also deletes it, so the destructor does the final stop and clean-up on the
    // normal way out. The page must therefore live on the heap, as openPage creates it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    serialObject = ExecuteGetSerialObject()->serial();
    check(QStringLiteral("M112"));
    send(QStringLiteral("M18"));
    offsetSaved = false;
    hiddenUI();
    shownOffset = storedOffset() + kShownShift;
    ui->showLabelZ->setText(zstep::fixed(shownOffset, 1));
    // Must exist before startHoming below, which starts it. Single shot: startHoming and
    // checkReturnHomeDone start it anew for each wait, so a homing and the move after it each get
    // the full bound.
    waitBound = new QTimer(this);
    waitBound->setSingleShot(true);
    waitBound->setInterval(static_cast<int>(tessaro::scaledMs(kWaitBoundMs)));
    connect(waitBound, &QTimer::timeout, this, &ExtruderCalibration::moveStuck);
    homingPhase = 0;
    startHoming();
}

// The constructor has already begun the homing by the time the page is shown, so the state is
// normally Homing here. If that homing has already failed, waiting is None and no notice is put
// over the failure message.
void ExtruderCalibration::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first wait's notice, on top of the page now that the page is up.
    if (noticeShown || waiting == Wait::None)
        return;
    noticeShown = true;
    // A notice that is already open is reused with its own text and only raised.
    if (OneLableDialog::instOneLableDialog == nullptr) {
        OneLableDialog::instOneLableDialog = new OneLableDialog(tr("Pre-adjusting, please wait..."), nullptr);
        // The whole screen, over the page.
        OneLableDialog::instOneLableDialog->move(0, 0);
        OneLableDialog::instOneLableDialog->show();
    }
    OneLableDialog::instOneLableDialog->raise();
}

void ExtruderCalibration::startHoming()
{
    // Set before the homing is asked for, because checkReturnHomeDone and returnHomeFailed ignore
    // a report that arrives in another state.
    waiting = Wait::Homing;
    waitBound->start();
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
}

ExtruderCalibration::~ExtruderCalibration()
{
    qCritical() << kSource << "~ExtruderCalibration" << __LINE__;
    // Removes this page as the homing's listener first, so that a homing still running does not
    // report to a deleted object.
    ExecuteReturnHome()->setObject(nullptr);
    if (serialObject != nullptr) {
        // Called on the link directly rather than through the helpers: those tie the answer to
        // this page, which is going away.
        BoardLink::instance()->check(QStringLiteral("M112"));
        BoardLink::instance()->send(QStringLiteral("M18"));
    }
    if (OneLableDialog *dialog = OneLableDialog::instOneLableDialog) {
        OneLableDialog::instOneLableDialog = nullptr;
        dialog->close();
    }
    // The cloud hears "ready"; idle again only when the menu marked the machine
    // busy for this page.
    servicebusy::release();
    if (instExtruderCalibration == this)
        instExtruderCalibration = nullptr;
    delete ui;
}

// The page's commands go through the board link: they return at once and
// reach the board in the order asked, the page's last stop after them all. A
// command the printer did not take is told; the page stays as it is.
void ExtruderCalibration::send(const QString &code)
{
    if (serialObject != nullptr)
        BoardLink::instance()->send(code, this, tellWhenFailed());
}

void ExtruderCalibration::check(const QString &code)
{
    if (serialObject != nullptr)
        BoardLink::instance()->check(code, this, tellWhenFailed());
}

// Leaves the back button alone, since it is not in the list, so the user can leave during a wait
// or after a failure.
void ExtruderCalibration::hiddenUI()
{
    qCritical() << kSource << "hiddenUI" << __LINE__;
    for (QWidget *w : {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->frame),
                       static_cast<QWidget *>(ui->LabelExtruder), static_cast<QWidget *>(ui->LabelZ),
                       static_cast<QWidget *>(ui->ok), static_cast<QWidget *>(ui->showLabelZ),
                       static_cast<QWidget *>(ui->Zm), static_cast<QWidget *>(ui->Zp)})
        w->hide();
}

void ExtruderCalibration::showUI()
{
    ui->label->setText(tr("Click the arrow to adjust the\n nozzle so that it just touches\n the platform"));
    fitLabelText(ui->label);
    for (QWidget *w : {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->frame),
                       static_cast<QWidget *>(ui->LabelExtruder), static_cast<QWidget *>(ui->LabelZ),
                       static_cast<QWidget *>(ui->ok), static_cast<QWidget *>(ui->showLabelZ),
                       static_cast<QWidget *>(ui->Zm), static_cast<QWidget *>(ui->Zp)})
        w->show();
    updateArrows();
}

// After each step an arrow stays enabled only while zstep allows another step in its direction.
// Once the offset is saved this does nothing, so the arrows disabled by on_ok_pressed are not
// enabled again.
void ExtruderCalibration::updateArrows()
{
    if (offsetSaved)
        return;
    ui->Zp->setEnabled(zstep::canStep(zPosition, +1));
    ui->Zm->setEnabled(zstep::canStep(zPosition, -1));
}

// Serves two homings, told apart by homingPhase. Phase 0 is the one started by the constructor and
// goes on to bring the nozzle to the platform; phase 1 follows the save and ends the page.
void ExtruderCalibration::checkReturnHomeDone()
{
    qCritical() << kSource << "checkReturnHomeDone" << __LINE__;
    if (waiting != Wait::Homing)
        return;  // the homing ran past its bound: the page offers only its exit
    waiting = Wait::None;
    waitBound->stop();
    if (homingPhase == 0) {
        ExecuteReturnHome()->setObject(nullptr);
        send(QStringLiteral("G90"));
        check(QStringLiteral("M112"));
        // G92 names the present position without moving, so it has to come before the G1 lines
        // that rely on it. With a stored offset of 0.4 the present height becomes 149.6, and the
        // later "G1 Z0" travels that distance.
        send(QStringLiteral("G92 X80 Y-75 Z") + zstep::fixed(150.0f - storedOffset(), 1));
        send(QStringLiteral("G1 X0 Y0 F2000"));
        send(QStringLiteral("G1 Z0 F300"));
        // Matches the "G1 Z0" just queued; adjust counts its steps from here.
        zPosition = 0;
        // The state passes from Homing to Move and the bound starts afresh. checkMove needs the
        // Move state when its timer fires, otherwise it returns without polling.
        waiting = Wait::Move;
        waitBound->start();
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kFirstPollMs)), this, &ExtruderCalibration::checkMove);
    } else if (homingPhase == 1) {
        send(QStringLiteral("G90"));
        // The stored offset is read again and is now the one saved by on_ok_pressed. If it went
        // from 0.4 to 0.2, the homed height is now named 149.8 instead of 149.6.
        send(QStringLiteral("G92 X80 Y-75 Z") + zstep::fixed(150.0f - storedOffset(), 1));
        ui->label->setText(tr("Calibration completed"));
        fitLabelText(ui->label);
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(3000)), this, &QWidget::close);
    }
}

// One "M121" at a time, the next a second after the answer; the bound ends
// the wait.
void ExtruderCalibration::checkMove()
{
    // The bound may have ended the wait before this timer fired.
    if (waiting != Wait::Move)
        return;
    // Without a serial object there is nothing to poll, so the wait ends as a failure at once
    // instead of running to its bound.
    if (serialObject == nullptr) {
        moveStuck();
        return;
    }
    // The first function is asked before each poll and at each answer, so moveStuck ends the
    // polling simply by changing the state.
    movepoll::untilDone(
        this, kPollMs, [this] { return waiting == Wait::Move; }, [this] { moveFinished(); });
}

void ExtruderCalibration::moveFinished()
{
    // Ending the wait and its timer first keeps moveStuck from replacing the controls with the
    // failure message during the pause below.
    waiting = Wait::None;
    waitBound->stop();
    check(QStringLiteral("M112"));
    // A moment for the board to settle, then the tune and the controls.
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(1000)), this, [this] {
        // The end of the offset measurement is always heard, like the update
        // screen's tune, whatever the buzzer setting says.
        buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
        buzzer->start();
        buzzer->play(buzzerPlay::tune_print_done);
        if (OneLableDialog *dialog = OneLableDialog::instOneLableDialog)
            dialog->close();
        showUI();
    });
}

// A failure reported after the bound has already ended the homing is ignored, so the stop and the
// message are not repeated.
void ExtruderCalibration::returnHomeFailed()
{
    if (waiting == Wait::Homing)
        moveStuck();
}

void ExtruderCalibration::moveStuck()
{
    // The board never reported the move or homing done: stop it and offer
    // the exit. The stored offset is unchanged.
    qWarning() << kSource << "moveStuck" << "the move did not finish";
    // Only a homing has this page as its listener; before the move, checkReturnHomeDone has
    // already removed it.
    if (waiting == Wait::Homing)
        ExecuteReturnHome()->setObject(nullptr);
    // From here on a late homing report or poll answer finds no wait and does nothing.
    waiting = Wait::None;
    waitBound->stop();
    check(QStringLiteral("M112"));
    if (OneLableDialog *dialog = OneLableDialog::instOneLableDialog) {
        OneLableDialog::instOneLableDialog = nullptr;
        dialog->close();
    }
    // Hides the arrows and the ok button too, so after a failed move no step can be made and
    // nothing can be stored. Only the label and the frame are shown again below.
    hiddenUI();
    ui->label->setGeometry(10, 40, 220, 140);  // room for the whole message
    ui->label->setText(tr("The printer did not finish the move.\nThe stored offset is kept.\nPress back to leave."));
    fitLabelText(ui->label);
    ui->label->show();
    ui->frame->show();
}

// A step that zstep refuses sends nothing and leaves the label as it is.
void ExtruderCalibration::adjust(int direction)
{
    if (zstep::step(zPosition, shownOffset, direction)) {
        // The target is the absolute height, not the size of the step, which relies on the "G90"
        // sent after the first homing. One decimal is sent, so a position of 0.2 gives "G1 Z0.2
        // F200".
        send(QStringLiteral("G1 Z") + zstep::fixed(zPosition, 1) + QStringLiteral(" F200"));
        ui->showLabelZ->setText(zstep::fixed(shownOffset, 1));
    }
    updateArrows();
}

void ExtruderCalibration::on_Zp_pressed()
{
    qCritical() << kSource << "on_Zp_pressed" << __LINE__;
    if (!acceptGuardedPress())
        return;
    adjust(+1);
}

void ExtruderCalibration::on_Zm_pressed()
{
    qCritical() << kSource << "on_Zm_pressed" << __LINE__;
    if (!acceptGuardedPress())
        return;
    adjust(-1);
}

// The button does two jobs in turn. The first accepted press stores the offset, locks the arrows
// and changes the button's text; the second starts the closing homing. Further presses do nothing,
// because homingPhase is then 1.
void ExtruderCalibration::on_ok_pressed()
{
    qCritical() << kSource << "on_ok_pressed" << __LINE__;
    if (!acceptGuardedPress())
        return;
    if (!offsetSaved) {
        qDebug() << kSource << "on_ok_pressed" << "m_ZOffset=" << shownOffset - kShownShift;
        offsetSaved = true;
        // Takes the display shift off again: 3.2 on the label is stored as 0.2.
        FILESNAMESPACE::ExtruderCalFile()->setExtruderCal(shownOffset - kShownShift);
        ui->Zm->setEnabled(false);
        ui->Zp->setEnabled(false);
        ui->ok->setText(tr("Completed"));
    } else if (homingPhase != 1) {
        // Set before the homing starts, because checkReturnHomeDone chooses its branch by it. With
        // 0 the page would begin another measurement.
        homingPhase = 1;
        startHoming();
        extruderCalibrationDone();
    }
}

void ExtruderCalibration::extruderCalibrationDone()
{
    // Hides the ok button and arrows while the head is homing, then brings back the label alone
    // for the message.
    hiddenUI();
    ui->label->move(15, 70);
    ui->label->show();
    ui->label->setText(tr("Calibration is stored. Extruder is homing..."));
    fitLabelText(ui->label);
}

void ExtruderCalibration::on_back_pressed()
{
    if (!acceptGuardedPress())
        return;
    close();
}
