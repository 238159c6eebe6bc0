// The jog page.
#include "UI/calibration/manual.h"

#include "Dialog/boardnotice.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/positionreply.h"
#include "platform/timescale.h"
#include "serial/boardlink.h"
#include "resources/resources.h"
#include "ui_manual.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/manual";
constexpr int kFeedXY = 2000;
constexpr int kFeedZ = 300;
}  // namespace

Manual *Manual::instManual = nullptr;

void Manual::openPage()
{
    if (instManual != nullptr)
        return;
    instManual = new Manual(nullptr);
    instManual->show();
}

Manual::Manual(QWidget *parent) : QDialog(parent), ui(new Ui::Manual)
{
    qCritical() << kSource << "Manual" << __LINE__;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    instManual = this;

    serialObject = ExecuteGetSerialObject()->serial();
    send(QStringLiteral("M18"));
    if (serialObject != nullptr) {
        // Unknown until the board's answer comes.
        ui->labelX->setText(positionText('X', false, 0));
        ui->labelY->setText(positionText('Y', false, 0));
        ui->labelZ->setText(positionText('Z', false, 0));
    }
    showCoordinate();

    safetyTimer = new QTimer(this);
    safetyTimer->setInterval(static_cast<int>(tessaro::scaledMs(kSafetyStopMs)));
    connect(safetyTimer, &QTimer::timeout, this, &Manual::timerOut);
}

Manual::~Manual()
{
    qCritical() << kSource << "~Manual" << __LINE__;
    if (serialObject != nullptr) {
        BoardLink::instance()->check(QStringLiteral("M112"));
        BoardLink::instance()->send(QStringLiteral("M18"));
    }
    // The cloud hears "ready"; idle again only when the menu marked the machine
    // busy for this page.
    servicebusy::release();
    delete ui;
    if (instManual == this)
        instManual = nullptr;
}

// Every command goes through the board link, which runs them in the order
// asked: a release's "M112" always follows its press's move line. A command
// the printer did not take is told; the page stays as it is.
void Manual::send(const QString &code)
{
    if (serialObject != nullptr)
        BoardLink::instance()->send(code, this, tellWhenFailed());
}

void Manual::check(const QString &code)
{
    if (serialObject != nullptr)
        BoardLink::instance()->check(code, this, tellWhenFailed());
}

void Manual::startMove(const char *slot, const QString &axisPart, int feed)
{
    qCritical() << kSource << slot << __LINE__;
    send(axisPart + QStringLiteral("1000 F") + QString::number(feed));
    safetyTimer->start();
}

void Manual::stopMove(const char *slot)
{
    qCritical() << kSource << slot << __LINE__;
    check(QStringLiteral("M112"));
    showCoordinate();
    safetyTimer->stop();
}

// The Y arrows follow the picture, not the name: "back" runs towards Y-.
void Manual::on_Xp_pressed() { startMove("on_Xp_pressed", QStringLiteral("G1 X"), kFeedXY); }
void Manual::on_Xm_pressed() { startMove("on_Xm_pressed", QStringLiteral("G1 X-"), kFeedXY); }
void Manual::on_Yp_pressed() { startMove("on_Yp_pressed", QStringLiteral("G1 Y-"), kFeedXY); }
void Manual::on_Ym_pressed() { startMove("on_Ym_pressed", QStringLiteral("G1 Y"), kFeedXY); }
void Manual::on_Zp_pressed() { startMove("on_Zp_pressed", QStringLiteral("G1 Z"), kFeedZ); }
void Manual::on_Zm_pressed() { startMove("on_Zm_pressed", QStringLiteral("G1 Z-"), kFeedZ); }
void Manual::on_Xp_released() { stopMove("on_Xp_released"); }
void Manual::on_Xm_released() { stopMove("on_Xm_released"); }
void Manual::on_Yp_released() { stopMove("on_Yp_released"); }
void Manual::on_Ym_released() { stopMove("on_Ym_released"); }
void Manual::on_Zp_released() { stopMove("on_Zp_released"); }
void Manual::on_Zm_released() { stopMove("on_Zm_released"); }

void Manual::timerOut()
{
    qCritical() << kSource << "timerOut" << __LINE__;
    // Once per press: the release that follows stops and reads again.
    safetyTimer->stop();
    check(QStringLiteral("M112"));
    showCoordinate();
}

void Manual::showCoordinate()
{
    qCritical() << kSource << "showCoordinate" << __LINE__;
    if (serialObject == nullptr)
        return;
    // The labels change when the answer comes. A failed read shows the
    // position as unknown, never as a made-up 0.00.
    BoardLink::instance()->check(QStringLiteral("M114"), this, [this](const BoardReply &reply) {
        const BoardPosition p = readBoardPosition(reply.text);
        ui->labelX->setText(positionText('X', p.valid, p.x));
        ui->labelY->setText(positionText('Y', p.valid, p.y));
        ui->labelZ->setText(positionText('Z', p.valid, p.z));
    });
}

void Manual::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed" << __LINE__;
    if (!acceptGuardedPress())
        return;
    close();
}
