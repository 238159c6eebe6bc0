// The nine-point levelling page.
#include "UI/calibration/autocalibration.h"
#include "Dialog/boardnotice.h"
#include "Dialog/dialogwindow.h"

#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "Files/autoextrudercalfile.h"
#include "Files/settingsvalues.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/movepoll.h"
#include "UI/calibration/zstep.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_autocalibration.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <cmath>

namespace {
constexpr const char *kSource = "UI/autocalibration";
constexpr float kShownShift = 3.0f;

float storedHeight(int point) { return FILESNAMESPACE::AutoExtruderCalFile()->getPoint(point); }
void storeHeight(int point, float value) { FILESNAMESPACE::AutoExtruderCalFile()->setPoint(point, value); }

// The point after each one: centre first, then 1 to 9 around it.
int nextPoint(int point)
{
    switch (point) {
    case 5: return 1;
    case 4: return 6;
    case 9: return 0;
    default: return point + 1;
    }
}
}  // namespace

AutoCalibration *AutoCalibration::instAutoCalibration = nullptr;

const char *const AutoCalibration::kPointMoves[10] = {
    nullptr, "G1 X-70 Y70", "G1 X0 Y70", "G1 X70 Y70", "G1 X70 Y0", "G1 X0 Y0",
    "G1 X-70 Y0", "G1 X-70 Y-70", "G1 X0 Y-70", "G1 X70 Y-70"};

void AutoCalibration::openPage()
{
    if (instAutoCalibration != nullptr)
        return;
    instAutoCalibration = new AutoCalibration(level_nine_points, nullptr);
    instAutoCalibration->show();
}

AutoCalibration::AutoCalibration(calibration_level_method method, QWidget *parent)
    : QDialog(parent), method(method), ui(new Ui::AutoCalibration)
{
    qCritical() << kSource << "AutoCalibration" << __LINE__;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    // The notice "Pre-adjusting, please wait..." follows when the page is
    // shown, so that it lies on top of it.
    waitBound = new QTimer(this);
    waitBound->setSingleShot(true);
    waitBound->setInterval(static_cast<int>(tessaro::scaledMs(kWaitBoundMs)));
    connect(waitBound, &QTimer::timeout, this, &AutoCalibration::moveStuck);
    zPosition = 0;
    controlsHidden = false;
    if (method == level_nine_points) {
        getMaximumDeviation();
        ui->ok->setText(tr("next"));
    } else {
        centreSaved = false;
        ui->ok->setText(tr("ok"));
    }
    shownOffset = storedHeight(5) + kShownShift;
    showOffset();
    ui->label->setText(tr("Click the arrow to adjust the\n nozzle so that it just touches\n the platform"));
    fitLabelText(ui->label);
    serialObject = ExecuteGetSerialObject()->serial();
    check(QStringLiteral("M112"));
    send(QStringLiteral("M18"));
    hiddenUI();
    levelStep = 0;
    startHoming();
}

void AutoCalibration::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first wait's notice, on top of the page now that the page is up.
    if (!noticeShown && waiting != Wait::None) {
        noticeShown = true;
        showWaitingWindows();
        if (OneLableDialog::instOneLableDialog != nullptr)
            OneLableDialog::instOneLableDialog->raise();
    }
}

AutoCalibration::~AutoCalibration()
{
    qCritical() << kSource << "~AutoCalibration" << __LINE__;
    ExecuteReturnHome()->setObject(nullptr);
    if (serialObject != nullptr) {
        BoardLink::instance()->check(QStringLiteral("M112"));
        BoardLink::instance()->send(QStringLiteral("M18"));
    }
    closeWaitingWindows();
    if (instAutoCalibration == this)
        instAutoCalibration = nullptr;
    // The cloud hears "ready"; idle again only when the menu marked the machine
    // busy for this page.
    servicebusy::release();
    delete ui;
}

// The page's commands go through the board link: they return at once and
// reach the board in the order asked, the page's last stop after them all. A
// command the printer did not take is told; the page stays as it is.
void AutoCalibration::send(const QString &code)
{
    if (serialObject != nullptr)
        BoardLink::instance()->send(code, this, tellWhenFailed());
}

void AutoCalibration::check(const QString &code)
{
    if (serialObject != nullptr)
        BoardLink::instance()->check(code, this, tellWhenFailed());
}

void AutoCalibration::getMaximumDeviation()
{
    // The smallest height is the reference, so every approach Z is >= 0.
    float heights[9];
    for (int i = 0; i < 9; ++i)
        heights[i] = storedHeight(i + 1);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j + 1 < 9 - i; ++j)
            if (heights[j] > heights[j + 1])
                std::swap(heights[j], heights[j + 1]);
    referenceHeight = heights[0];
    qDebug() << kSource << "getMaximumDeviation" << referenceHeight;
}

void AutoCalibration::showOffset() { ui->showLabelZ->setText(zstep::fixed(shownOffset, 2)); }

void AutoCalibration::updateArrows()
{
    ui->Zp->setEnabled(zstep::canStep(zPosition, +1));
    ui->Zm->setEnabled(zstep::canStep(zPosition, -1));
}

void AutoCalibration::hiddenUI()
{
    qCritical() << kSource << "hiddenUI" << __LINE__;
    for (QWidget *w : {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->frame),
                       static_cast<QWidget *>(ui->LabelExtruder), static_cast<QWidget *>(ui->LabelZ),
                       static_cast<QWidget *>(ui->ok), static_cast<QWidget *>(ui->showLabelZ),
                       static_cast<QWidget *>(ui->Zm), static_cast<QWidget *>(ui->Zp)})
        w->hide();
    ui->ok->setEnabled(false);
    controlsHidden = true;
}

void AutoCalibration::showUI()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->frame),
                       static_cast<QWidget *>(ui->LabelExtruder), static_cast<QWidget *>(ui->LabelZ),
                       static_cast<QWidget *>(ui->ok), static_cast<QWidget *>(ui->showLabelZ),
                       static_cast<QWidget *>(ui->Zm), static_cast<QWidget *>(ui->Zp)})
        w->show();
    ui->ok->setEnabled(true);
    controlsHidden = false;
}

void AutoCalibration::showWaitingWindows()
{
    if (OneLableDialog::instOneLableDialog != nullptr)
        return;
    OneLableDialog::instOneLableDialog = new OneLableDialog(tr("Pre-adjusting, please wait..."), nullptr);
    // The whole screen, over the page (a window without parent is otherwise
    // placed where the platform likes).
    OneLableDialog::instOneLableDialog->move(0, 0);
    OneLableDialog::instOneLableDialog->show();
}

void AutoCalibration::closeWaitingWindows()
{
    if (OneLableDialog *dialog = OneLableDialog::instOneLableDialog) {
        OneLableDialog::instOneLableDialog = nullptr;
        dialog->close();
    }
}

void AutoCalibration::startPolling(int firstMs)
{
    waiting = Wait::Move;
    waitBound->start();
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(firstMs)), this, &AutoCalibration::checkMove);
}

void AutoCalibration::startHoming()
{
    waiting = Wait::Homing;
    waitBound->start();
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
}

void AutoCalibration::checkReturnHomeDone()
{
    qCritical() << kSource << "checkReturnHomeDone" << __LINE__;
    if (waiting != Wait::Homing)
        return;  // the homing ran past its bound: the page offers only its exit
    waiting = Wait::None;
    waitBound->stop();
    if (levelStep == 0) {
        ExecuteReturnHome()->setObject(nullptr);
        check(QStringLiteral("M112"));
        if (method == level_nine_points) {
            send(QStringLiteral("G92 X80 Y-75 Z") + zstep::fixed(150.0f - referenceHeight, 2));
            send(QStringLiteral("G1 X0 Y0 F2000"));
            send(QStringLiteral("G1 Z30 F300"));
            zPosition = std::fabs(referenceHeight - storedHeight(5));
            send(QStringLiteral("G1 Z") + zstep::fixed(zPosition, 2));
            levelStep = 5;
        } else {
            send(QStringLiteral("G92 X80 Y-75 Z") + zstep::fixed(150.0f - storedHeight(5), 2));
            send(QStringLiteral("G1 X0 Y0 F2000"));
            send(QStringLiteral("G1 Z0 F300"));
            zPosition = 0;
        }
        startPolling(kFirstPollMs);
    } else if (levelStep == 10) {
        send(QStringLiteral("G92 X80 Y-75 Z") + zstep::fixed(150.0f - storedHeight(5), 2));
        ui->label->setText(tr("set height completed"));
        fitLabelText(ui->label);
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kCompletedMs)), this, &QWidget::close);
    }
}

// One "M121" at a time, the next a second after the answer; the bound ends
// the wait.
void AutoCalibration::checkMove()
{
    if (waiting != Wait::Move)
        return;
    if (serialObject == nullptr) {
        moveStuck();
        return;
    }
    movepoll::untilDone(
        this, kPollMs, [this] { return waiting == Wait::Move; }, [this] { moveFinished(); });
}

void AutoCalibration::moveFinished()
{
    waiting = Wait::None;
    waitBound->stop();
    check(QStringLiteral("M112"));
    showUI();
    updateArrows();
    // The notice stays a moment over the controls, as the board settles.
    ui->ok->setEnabled(false);
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kSettleMs)), this, [this] {
        if (waiting != Wait::None || controlsHidden)
            return;
        closeWaitingWindows();
        ui->ok->setEnabled(true);
    });
}

void AutoCalibration::returnHomeFailed()
{
    if (waiting == Wait::Homing)
        moveStuck();
}

void AutoCalibration::moveStuck()
{
    // The board never reported the move or homing done: stop it and leave
    // only the exit. Every height stored so far stays stored.
    qWarning() << kSource << "moveStuck" << "the move did not finish";
    if (waiting == Wait::Homing)
        ExecuteReturnHome()->setObject(nullptr);
    waiting = Wait::None;
    waitBound->stop();
    check(QStringLiteral("M112"));
    closeWaitingWindows();
    hiddenUI();
    ui->label->setGeometry(10, 40, 220, 140);  // room for the whole message
    ui->label->setText(tr("The printer did not finish the move.\nThe stored heights are kept.\nPress back to leave."));
    fitLabelText(ui->label);
    ui->label->show();
    ui->frame->show();
}

void AutoCalibration::on_Zp_pressed()
{
    qCritical() << kSource << "on_Zp_pressed" << __LINE__;
    if (!acceptGuardedPress())
        return;
    adjust(+1);
}

void AutoCalibration::on_Zm_pressed()
{
    qCritical() << kSource << "on_Zm_pressed" << __LINE__;
    if (!acceptGuardedPress())
        return;
    adjust(-1);
}

void AutoCalibration::adjust(int direction)
{
    if (zstep::step(zPosition, shownOffset, direction)) {
        send(QStringLiteral("G1 Z") + zstep::fixed(zPosition, 2) + QStringLiteral(" F200"));
        showOffset();
    }
    updateArrows();
}

void AutoCalibration::on_ok_pressed()
{
    qCritical() << kSource << "on_ok_pressed" << __LINE__;
    if (!acceptGuardedPress())
        return;
    // A press that arrives while one is being handled (inside the question's
    // loop) is dropped instead of waiting on the lock forever.
    if (!okMutex.tryLock())
        return;
    QPointer<AutoCalibration> self(this);
    handleOk();
    if (self)
        okMutex.unlock();
}

void AutoCalibration::goToPoint(int point)
{
    shownOffset = storedHeight(point) + kShownShift;
    showOffset();
    zPosition = std::fabs(referenceHeight - storedHeight(point));
    send(QStringLiteral("G1 Z30 F300"));
    send(QLatin1String(kPointMoves[point]) + QStringLiteral(" F2000"));
    send(QStringLiteral("G1 Z") + zstep::fixed(zPosition, 2));
    levelStep = point;
    if (point == 9)
        ui->ok->setText(tr("ok"));
    startPolling(kPollMs);
}

void AutoCalibration::handleOk()
{
    if (controlsHidden)
        return;
    if (method == level_centre_only) {
        if (!centreSaved) {
            centreSaved = true;
            saveAllPointValue();
            ui->Zm->setEnabled(false);
            ui->Zp->setEnabled(false);
            ui->ok->setText(tr("Completed"));
        } else {
            levelStep = 10;
            finalHoming();
        }
        return;
    }
    switch (levelStep) {
    case 0:
        return;
    case 5: {
        hiddenUI();
        storeHeight(5, shownOffset - kShownShift);
        if (TwoButtonDialog::instTwoButtonDialog != nullptr) {
            // Another question is open: the page cannot ask its own. The
            // centre is stored; the controls come back so the user can
            // confirm again or leave.
            showUI();
            updateArrows();
            return;
        }
        QPointer<AutoCalibration> self(this);
        auto *question = new TwoButtonDialog(tr("Continue"),
                                             tr("Do you want to continue\nand complete the\nauto-calibration?"),
                                             tr("Yes"), tr("No"), nullptr);
        TwoButtonDialog::instTwoButtonDialog = question;
        const int answer = question->exec();
        if (!self)
            return;
        if (answer == 1) {
            showWaitingWindows();
            goToPoint(1);
        } else {
            levelStep = 10;
            FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(QStringLiteral("OFF"));
            finalHoming();
        }
        return;
    }
    case 9:
        storeHeight(9, shownOffset - kShownShift);
        levelStep = 10;
        ui->Zm->setEnabled(false);
        ui->Zp->setEnabled(false);
        ui->ok->setText(tr("Completed"));
        ui->ok->setEnabled(true);
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(QStringLiteral("ON"));
        return;
    case 10:
        ui->ok->setEnabled(true);
        finalHoming();
        return;
    default: {
        const int point = levelStep;
        hiddenUI();
        showWaitingWindows();
        storeHeight(point, shownOffset - kShownShift);
        goToPoint(nextPoint(point));
        return;
    }
    }
}

void AutoCalibration::finalHoming()
{
    startHoming();
    extruderCalibrationDone();
}

void AutoCalibration::extruderCalibrationDone()
{
    hiddenUI();
    ui->label->move(15, 70);
    ui->label->show();
    ui->label->setText(tr("set height is stored. Extruder is homing..."));
    fitLabelText(ui->label);
}

void AutoCalibration::saveAllPointValue()
{
    // The centre takes the new height; the other eight keep theirs relative to it.
    const float d = (storedHeight(5) - shownOffset) + kShownShift;
    qDebug() << kSource << "saveAllPointValue" << "ZOffset=" << shownOffset - kShownShift;
    for (int point = 1; point <= 9; ++point)
        storeHeight(point, storedHeight(point) - d);
}

void AutoCalibration::on_back_pressed()
{
    if (!acceptGuardedPress())
        return;
    close();
}
