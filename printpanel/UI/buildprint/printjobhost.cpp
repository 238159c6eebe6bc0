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

// Installed on the GUI thread, read by the cloud and LAN threads too.
std::atomic<PrintJobHost *> g_host{nullptr};
std::atomic<PrintJobReports *> g_reports{nullptr};
}  // namespace

PrintJobHost *PrintJobHost::instance()
{
    static ChannelPrintJobHost builtIn;
    PrintJobHost *host = g_host.load();
    return host != nullptr ? host : &builtIn;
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
    // The built-in host is made by whichever thread asks first (a cloud thread,
    // say); the board's answers must still land on a thread that runs events.
    if (QCoreApplication *app = QCoreApplication::instance())
        m_answers.moveToThread(app->thread());
}

SerialObject *ChannelPrintJobHost::channel()
{
    SerialObject *link = m_channel.load();
    if (link == nullptr) {
        link = ExecuteGetSerialObject()->serial();
        m_channel.store(link);
    }
    return link;
}

void ChannelPrintJobHost::setMachineState(int machineStatus, int moveMode)
{
    m_machineStatus = machineStatus;
    m_moveMode = moveMode;
}

ChannelPrintJobHost::Temperatures ChannelPrintJobHost::refresh()
{
    {
        // One thread past the interval asks; the others take the cache meanwhile.
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_lastPollMs >= 0 && now - m_lastPollMs < tessaro::scaledMs(kPollIntervalMs))
            return m_cache;
        m_lastPollMs = now;
    }
    if (channel() == nullptr || m_temperatureAsked.exchange(true))
        return temperatures();
    // The board is asked through the link; the answer lands on the GUI thread and
    // the callers take the last reading meanwhile.
    BoardLink::instance()->run<QString>([](SerialObject &s) { return s.hostHeartCheckTemperature(); }, &m_answers,
                                        [this](const QString &reply, const BoardReply &) {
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
                                            std::lock_guard<std::mutex> lock(m_cacheMutex);
                                            m_cache = Temperatures{t.nozzle, t.nozzleTarget, t.bed, t.bedTarget};
                                        });
    return temperatures();
}

ChannelPrintJobHost::Temperatures ChannelPrintJobHost::temperatures()
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_cache;
}

int ChannelPrintJobHost::getCurrentExtruderTemp() { return refresh().nozzle; }

int ChannelPrintJobHost::getCurrentPlatformTemp() { return refresh().bed; }

int ChannelPrintJobHost::getTargetExtruderTemp() { return refresh().nozzleTarget; }

int ChannelPrintJobHost::getTargetPlatformTemp() { return refresh().bedTarget; }

float ChannelPrintJobHost::getPrintProgressValue()
{
    SerialObject *link = channel();
    return link != nullptr ? link->printingPersent() : 0.0f;
}

bool ChannelPrintJobHost::filamentCheckStatu()
{
    if (channel() == nullptr)
        return false;
    if (!m_filamentAsked.exchange(true)) {
        BoardLink::instance()->check(QStringLiteral("M113"), &m_answers, [this](const BoardReply &r) {
            m_filamentAsked = false;
            // Only a well-formed reply reports the sensor; otherwise the last state stands.
            if (const std::optional<bool> present = boardprotocol::readFilament(r.text)) {
                std::lock_guard<std::mutex> lock(m_cacheMutex);
                m_filamentPresent = *present;
            }
        });
    }
    std::lock_guard<std::mutex> lock(m_cacheMutex);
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
