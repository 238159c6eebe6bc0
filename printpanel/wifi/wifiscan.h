#pragma once
// A Wi-Fi scan: the records the scan tool's report yields (one per network
// name, strongest first) and the rows the station screen makes of them.
#include <QtCore/QString>

#include <list>
#include <string>

namespace WIFINAMESPACE {

struct wifi_ap_t {
    std::string ssid;        // UTF-8, trimmed
    std::string reserved;    // left empty
    std::string encryption;  // first word of the encryption line ("none", "WPA", "WPA2", "mixed", "WPA3"...)
    int quality = 0;         // the number before the slash of the quality line
};

// Strongest first.
struct compare_dbm {
    bool operator()(const wifi_ap_t &a, const wifi_ap_t &b) const { return a.quality > b.quality; }
};

// Reads a whole scan report (decoded once as UTF-8) record by record: a
// record starts at a line "Cell NN - Address:", so text inside a name never
// splits one. Records without a quoted name, with an empty name or one that
// begins "0xE" are left out; repeated names keep their strongest report.
std::list<wifi_ap_t> parseScanReport(const std::string &report);

enum WifiLockFlag { WIFI_UNLOCKED = 0, WIFI_LOCKED = 1 };
enum WifiSignalLevel { WIFI_LEVEL_0 = 0, WIFI_LEVEL_1 = 1, WIFI_LEVEL_2 = 2, WIFI_LEVEL_3 = 3 };
// 3 joins a WPA3-only (SAE) network; 4 is a WEP network, which the station
// cannot join (its radio's client has no WEP mode the panel configures).
enum WI_FI_key_mgmt { KEY_MGMT_NONE = 0, KEY_MGMT_WPA_PSK = 1, KEY_MGMT_WPA2_PSK = 2, KEY_MGMT_SAE = 3, KEY_MGMT_WEP = 4 };

WifiLockFlag lockFor(const std::string &encryption);
WifiSignalLevel levelFor(int quality);
// "mixed" (WPA/WPA2 or WPA2/WPA3 networks) is joined with WPA2; WPA3 alone with SAE.
WI_FI_key_mgmt keyMgmtFor(const std::string &encryption);
// The station's encryption word for the configuration: "psk", "psk2", "sae" or
// "none"; "wep" for a WEP network, which is never configured.
QString encryptionWord(WI_FI_key_mgmt mgmt);

// One row of the station screen's list.
class WifiInfo {
public:
    WifiInfo();
    WifiInfo(QString ssid, WifiLockFlag lock, WifiSignalLevel level);
    WifiInfo(const WifiInfo &other);
    WifiInfo &operator=(const WifiInfo &other);
    ~WifiInfo() = default;

    void baseInit();
    WifiLockFlag locked() const { return m_locked; }
    void setLockedFlag(WifiLockFlag lock) { m_locked = lock; }
    WifiSignalLevel signalLevel() const { return m_signalLevel; }
    void setSignalLevel(WifiSignalLevel level) { m_signalLevel = level; }
    QString ssid() const { return m_ssid; }
    void setSSIDName(QString ssid) { m_ssid = ssid; }
    WI_FI_key_mgmt wifiMgmt() const { return m_wifiMgmt; }
    void setWifiMgmt(WI_FI_key_mgmt mgmt) { m_wifiMgmt = mgmt; }
    QString wifiType() const { return m_wifiType; }
    void setWifiType(QString type) { m_wifiType = type; }
    QString connect() const { return m_connect; }
    void setConnect(QString mark) { m_connect = mark; }

private:
    WifiLockFlag m_locked = WIFI_LOCKED;
    WifiSignalLevel m_signalLevel = WIFI_LEVEL_0;
    QString m_ssid;
    WI_FI_key_mgmt m_wifiMgmt = KEY_MGMT_NONE;
    QString m_wifiType;
    QString m_connect;
};

// The row for one scan record.
WifiInfo *rowFromScan(const wifi_ap_t &ap);

}  // namespace WIFINAMESPACE
