/*
 * Shows the network menu as one top-level dialog and opens the screen picked on it. The handlers
 * for the three network screens create their target only while its static pointer is null, so a
 * repeated press does not stack a second copy. The cloud handler asks NetworkHost first and either
 * opens the cloud selection or explains in the shared one-button notice why it cannot. Closing the
 * menu deletes it, and its destructor takes an open notice down as well.
 */
#include "UI/network/communicationmode.h"

#include <QtCore/QDebug>

#include "Dialog/onebuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "UI/network/ethernet.h"
#include "UI/network/networkhost.h"
#include "UI/network/wifipage.h"
#include "UI/network/wlanhotspot.h"
#include "resources/resources.h"
#include "ui_communicationmode.h"

namespace {
const char kLog[] = "UI/communicationmode";
}

Communicationmode *Communicationmode::instCommunication = nullptr;

void Communicationmode::openMenu()
{
    if (instCommunication != nullptr)
        return;
    instCommunication = new Communicationmode(nullptr);
    instCommunication->show();
}

Communicationmode::Communicationmode(QWidget *parent) : QDialog(parent), ui(new Ui::Communicationmode)
{
    qCritical() << kLog << "Communicationmode";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
}

Communicationmode::~Communicationmode()
{
    qCritical() << kLog << "~Communicationmode";
    if (OneButtonDialog::instOneButtonDialog != nullptr) {
        OneButtonDialog::instOneButtonDialog->close();
        // Cleared so that the next notice builds a new dialog and does not write into the closed
        // one.
        OneButtonDialog::instOneButtonDialog = nullptr;
    }
    delete ui;
    // Another menu may have been registered meanwhile; only the registered one may clear the
    // pointer.
    if (instCommunication == this)
        instCommunication = nullptr;
}

void Communicationmode::on_wifyMode_pressed()
{
    qCritical() << kLog << "on_wifyMode_pressed";
    if (WIFIPage::instWIFIPage == nullptr) {
        WIFIPage::instWIFIPage = new WIFIPage(nullptr);
        WIFIPage::instWIFIPage->show();
    }
}

void Communicationmode::on_hotspotMode_pressed()
{
    qCritical() << kLog << "on_hotspotMode_pressed";
    if (WLanHotspot::instWLanHotspot == nullptr) {
        WLanHotspot::instWLanHotspot = new WLanHotspot(nullptr);
        WLanHotspot::instWLanHotspot->show();
    }
}

void Communicationmode::on_ethernetMode_pressed()
{
    qCritical() << kLog << "on_ethernetMode_pressed";
    if (Ethernet::instEthernet == nullptr) {
        Ethernet::instEthernet = new Ethernet(nullptr);
        Ethernet::instEthernet->show();
    }
}

void Communicationmode::on_cloudMode_pressed()
{
    qCritical() << kLog << "on_cloudMode_pressed";
    const NetworkHost &host = NetworkHost::instance();
    // Doubles as the outcome: it stays empty only when the cloud selection was opened, and then no
    // dialog is shown.
    QString notice;
    if (!host.connected())
        notice = tr("Please connect to\nthe network");
    else if (host.openCloudSelect)
        host.openCloudSelect();
    else
        notice = tr("Cloud printing is not\navailable yet");
    if (notice.isEmpty())
        return;
    if (OneButtonDialog::instOneButtonDialog != nullptr)
        OneButtonDialog::instOneButtonDialog->setLabelText(notice);
    else
        new OneButtonDialog(QString(), notice, QString(), nullptr);
    // Relies on the OneButtonDialog constructor registering itself in the static pointer, as the
    // new object is not stored above.
    OneButtonDialog::instOneButtonDialog->show();
}

void Communicationmode::on_back_pressed()
{
    qCritical() << kLog << "on_back_pressed";
    if (!acceptGuardedPress())
        return;
    close();
}
