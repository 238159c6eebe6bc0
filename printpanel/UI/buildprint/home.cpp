// The homing page.
#include "UI/buildprint/home.h"

#include "Dialog/boardnotice.h"
#include "Dialog/dialogwindow.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "Files/autoextrudercalfile.h"
#include "Files/buzzerstatussavefile.h"
#include "UI/buildprint/printjob.h"
#include "UI/buildprint/printjobhost.h"
#include "buzzer/buzzerplay.h"
#include "resources/resources.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_home.h"

#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "UI/home";
}

Home *Home::instHome = nullptr;
void (*Home::printerReady)() = nullptr;

Home::Home(QWidget *parent) : QDialog(parent), ui(new Ui::Home)
{
    qCritical() << kSource << "Home";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    ui->label->setText(tr("Homing, please wait..."));
    fitLabelText(ui->label);
    // Stays disabled until showEnd, so the button cannot close the page while homing runs.
    ui->yes->setEnabled(false);
    BoardLink::instance()->send(QStringLiteral("M18"));
    // The page registers as listener before homing starts, so that the outcome has somewhere to
    // go.
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
}

Home::~Home()
{
    qCritical() << kSource << "~Home";
    // Unregisters first, so that no homing result is delivered to a page being destroyed.
    ExecuteReturnHome()->setObject(nullptr);
    // The lambda captures nothing from the page and may therefore run after it is gone.
    BoardLink::instance()->run([](SerialObject &s) {
        s.serialCheckCode(QStringLiteral("M112"));
        s.serialSendCode(QStringLiteral("M18"));
    });
    // The cloud hears "ready"; idle again only when the menu marked the machine
    // busy for this page.
    servicebusy::release();
    if (instHome == this)
        instHome = nullptr;
    delete ui;
}

void Home::checkReturnHomeDone()
{
    qCritical() << kSource << "checkReturnHomeDone";
    // With the default volume of 150 and a calibration value of 0.35 the command becomes "G92 X80
    // Y-75 Z149.65": 150 / 2 + 5, 150 / 2 and 150 - 0.35.
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    const float z = static_cast<float>(v.z) - FILESNAMESPACE::AutoExtruderCalFile()->getExtruderCalibrationPoint5();
    const QString setHome = QStringLiteral("G92 X%1 Y-%2 Z%3").arg(v.homeX()).arg(v.half()).arg(printjob::fixed2(z));
    // Homed once the board has taken the homed corner too.
    BoardLink::instance()->run(
        [setHome](SerialObject &s) {
            // Absolute positioning is set in the same run, ahead of the corner. The command text
            // is captured by value because the run may outlast this method.
            s.serialSendCode(QStringLiteral("G90"));
            s.serialSendCode(setHome);
        },
        this, [this](const BoardReply &outcome) { showEnd(outcome.ok()); });
}

void Home::returnHomeFailed()
{
    qCritical() << kSource << "returnHomeFailed";
    showEnd(false);
}

// Reached with false from returnHomeFailed or when the board does not accept the corner. The
// button is enabled in both cases; the tune needs a successful homing and a buzzer setting of
// "ON".
void Home::showEnd(bool homed)
{
    // Either way the user can leave; a printer that did not answer is named.
    ui->label->setText(homed ? tr("Homing completed") : boardNotAnsweringText());
    fitLabelText(ui->label);
    ui->yes->setStyleSheet(QStringLiteral(
        "font: 14px;color: rgb(57, 147, 250);border-radius:18px;border:1px solid rgba(57, 147, 250,127);"));
    ui->yes->setEnabled(true);
    if (homed && FILESNAMESPACE::BuzzerStatusSaveFile()->getBuzzerStatus() == QLatin1String("ON")) {
        buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
        buzzer->start();
        buzzer->play(buzzerPlay::tune_startup);
    }
}

void Home::on_yes_pressed()
{
    qCritical() << kSource << "on_yes_pressed";
    if (!acceptGuardedPress(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE")))
        return;
    // Closing deletes the page, and the destructor then sends the final board commands and
    // releases the busy mark.
    close();
}
