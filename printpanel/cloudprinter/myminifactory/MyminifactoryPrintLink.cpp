// The MyMiniFactory client and the print job.
#include "cloudprinter/myminifactory/MyminifactoryPrintLink.h"

#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "cloudprinter/myminifactory/MyminifactoryClient.h"

#include <QtCore/QDebug>

namespace {

constexpr const char *kSource = "cloudprinter/MyminifactoryPrintLink";

// Tells the client of every job's start and end, then passes each step on.
class ClientReports : public PrintJobReports {
public:
    ClientReports(MyminifactoryClient *client, PrintJobReports *next) : client(client), next(next) {}

    void started(const QString &path) override
    {
        client->setPrintActive(true);
        if (next)
            next->started(path);
    }
    void refused() override
    {
        client->cancelPrint();
        if (next)
            next->refused();
    }
    void pauseRequested() override
    {
        if (next)
            next->pauseRequested();
    }
    void paused() override
    {
        if (next)
            next->paused();
    }
    void resumed() override
    {
        if (next)
            next->resumed();
    }
    void cancelled() override
    {
        client->cancelPrint();
        if (next)
            next->cancelled();
    }
    void completed() override
    {
        client->completePrint();
        if (next)
            next->completed();
    }
    void failed(const QString &reason) override
    {
        // A job that ended in an error is over for the service too.
        client->cancelPrint();
        if (next)
            next->failed(reason);
    }

    MyminifactoryClient *client;
    PrintJobReports *next;
};

ClientReports *g_reports = nullptr;

}  // namespace

void linkMyminifactoryClientToPrints(MyminifactoryClient *client)
{
    unlinkMyminifactoryClientFromPrints(nullptr);
    g_reports = new ClientReports(client, PrintJobReports::instance());
    PrintJobReports::install(g_reports);

    // The signals come from the library's threads; with the client (GUI
    // thread) as context they arrive queued, where the page may be touched.
    QObject::connect(client, &MyminifactoryClient::sig_cloudprintpause, client, [] {
        if (BuildPrint *page = BuildPrint::instBuildPrint)
            page->printPause();
    });
    QObject::connect(client, &MyminifactoryClient::sig_cloudprintresume, client, [] {
        if (BuildPrint *page = BuildPrint::instBuildPrint)
            page->printContinue();
    });
    QObject::connect(client, &MyminifactoryClient::sig_cloudprintcancel, client, [] {
        if (BuildPrint *page = BuildPrint::instBuildPrint)
            page->printStop();
    });
    QObject::connect(client, &MyminifactoryClient::sig_cloudstartprint, client, [client](const QString &path) {
        if (BuildPrint::instBuildPrint != nullptr || PrintJobHost::instance()->machineStatus() != 0) {
            // Not printed: the service hears so instead of "printing" forever.
            qCritical() << kSource << "sig_cloudstartprint" << "the printer is busy:" << path;
            client->cancelPrint();
            return;
        }
        BuildPrint::open(path);
    });
}

void unlinkMyminifactoryClientFromPrints(MyminifactoryClient *client)
{
    if (g_reports == nullptr)
        return;
    if (client != nullptr && g_reports->client != client)
        return;
    if (PrintJobReports::instance() == g_reports)
        PrintJobReports::install(g_reports->next);
    if (client != nullptr)
        QObject::disconnect(client, nullptr, client, nullptr);
    delete g_reports;
    g_reports = nullptr;
}
