// The seams of the print job and the built-in host on the board link.
#include "UI/buildprint/printjobhost.h"

#include "Execute/executegetserialobject.h"
#include "platform/timescale.h"
#include "serial/serialobject.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>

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

ChannelPrintJobHost::ChannelPrintJobHost(SerialObject *channel) : m_channel(channel) {}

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

bool ChannelPrintJobHost::parseTemperatures(const QString &reply, int &nozzle, int &nozzleTarget, int &bed,
                                            int &bedTarget)
{
    static const QRegularExpression form(
        QStringLiteral("^T:\\s*(-?\\d+)(?:\\.\\d*)?\\s*/\\s*(-?\\d+)(?:\\.\\d*)?\\s+B:\\s*(-?\\d+)(?:\\.\\d*)?\\s*/\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = form.match(reply.trimmed());
    if (!m.hasMatch())
        return false;
    nozzle = m.captured(1).toInt();
    nozzleTarget = m.captured(2).toInt();
    bed = m.captured(3).toInt();
    bedTarget = m.captured(4).toInt();
    return true;
}

void ChannelPrintJobHost::refresh()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_lastPollMs >= 0 && now - m_lastPollMs < tessaro::scaledMs(kPollIntervalMs))
        return;
    m_lastPollMs = now;
    if (SerialObject *link = channel())
        parseTemperatures(link->hostHeartCheckTemperature(), m_nozzle, m_nozzleTarget, m_bed, m_bedTarget);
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
    SerialObject *link = channel();
    if (link == nullptr)
        return false;
    const QStringList words = link->serialCheckCode(QStringLiteral("M113")).split(QLatin1Char(' '));
    return words.size() > 1 && words.at(1).trimmed() == QLatin1String("T");
}
