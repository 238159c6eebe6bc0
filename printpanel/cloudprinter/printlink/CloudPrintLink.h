#pragma once
// What every cloud client's link with the print job shares: its reports'
// place in the chain (one client of each service at a time), the service's
// pause, resume and cancel reaching the open printing page, and the one entry
// a downloaded job takes into a print.
#include "cloudprinter/printlink/ChainedPrintReports.h"

#include <QtCore/QObject>
#include <QtCore/QString>

// The open printing page's pause, resume and stop; nothing while none is open.
void pauseOpenPrint();
void resumeOpenPrint();
void stopOpenPrint();

// Hands a downloaded job to the main window's remote-print entry, where the
// slicer's jobs enter too (busy machine, path check, open screens cleared).
// False when there is no main window: the caller opens the job its own way.
bool enterRemotePrint(const QString &path);

// A client's reports in the chain and its pause, resume and cancel routed to
// the page. Reports is a ChainedPrintReports made from the client. Holds plain
// pointers so that nothing is torn down behind the chain at exit.
template <class Client, class Reports>
class CloudClientPrintLink {
public:
    // Takes any earlier client's link out, then links this client in; its
    // signals arrive through `context` with the connection type given.
    void link(Client *client, QObject *context, Qt::ConnectionType type = Qt::AutoConnection)
    {
        unlink(nullptr);
        m_client = client;
        m_context = context;
        m_reports = new Reports(client);
        m_reports->linkIn();
        QObject::connect(client, &Client::sig_cloudprintpause, context, &pauseOpenPrint, type);
        QObject::connect(client, &Client::sig_cloudprintresume, context, &resumeOpenPrint, type);
        QObject::connect(client, &Client::sig_cloudprintcancel, context, &stopOpenPrint, type);
    }

    // Undoes the link of this client (null: of whichever client, whose
    // signals are left alone since it may be gone already); another client's
    // link stays.
    void unlink(Client *client)
    {
        if (m_reports == nullptr)
            return;
        if (client != nullptr && m_client != client)
            return;
        m_reports->linkOut();
        if (client != nullptr)
            QObject::disconnect(client, nullptr, m_context, nullptr);
        delete m_reports;
        m_reports = nullptr;
        m_client = nullptr;
        m_context = nullptr;
    }

private:
    Client *m_client = nullptr;
    QObject *m_context = nullptr;
    Reports *m_reports = nullptr;
};
