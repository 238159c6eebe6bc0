// The status page.
#include "UI/buildprint/status.h"

#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "UI/buildprint/printjob.h"
#include "UI/buildprint/printjobhost.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/boardprotocol.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_status.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
constexpr const char *kSource = "UI/status";
}

Status *Status::instStatus = nullptr;

Status::Status(QWidget *parent) : QDialog(parent), ui(new Ui::Status)
{
    qCritical() << kSource << "Status";
    ui->setupUi(this);
    // Closing the page deletes it, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
    serialObject = ExecuteGetSerialObject()->serial();
    showCoordinate();
    // Starts the refresh cycle, which then re-arms itself; a further call from elsewhere would add
    // a second cycle beside it.
    showTemperature();
}

Status::~Status()
{
    qCritical() << kSource << "~Status";
    // Cleared only when it still points here, so the going of one page does not wipe the pointer
    // to another.
    if (instStatus == this)
        instStatus = nullptr;
    delete ui;
}

Status::Position Status::parsePosition(const QString &reply)
{
    // The board-protocol module reads the reply; an axis it did not find reads 0.
    const boardprotocol::PositionReply p = boardprotocol::readPosition(reply);
    return {p.x.toDouble(), p.y.toDouble(), p.z.toDouble()};
}

void Status::showTemperature()
{
    PrintJobHost *host = PrintJobHost::instance();
    const QString degree = QStringLiteral("\u2103");
    // With the built-in host the getters return the last reading while the board is being asked,
    // so a label can lag by a refresh or more.
    ui->showExtruderTemp->setText(QString::number(host->getCurrentExtruderTemp()) + degree);
    ui->showPlatformTemp->setText(QString::number(host->getCurrentPlatformTemp()) + degree);
    ui->showFilamentStatus->setText(host->filamentCheckStatu() ? tr("Load") : tr("Unload"));
    // One shot per pass, armed after the labels are set; with the page as receiver, a pending shot
    // dies with it.
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kRefreshMs)), this, &Status::showTemperature);
}

void Status::showCoordinate()
{
    // The labels change only when the reply arrives, not when this returns.
    BoardLink::instance()->check(QStringLiteral("M114"), this, [this](const BoardReply &r) {
        qCritical() << kSource << "showCoordinate" << r.text;
        const Position p = parsePosition(r.text);
        ui->labelX->setText(QStringLiteral("X: ") + printjob::fixed2(p.x));
        ui->labelY->setText(QStringLiteral("Y: ") + printjob::fixed2(p.y));
        ui->labelZ->setText(QStringLiteral("Z: ") + printjob::fixed2(p.z));
    });
}

void Status::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    if (!acceptGuardedPress(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE")))
        return;
    // Nothing may touch the page's members once its deletion has followed from this.
    close();
}
