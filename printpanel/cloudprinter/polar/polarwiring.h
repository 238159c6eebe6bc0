#pragma once
// The Polar Cloud client and the print job: the client's jobs go to the print
// entry, its pause, resume and cancel to the printing page, and the page's
// reports come back to the client through the print job's report seam.
#include "UI/buildprint/printjobhost.h"

class PolarClient;

class PolarPrintReports : public PrintJobReports {
public:
    explicit PolarPrintReports(PolarClient *client) : m_client(client) {}
    void started(const QString &path) override;
    void refused() override;
    void pauseRequested() override {}
    void paused() override;
    void resumed() override;
    void cancelled() override;
    void completed() override;
    void failed(const QString &reason) override;  // an ending the service must hear of

private:
    PolarClient *m_client;
};

// Connects the client's signals (queued into the GUI thread) and installs its
// reports; the main window does this once it owns the client.
void wirePolarClientToPrintJob(PolarClient *client);
