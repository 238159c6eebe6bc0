#pragma once
// One link in the chain of the print job's reports: every cloud client joins
// the chain with its own link, hears each step and passes it on, and may
// leave the chain again in any order without breaking the others.
#include "UI/buildprint/printjobhost.h"

class ChainedPrintReports : public PrintJobReports {
public:
    ~ChainedPrintReports() override;

    // Installs this link in front of the reports installed now.
    void linkIn();
    // Takes this link out, wherever it stands in the chain.
    void linkOut();
    bool linked() const { return m_linked; }

    // Each passes the step on; an override does its own work and calls these.
    void started(const QString &path) override;
    void refused() override;
    void pauseRequested() override;
    void paused() override;
    void resumed() override;
    void cancelled() override;
    void completed() override;
    void failed(const QString &reason) override;

private:
    PrintJobReports *m_next = nullptr;
    bool m_linked = false;
};
