#pragma once
// The Polar Cloud client and the print job: the client's jobs go to the
// main window's remote-print entry, its pause, resume and cancel to the
// printing page, and the page's reports come back to the client through its
// link in the chain of print reports (the other clouds' links keep theirs).
#include "cloudprinter/printlink/ChainedPrintReports.h"

class PolarClient;

class PolarPrintReports : public ChainedPrintReports {
public:
    explicit PolarPrintReports(PolarClient *client) : m_client(client) {}
    void started(const QString &path) override;
    void refused() override;
    void paused() override;
    void resumed() override;
    void cancelled() override;
    void completed() override;
    void failed(const QString &reason) override;  // an ending the service must hear of
    PolarClient *client() const { return m_client; }

private:
    PolarClient *m_client;
};

// Connects the client's signals (queued into the GUI thread) and links in its
// reports; the main window's wiring does this once it owns the client.
void wirePolarClientToPrintJob(PolarClient *client);
// Undoes it (the client is going away).
void unwirePolarClientFromPrintJob(PolarClient *client);
