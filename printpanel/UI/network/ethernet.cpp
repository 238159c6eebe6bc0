/*
 * Makes the wired port the printer's network as soon as the dialog is built, then keeps its status
 * line up to date. The constructor stores the choice, posts the radio stops to the Wi-Fi
 * controller and, when the port has no address yet, has connectedEthernet() post the wired
 * configuration behind them. changeConnectedStatus() then re-arms itself for as long as the dialog
 * lives. Without a controller no tool is run, but the address is still checked and shown.
 */
#include "UI/network/ethernet.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/network/networkhost.h"
#include "resources/resources.h"
#include "ui_ethernet.h"
#include "wifi/Wifi.h"
#include "wifi/networktools.h"

namespace {
const char kLog[] = "UI/ethernet";
}

Ethernet *Ethernet::instEthernet = nullptr;

bool Ethernet::addressKnown(const QString &ip)
{
    return ip.size() >= 6 && ip.size() <= 15;
}

Ethernet::Ethernet(QWidget *parent) : QDialog(parent), ui(new Ui::Ethernet)
{
    qCritical() << kLog << "Ethernet";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);

    auto *switches = FILESNAMESPACE::WIFISwitchFile();
    // The three switches are written together so that exactly one of them is stored as ON.
    switches->setWIFISwitch(QStringLiteral("OFF"));
    switches->setHotsPotSwitch(QStringLiteral("OFF"));
    switches->setEthetnetSwitch(QStringLiteral("ON"));
    const NetworkHost &host = NetworkHost::instance();
    host.setMode(NETWORK_MODE_ETHERNET);
    if (host.wifi != nullptr) {
        WIFINAMESPACE::Wifi *controller = host.wifi;
        // The job captures the controller and not the dialog, so it may still run after the screen
        // has closed.
        controller->post([controller] {
            controller->wifiApStop();
            controller->wifiStaStop();
        });
    }
    const QString ip = host.ethernetAddress();
    if (addressKnown(ip)) {
        showAddress(ip);
    } else {
        ui->connectedStatus->hide();
        ui->labelConnectedStatus->setText(tr("Please connect the cable"));
        QTimer::singleShot(kConfigureDelayMs, this, &Ethernet::connectedEthernet);
    }
    QTimer::singleShot(kFirstCheckMs, this, &Ethernet::changeConnectedStatus);
}

Ethernet::~Ethernet()
{
    qCritical() << kLog << "~Ethernet";
    delete ui;
    if (instEthernet == this)
        instEthernet = nullptr;
}

void Ethernet::showAddress(const QString &ip)
{
    ui->connectedStatus->show();
    ui->labelConnectedStatus->setText(ip.trimmed());
}

void Ethernet::connectedEthernet()
{
    qCritical() << kLog << "connectedEthernet";
    // Captures nothing of the dialog, so the job does not depend on the screen staying open.
    auto configure = [] {
        using namespace WIFINAMESPACE;
        for (const char *option : {"wireless.radio0.linkit_mode=ap", "wireless.sta.network=wan", "dhcp.lan.ignore=0",
                                   "network.lan.proto=static"})
            runNetworkTool({kUciTool, "set", option}, kToolTimeoutMs);
        runNetworkTool({kUciTool, "delete", "network.lan.ifname"}, kToolTimeoutMs);
        for (const char *option : {"network.wan=interface", "network.wan.proto=dhcp", "network.wan.ifname=eth0"})
            runNetworkTool({kUciTool, "set", option}, kToolTimeoutMs);
        // The set and delete calls only stage their changes; commit writes them, and the restart
        // after it brings them into use. The order must stay.
        runNetworkTool({kUciTool, "commit"}, kToolTimeoutMs);
        runNetworkTool({kNetworkInitScript, "restart"}, kRestartTimeoutMs);
    };
    // The network restart may take long: the Wi-Fi controller's worker runs
    // it, after the radio stops asked for at opening.
    if (WIFINAMESPACE::Wifi *controller = NetworkHost::instance().wifi)
        controller->post(configure);
}

void Ethernet::changeConnectedStatus()
{
    const QString ip = NetworkHost::instance().ethernetAddress();
    if (addressKnown(ip)) {
        showAddress(ip);
        // The radio stays off while the wire serves: every check asks, and a
        // busy controller runs it once it is free.
        WIFINAMESPACE::Wifi *controller = NetworkHost::instance().wifi;
        // exchange() returns the old value: the first check gets false and posts the job, later
        // ones get true and skip until the job has started.
        if (controller != nullptr && !radioOffWaiting->exchange(true))
            controller->post([waiting = radioOffWaiting] {
                *waiting = false;
                // The flag is lowered before the tool runs, so one more request can queue during a
                // long run. The job shares ownership of the flag, which therefore outlives the
                // screen.
                WIFINAMESPACE::runNetworkTool({WIFINAMESPACE::kWifiTool, "down"}, WIFINAMESPACE::kRestartTimeoutMs);
            });
    } else {
        ui->connectedStatus->hide();
        ui->labelConnectedStatus->setText(tr("Please connect the cable"));
    }
    // Armed again at the end of each check, with or without an address; the timer is dropped when
    // the dialog is destroyed.
    QTimer::singleShot(kCheckEveryMs, this, &Ethernet::changeConnectedStatus);
}

void Ethernet::on_back_pressed()
{
    qCritical() << kLog << "on_back_pressed";
    if (!acceptGuardedPress())
        return;
    close();
}
