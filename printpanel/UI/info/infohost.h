#pragma once
// What the information pages need of the main window, behind one small object:
// the network state and addresses, an interface's MAC address and the newest
// version folder of a package folder. Start-up fills it from the main window;
// tests fill it with their own values.
#include <QtCore/QString>
#include <functional>
#include <string>

struct InfoHost {
    static InfoHost *instance();

    std::function<bool()> networkConnected;
    std::function<QString()> wifiIp;
    std::function<QString()> ethernetIp;
    // Six upper-case hexadecimal bytes joined by ":", or empty when unreadable.
    std::function<QString(const std::string &ifname)> macAddress;
    // The newest "a.b.c" folder of a package folder, "1.0.0" when none.
    std::function<QString(const QString &folder)> latestVersion;

    bool isNetworkConnected() const { return networkConnected ? networkConnected() : false; }
    QString getWifiIp() const { return wifiIp ? wifiIp() : QString(); }
    QString getEthernetIp() const { return ethernetIp ? ethernetIp() : QString(); }
    QString getMac(const std::string &ifname) const { return macAddress ? macAddress(ifname) : QString(); }
    QString getLatestVersion(const QString &folder) const
    {
        return latestVersion ? latestVersion(folder) : QStringLiteral("1.0.0");
    }
};
