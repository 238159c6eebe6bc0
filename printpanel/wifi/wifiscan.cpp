/*
 * Turns the text of a scan report into a list of networks, and a network into a list row.
 * parseScanReport opens a Record at each cell header, lets readLine fill it from the lines that
 * follow, then filters, sorts and drops repeated names. rowFromScan derives a row's lock, signal
 * level and key management from one entry, through small mapping functions that compare the
 * report's own encryption words.
 */
#include "wifi/wifiscan.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>
#include <vector>

namespace WIFINAMESPACE {

namespace {

const QRegularExpression &cellStart()
{
    static const QRegularExpression re(QStringLiteral("^\\s*Cell \\d+ - Address:"));
    return re;
}

// The defaults stand when a cell lacks a line: without an encryption line the network counts as
// open, without a quality line as 0.
struct Record {
    QString name;
    bool named = false;
    QString encryption = QStringLiteral("none");
    int quality = 0;
};

void readLine(Record &r, const QString &line)
{
    static const QRegularExpression quality(QStringLiteral("Quality:\\s*(\\d+)/"));
    static const QRegularExpression encryption(QStringLiteral("Encryption:\\s*(\\w*)\\s"));
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1String("ESSID:"))) {
        // The first quoted name wins; a later one in the same cell is ignored.
        if (r.named)
            return;
        // The name runs from the first to the last quote of its line, so a
        // quote inside it stays part of it; "ESSID: unknown" is a hidden network.
        const QString value = trimmed.mid(6).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
            r.name = value.mid(1, value.size() - 2).trimmed();
            r.named = true;
        }
        // Name lines stop here, so a network called "Quality: 99/" cannot change the record's
        // quality.
        return;
    }
    const QRegularExpressionMatch q = quality.match(line);
    if (q.hasMatch())
        r.quality = q.captured(1).toInt();
    // The pattern wants a blank after the word, and the split took the line end away. Without the
    // one added here, "Encryption: none" would still match by backtracking, but with an empty
    // word, and lockFor would then call the network locked.
    const QRegularExpressionMatch e = encryption.match(line + QLatin1Char('\n'));
    if (e.hasMatch())
        r.encryption = e.captured(1);
}

}  // namespace

std::list<wifi_ap_t> parseScanReport(const std::string &report)
{
    const QString text = QString::fromUtf8(report.data(), int(report.size()));
    std::vector<Record> records;
    bool inCell = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (cellStart().match(line).hasMatch()) {
            records.emplace_back();
            inCell = true;
            continue;
        }
        // Text before the first cell header is skipped; records is still empty there and back()
        // would be undefined.
        if (inCell)
            readLine(records.back(), line);
    }
    std::vector<wifi_ap_t> found;
    for (const Record &r : records) {
        if (!r.named || r.name.isEmpty() || r.name.startsWith(QLatin1String("0xE")))
            continue;
        wifi_ap_t ap;
        ap.ssid = r.name.toUtf8().toStdString();
        ap.encryption = r.encryption.toUtf8().toStdString();
        ap.quality = r.quality;
        found.push_back(ap);
    }
    // Has to come before repeats are dropped, since the loop below keeps the first entry of a
    // name: "Home" at 40 and at 70 leaves the one at 70. Equal qualities keep their report order.
    std::stable_sort(found.begin(), found.end(), compare_dbm());
    std::list<wifi_ap_t> list;
    for (const wifi_ap_t &ap : found) {
        const bool seen = std::any_of(list.begin(), list.end(), [&](const wifi_ap_t &k) { return k.ssid == ap.ssid; });
        if (!seen)
            list.push_back(ap);
    }
    return list;
}

WifiLockFlag lockFor(const std::string &encryption)
{
    return encryption == "none" ? WIFI_UNLOCKED : WIFI_LOCKED;
}

// The edges: 24 gives level 0, 25 gives 1, 50 and 74 give 2, 75 gives 3.
WifiSignalLevel levelFor(int quality)
{
    if (quality < 25)
        return WIFI_LEVEL_0;
    if (quality < 50)
        return WIFI_LEVEL_1;
    if (quality > 74)
        return WIFI_LEVEL_3;
    return WIFI_LEVEL_2;
}

WI_FI_key_mgmt keyMgmtFor(const std::string &encryption)
{
    // "WPA" is compared whole so that "WPA2" and "WPA3" go on to their own tests, while "PSK"
    // counts anywhere in the word. A word that matches no test ends as KEY_MGMT_NONE.
    if (encryption == "WPA" || encryption.find("PSK") != std::string::npos)
        return KEY_MGMT_WPA_PSK;
    if (encryption == "WPA2" || encryption == "mixed")
        return KEY_MGMT_WPA2_PSK;
    if (encryption == "WPA3")
        return KEY_MGMT_SAE;
    if (encryption == "WEP")
        return KEY_MGMT_WEP;
    return KEY_MGMT_NONE;
}

QString encryptionWord(WI_FI_key_mgmt mgmt)
{
    switch (mgmt) {
    case KEY_MGMT_WPA_PSK:
        return QStringLiteral("psk");
    case KEY_MGMT_WPA2_PSK:
        return QStringLiteral("psk2");
    case KEY_MGMT_SAE:
        return QStringLiteral("sae");
    case KEY_MGMT_WEP:
        return QStringLiteral("wep");
    default:
        return QStringLiteral("none");
    }
}

WifiInfo::WifiInfo() : m_ssid(QStringLiteral("not set")) { baseInit(); }

WifiInfo::WifiInfo(QString ssid, WifiLockFlag lock, WifiSignalLevel level)
    : m_locked(lock), m_signalLevel(level), m_ssid(ssid)
{
    baseInit();
}

WifiInfo::WifiInfo(const WifiInfo &other)
    : m_locked(other.m_locked), m_signalLevel(other.m_signalLevel), m_ssid(other.m_ssid)
{
    baseInit();
}

WifiInfo &WifiInfo::operator=(const WifiInfo &other)
{
    m_ssid = other.m_ssid;
    m_locked = other.m_locked;
    m_signalLevel = other.m_signalLevel;
    m_wifiType = other.m_wifiType;
    return *this;
}

void WifiInfo::baseInit() { m_wifiType = QStringLiteral("wpa"); }

// The row is allocated with new and handed over; the caller has to delete it.
WifiInfo *rowFromScan(const wifi_ap_t &ap)
{
    auto *row = new WifiInfo(QString::fromUtf8(ap.ssid.c_str()), lockFor(ap.encryption), levelFor(ap.quality));
    row->setWifiMgmt(keyMgmtFor(ap.encryption));
    return row;
}

}  // namespace WIFINAMESPACE
