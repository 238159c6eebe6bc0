// The MyMiniFactory client and the print job.
#include "cloudprinter/myminifactory/MyminifactoryPrintLink.h"

#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "cloudprinter/myminifactory/MyminifactoryClient.h"
#include "cloudprinter/printlink/CloudPrintLink.h"

#include <QtCore/QDebug>

namespace {

constexpr const char *kSource = "cloudprinter/MyminifactoryPrintLink";

// Tells the client of every job's start and end; the chain passes each step on.
class ClientReports : public ChainedPrintReports {
public:
    explicit ClientReports(MyminifactoryClient *client) : client(client) {}

    void started(const QString &path) override
    {
        client->setPrintActive(true);
        ChainedPrintReports::started(path);
    }
    void refused() override
    {
        client->cancelPrint();
        ChainedPrintReports::refused();
    }
    void cancelled() override
    {
        client->cancelPrint();
        ChainedPrintReports::cancelled();
    }
    void completed() override
    {
        client->completePrint();
        ChainedPrintReports::completed();
    }
    void failed(const QString &reason) override
    {
        // A job that ended in an error is over for the service too.
        client->cancelPrint();
        ChainedPrintReports::failed(reason);
    }

    MyminifactoryClient *client;
};

CloudClientPrintLink<MyminifactoryClient, ClientReports> g_link;

}  // namespace

void linkMyminifactoryClientToPrints(MyminifactoryClient *client)
{
    // The signals come from the library's threads; with the client (GUI
    // thread) as context they arrive queued, where the page may be touched.
    g_link.link(client, client);
    QObject::connect(client, &MyminifactoryClient::sig_cloudstartprint, client, [client](const QString &path) {
        if (BuildPrint::instBuildPrint != nullptr || PrintJobHost::instance()->machineStatus() != 0) {
            // Not printed: the service hears so instead of "printing" forever.
            qCritical() << kSource << "sig_cloudstartprint" << "the printer is busy:" << path;
            // A print that runs is still reported as one; only an idle printer reports "free".
            if (!client->printActive())
                client->cancelPrint();
            return;
        }
        // Every remote print enters where the slicer's does: the path check
        // and the clearing of the open screens.
        if (!enterRemotePrint(path))
            BuildPrint::open(path);
        if (BuildPrint::instBuildPrint == nullptr) {
            qCritical() << kSource << "sig_cloudstartprint" << "not started:" << path;
            client->cancelPrint();
        }
    });
}

void unlinkMyminifactoryClientFromPrints(MyminifactoryClient *client)
{
    g_link.unlink(client);
}
