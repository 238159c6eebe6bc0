// The maker-cloud client and the print job.
#include "cloudprinter/plimm/PlimmPrintLink.h"

#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "cloudprinter/plimm/PlimmClient.h"
#include "cloudprinter/printlink/CloudPrintLink.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>

namespace {

constexpr const char *kSource = "cloudprinter/PlimmPrintLink";

// Tells the client of every step of every print; the chain passes it on.
class ClientReports : public ChainedPrintReports {
public:
    explicit ClientReports(PlimmClient *client) : client(client) {}

    void started(const QString &path) override
    {
        client->startPrint(path);
        ChainedPrintReports::started(path);
    }
    void refused() override
    {
        client->handleError(PlimmClient::ModelTooLarge);
        ChainedPrintReports::refused();
    }
    void pauseRequested() override
    {
        client->doCmdPause();
        ChainedPrintReports::pauseRequested();
    }
    void paused() override
    {
        client->doCmdPause();
        ChainedPrintReports::paused();
    }
    void resumed() override
    {
        client->doCmdResume();
        ChainedPrintReports::resumed();
    }
    void cancelled() override
    {
        client->doCmdCancel();
        ChainedPrintReports::cancelled();
    }
    void completed() override
    {
        client->completePrint();
        ChainedPrintReports::completed();
    }
    void failed(const QString &reason) override
    {
        // The print stopped on an error: the job is over for the service too.
        client->handleError(PlimmClient::PrintFailed);
        ChainedPrintReports::failed(reason);
    }

    PlimmClient *client;
};

CloudClientPrintLink<PlimmClient, ClientReports> g_link;

bool pageOpenFor(const QString &path)
{
    BuildPrint *page = BuildPrint::instBuildPrint;
    return page != nullptr &&
           QFileInfo(page->filePathName).canonicalFilePath() == QFileInfo(path).canonicalFilePath();
}

void openJob(PlimmClient *client, const QString &path)
{
    if (!enterRemotePrint(path) && BuildPrint::instBuildPrint == nullptr &&
        PrintJobHost::instance()->machineStatus() == 0)
        BuildPrint::open(path);
    if (pageOpenFor(path))
        return;
    // Not printed (the machine was busy, or the page closed at once without
    // taking the file): the service hears so instead of "printing" forever.
    bool stillPrinting;
    {
        auto lock = client->statusLock();
        stillPrinting = client->getStatus().Detail.JobStatus == "printing";
    }
    if (stillPrinting) {
        qCritical() << kSource << "sig_cloudstartprint" << "not started:" << path;
        client->handleError(PlimmClient::NotStarted);
    }
}

}  // namespace

void linkPlimmClientToPrints(PlimmClient *client)
{
    // The signals come from the client's threads; with the client (GUI
    // thread) as context they arrive queued, where the page may be touched.
    g_link.link(client, client);
    QObject::connect(client, &PlimmClient::sig_cloudstartprint, client,
                     [client](const QString &path) { openJob(client, path); });
}

void unlinkPlimmClientFromPrints(PlimmClient *client)
{
    g_link.unlink(client);
}
