#include "cloudprinter/polar/polarwiring.h"

#include "UI/buildprint/buildprint.h"
#include "UI/printing/printinghost.h"
#include "cloudprinter/polar/polarclient.h"

void PolarPrintReports::started(const QString &path) { m_client->sendPrintingStatus(path); }
void PolarPrintReports::refused() { m_client->sendCancelStatus(); }
void PolarPrintReports::paused() { m_client->sendPauseStatus(); }
void PolarPrintReports::resumed() { m_client->sendResumeStatus(); }
void PolarPrintReports::cancelled() { m_client->sendCancelStatus(); }
void PolarPrintReports::completed() { m_client->sendCompleteStatus(); }
void PolarPrintReports::failed(const QString &) { m_client->sendCancelStatus(); }

void wirePolarClientToPrintJob(PolarClient *client)
{
    PrintingHost *entry = PrintingHost::instance();
    QObject::connect(client, &PolarClient::sig_cloudstartprint, entry,
                     [entry](QString path) { entry->requestPrint(path); }, Qt::QueuedConnection);
    QObject::connect(client, &PolarClient::sig_cloudprintpause, entry, [] {
        if (BuildPrint *page = BuildPrint::instBuildPrint)
            page->printPause();
    }, Qt::QueuedConnection);
    QObject::connect(client, &PolarClient::sig_cloudprintresume, entry, [] {
        if (BuildPrint *page = BuildPrint::instBuildPrint)
            page->printContinue();
    }, Qt::QueuedConnection);
    QObject::connect(client, &PolarClient::sig_cloudprintcancel, entry, [] {
        if (BuildPrint *page = BuildPrint::instBuildPrint)
            page->printStop();
    }, Qt::QueuedConnection);
    static PolarPrintReports *reports = nullptr;
    delete reports;
    reports = new PolarPrintReports(client);
    PrintJobReports::install(reports);
}
