#pragma once
// What the network screens need of the main window, behind one small object:
// the Wi-Fi controller, the network mode, the two addresses, the status
// strip's network icon and whether the internet is reached. The main window
// fills it at construction; tests fill it with their own.
#include <QtCore/QString>
#include <functional>

namespace WIFINAMESPACE {
class Wifi;
}

struct NetworkHost {
    static NetworkHost &instance();

    WIFINAMESPACE::Wifi *wifi = nullptr;
    std::function<int()> networkMode;
    std::function<void(int)> setNetworkMode;
    std::function<QString()> wifiIp;
    std::function<QString()> ethernetIp;
    std::function<void()> setWiFiAndHotspotHide;
    std::function<void()> clearIpAddr;
    std::function<bool()> networkConnected;
    // Opens the cloud service selection; unset until that screen exists.
    std::function<void()> openCloudSelect;

    int mode() const { return networkMode ? networkMode() : 0; }
    void setMode(int m) const
    {
        if (setNetworkMode)
            setNetworkMode(m);
    }
    QString stationAddress() const { return wifiIp ? wifiIp() : QString(); }
    QString ethernetAddress() const { return ethernetIp ? ethernetIp() : QString(); }
    void hideNetworkIcon() const
    {
        if (setWiFiAndHotspotHide)
            setWiFiAndHotspotHide();
    }
    void clearAddresses() const
    {
        if (clearIpAddr)
            clearIpAddr();
    }
    bool connected() const { return networkConnected ? networkConnected() : false; }
};

// The network modes (as the main window keeps them).
enum { NETWORK_MODE_NONE = 0, NETWORK_MODE_WIFI = 1, NETWORK_MODE_HOTSPOT = 2, NETWORK_MODE_ETHERNET = 3 };
