/*
 * Answers the info pages' questions about network, addresses and versions by filling the hooks of
 * the shared InfoHost.
 */
#include "UI/main/infowiring.h"

#include "UI/info/infohost.h"
#include "UI/main/firmwarecheck.h"
#include "UI/mainwindow/mainwindow.h"

void wireInfoPagesToMainWindow(MainWindow *window)
{
    InfoHost *host = InfoHost::instance();
    // These three hooks keep the bare window pointer, so they are valid only while the window
    // exists.
    host->networkConnected = [window] { return window->getNetworkConnectedStatus(); };
    host->wifiIp = [window] { return window->getWifiIp(); };
    host->ethernetIp = [window] { return window->getEthernetIp(); };
    host->macAddress = [](const std::string &ifname) {
        std::string mac;
        MainWindow::getLocalMac(ifname, mac);
        return QString::fromStdString(mac);
    };
    host->latestVersion = [](const QString &folder) { return getLatestVersionNumber(folder); };
}
