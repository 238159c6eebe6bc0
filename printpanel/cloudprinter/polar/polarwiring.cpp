#include "cloudprinter/polar/polarwiring.h"

#include "UI/buildprint/buildprint.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/printing/printinghost.h"
#include "cloudprinter/polar/polarclient.h"

namespace {
PolarPrintReports *g_reports = nullptr;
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
    unwirePolarClientFromPrintJob(nullptr);
    PrintingHost *entry = PrintingHost::instance();
    // Every remote print enters where the slicer's does (path check, busy
    // machine, open screens cleared); without a main window, as the storage
    // screens' requests do.
    QObject::connect(client, &PolarClient::sig_cloudstartprint, entry, [entry](QString path) {
        if (MainWindow *window = MainWindow::instMainWindow)
            window->slot_ThreadM23(path);
        else
            entry->requestPrint(path);
    }, Qt::QueuedConnection);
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
    g_reports = new PolarPrintReports(client);
    g_reports->linkIn();
}

void unwirePolarClientFromPrintJob(PolarClient *client)
{
    if (g_reports == nullptr)
        return;
    if (client != nullptr && g_reports->client() != client)
        return;
    if (client != nullptr)
        QObject::disconnect(client, nullptr, PrintingHost::instance(), nullptr);
    delete g_reports;  // takes its link out of the chain
    g_reports = nullptr;
}
