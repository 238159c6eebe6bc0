#include "cloudprinter/polar/polarwiring.h"

#include "UI/printing/printinghost.h"
#include "cloudprinter/polar/polarclient.h"
#include "cloudprinter/printlink/CloudPrintLink.h"

namespace {
CloudClientPrintLink<PolarClient, PolarPrintReports> g_link;
}

void PolarPrintReports::started(const QString &path)
{
    m_client->sendPrintingStatus(path);
    ChainedPrintReports::started(path);
}
void PolarPrintReports::refused()
{
    m_client->sendCancelStatus();
    ChainedPrintReports::refused();
}
void PolarPrintReports::paused()
{
    m_client->sendPauseStatus();
    ChainedPrintReports::paused();
}
void PolarPrintReports::resumed()
{
    m_client->sendResumeStatus();
    ChainedPrintReports::resumed();
}
void PolarPrintReports::cancelled()
{
    m_client->sendCancelStatus();
    ChainedPrintReports::cancelled();
}
void PolarPrintReports::completed()
{
    m_client->sendCompleteStatus();
    ChainedPrintReports::completed();
}
void PolarPrintReports::failed(const QString &reason)
{
    m_client->sendCancelStatus();
    ChainedPrintReports::failed(reason);
}

void wirePolarClientToPrintJob(PolarClient *client)
{
    PrintingHost *entry = PrintingHost::instance();
    // The client lives in its own thread: its signals reach the page queued.
    g_link.link(client, entry, Qt::QueuedConnection);
    // Every remote print enters where the slicer's does (path check, busy
    // machine, open screens cleared); without a main window, as the storage
    // screens' requests do.
    QObject::connect(client, &PolarClient::sig_cloudstartprint, entry, [entry](QString path) {
        if (!enterRemotePrint(path))
            entry->requestPrint(path);
    }, Qt::QueuedConnection);
}

void unwirePolarClientFromPrintJob(PolarClient *client)
{
    g_link.unlink(client);
}
