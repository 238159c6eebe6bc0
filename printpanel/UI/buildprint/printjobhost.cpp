// The seams of the print job and the built-in host on the board link.
#include "UI/buildprint/printjobhost.h"

#include "Execute/executegetserialobject.h"
#include "UI/buildprint/home.h"
#include "Files/nozzletempdifferentfile.h"
#include "serial/boardprotocol.h"
#include "platform/timescale.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <atomic>

namespace {
// The status hub polls once a second; the built-in host never asks more often.
constexpr qint64 kPollIntervalMs = 500;

PrintJobHost *g_host = nullptr;
PrintJobReports *g_reports = nullptr;
}  // namespace

PrintJobHost *PrintJobHost::instance()
{
    static ChannelPrintJobHost builtIn;
    return g_host != nullptr ? g_host : &builtIn;
}

void PrintJobHost::install(PrintJobHost *host) { g_host = host; }

PrintJobReports *PrintJobReports::instance() { return g_reports; }

void PrintJobReports::install(PrintJobReports *reports) { g_reports = reports; }

PrintJobPages &PrintJobPages::instance()
{
    static PrintJobPages pages;
    return pages;
}

ChannelPrintJobHost::ChannelPrintJobHost(SerialObject *channel) : m_channel(channel)
{
    // The screens read the host on the GUI thread; the answers come there too,
    // whichever thread made the host first (a cloud client's, say).
    if (QCoreApplication *app = QCoreApplication::instance())
        m_answers.moveToThread(app->thread());
}

SerialObject *ChannelPrintJobHost::channel()
{
    if (m_channel == nullptr)
        m_channel = ExecuteGetSerialObject()->serial();
    return m_channel;
}

void ChannelPrintJobHost::setMachineState(int machineStatus, int moveMode)
{
    m_machineStatus = machineStatus;
    m_moveMode = moveMode;
}

void ChannelPrintJobHost::refresh()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_lastPollMs >= 0 && now - m_lastPollMs < tessaro::scaledMs(kPollIntervalMs))
        return;
    m_lastPollMs = now;
    if (channel() == nullptr || m_temperatureAsked)
        return;
    m_temperatureAsked = true;
    BoardLink::instance()->run<QString>([](SerialObject &s) { return s.hostHeartCheckTemperature(); }, &m_answers,
                                        [this](const QString &reply) {
                                            m_temperatureAsked = false;
                                            // The same meaning as the main window's getters: the nozzle
                                            // offset added back while the nozzle has a target. A failed
                                            // reply keeps the last reading.
                                            const boardprotocol::TemperatureReply t =
                                                boardprotocol::shownTemperatures(
                                                    boardprotocol::readTemperatures(reply),
                                                    FILESNAMESPACE::NozzleTempDifferentFile()
                                                        ->getNozzleTempDifferent());
                                            if (!t.valid)
                                                return;
                                            m_nozzle = t.nozzle;
                                            m_nozzleTarget = t.nozzleTarget;
                                            m_bed = t.bed;
                                            m_bedTarget = t.bedTarget;
                                        });
}

int ChannelPrintJobHost::getCurrentExtruderTemp()
{
    refresh();
    return m_nozzle;
}

int ChannelPrintJobHost::getCurrentPlatformTemp()
{
    refresh();
    return m_bed;
}

int ChannelPrintJobHost::getTargetExtruderTemp()
{
    refresh();
    return m_nozzleTarget;
}

int ChannelPrintJobHost::getTargetPlatformTemp()
{
    refresh();
    return m_bedTarget;
}

float ChannelPrintJobHost::getPrintProgressValue()
{
    SerialObject *link = channel();
    return link != nullptr ? link->printingPersent() : 0.0f;
}

bool ChannelPrintJobHost::filamentCheckStatu()
{
    if (channel() == nullptr)
        return false;
    if (!m_filamentAsked) {
        m_filamentAsked = true;
        BoardLink::instance()->check(QStringLiteral("M113"), &m_answers, [this](const BoardReply &r) {
            m_filamentAsked = false;
            // Only a well-formed reply reports the sensor; otherwise the last state stands.
            if (const std::optional<bool> present = boardprotocol::readFilament(r.text))
                m_filamentPresent = *present;
        });
    }
    return m_filamentPresent;
}

namespace servicebusy {
namespace {
std::atomic<bool> g_marked{false};
}  // namespace

bool mark()
{
    PrintJobHost *host = PrintJobHost::instance();
    if (host->machineStatus() != 0)
        return false;
    host->setMachineState(1, 1);
    g_marked = true;
    return true;
}

void release()
{
    if (Home::printerReady != nullptr)
        Home::printerReady();
    if (!g_marked.exchange(false))
        return;
    PrintJobHost *host = PrintJobHost::instance();
    if (host->machineStatus() == 1)
        host->setMachineState(0, 0);
}
}  // namespace servicebusy
