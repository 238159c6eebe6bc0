// Scan reports as the scan tool prints them, and the records and rows they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wifi/wifiscan.h"

using namespace WIFINAMESPACE;

namespace {

// Builds one network's block as the scan tool prints it. A negative quality or an empty encryption
// leaves that line out altogether, which is how the tests get incomplete records. The name line is
// passed whole, so it can also be one without quotes, such as "ESSID: unknown".
std::string cell(int n, const std::string &essidLine, int quality, const std::string &encryption)
{
    char head[64];
    std::snprintf(head, sizeof head, "Cell %02d - Address: 64:66:B3:10:20:%02d\n", n, n);
    std::string s = head;
    s += "          " + essidLine + "\n";
    s += "          Mode: Master  Channel: 6\n";
    if (quality >= 0)
        s += "          Signal: -50 dBm  Quality: " + std::to_string(quality) + "/70\n";
    if (!encryption.empty())
        s += "          Encryption: " + encryption + "\n";
    return s + "\n";
}

// Quotes inside the name are not escaped, which the case with a tricky name relies on.
std::string essid(const std::string &name) { return "ESSID: \"" + name + "\""; }

// Holds the parts of a scan record that the tests compare. The address is left out.
struct Row {
    std::string ssid, encryption;
    int quality;
};

// Keeps the order of the parser, since the sorting is part of what is tested.
std::vector<Row> rows(const std::string &report)
{
    std::vector<Row> out;
    for (const wifi_ap_t &ap : parseScanReport(report))
        out.push_back({ap.ssid, ap.encryption, ap.quality});
    return out;
}

// gtest compares vectors of rows through this operator and prints them through PrintTo below. Both
// are found because they stand in the same namespace as Row.
bool operator==(const Row &a, const Row &b)
{
    return a.ssid == b.ssid && a.encryption == b.encryption && a.quality == b.quality;
}

void PrintTo(const Row &r, std::ostream *os) { *os << "{" << r.ssid << ", " << r.encryption << ", " << r.quality << "}"; }

}  // namespace

TEST(WifiScan, ReportsGiveOneRecordPerNameStrongestFirst)
{
    const std::string cjk = "工作室网络";
    const std::string emoji = "Café 🐱 Net";
    // Holds both a closing quote and the words that begin a new cell, so a parser that stopped at
    // the first quote or split at "Cell" anywhere would break it up.
    const std::string tricky = "Lab \"B\"; $(reboot) Cell 12 - Address: x";
    // Each name gives one row, with the best quality: "Dup" at 40 and 62 becomes 62. Rows of equal
    // quality keep the order of the report, so B stays before A at 30, after C at 70. Of the
    // encryption text only the first word is kept, and missing lines give quality 0 and "none". A
    // name without its closing quote drops the record.
    struct Case {
        const char *what;
        std::string report;
        std::vector<Row> want;
    } cases[] = {
        {"empty report", "", {}},
        {"no cells", "apcli0    No scan results\n", {}},
        {"duplicate names keep the strongest",
         cell(1, essid("Dup"), 40, "WPA2 PSK (CCMP)") + cell(2, essid("Dup"), 62, "WPA2 PSK (CCMP)"),
         {{"Dup", "WPA2", 62}}},
        {"equal quality keeps report order, stronger first",
         cell(1, essid("B"), 30, "none") + cell(2, essid("A"), 30, "none") + cell(3, essid("C"), 70, "none"),
         {{"C", "none", 70}, {"B", "none", 30}, {"A", "none", 30}}},
        {"blanks around the name are trimmed", cell(1, "ESSID:   \"  Spaced  \"", 50, "none"), {{"Spaced", "none", 50}}},
        {"hidden, blank and 0xE names are left out",
         cell(1, "ESSID: unknown", 50, "none") + cell(2, essid("   "), 50, "none") +
             cell(3, essid("0xE4B8AD"), 50, "none") + cell(4, essid("Kept"), 10, "none"),
         {{"Kept", "none", 10}}},
        {"CJK and emoji names", cell(1, essid(cjk), 55, "WPA2 PSK (CCMP)") + cell(2, essid(emoji), 65, "WPA PSK (TKIP)"),
         {{emoji, "WPA", 65}, {cjk, "WPA2", 55}}},
        {"a name that holds quotes and Cell 12 stays one record",
         cell(1, essid(tricky), 45, "mixed WPA/WPA2 PSK (TKIP, CCMP)") + cell(2, essid("Next"), 20, "none"),
         {{tricky, "mixed", 45}, {"Next", "none", 20}}},
        {"a WEP network and a name with a control character are reported as they are",
         cell(1, essid("Legacy WEP"), 60, "WEP Open System (NONE)") + cell(2, essid("Evil\tTab"), 50, "none"),
         {{"Legacy WEP", "WEP", 60}, {"Evil\tTab", "none", 50}}},
        {"no quality line is 0, no encryption line is none", cell(1, essid("Bare"), -1, ""), {{"Bare", "none", 0}}},
        {"output cut inside the last name drops only that record",
         cell(1, essid("Whole"), 50, "WPA3 SAE (CCMP)") + "Cell 02 - Address: 64:66:B3:10:20:02\n          ESSID: \"工作" +
             std::string("\xE5\xAE", 2),
         {{"Whole", "WPA3", 50}}},
        {"output cut after the name keeps it with what it had",
         cell(1, essid("A"), 50, "none") + "Cell 02 - Address: 64:66:B3:10:20:02\n          ESSID: \"" + cjk +
             "\"\n          Mode: Mas",
         {{"A", "none", 50}, {cjk, "none", 0}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rows(c.report), c.want) << c.what;
}

TEST(WifiScan, AMultiByteNameSplitAnywhereInTheOutputDecodesWhole)
{
    // The report is decoded once, so no read boundary can cut a character.
    std::string report;
    // i % 100 keeps the cell number at two digits, so cells 0 and 100 share number and address.
    // Their names differ, and both must survive.
    for (int i = 0; i < 120; ++i)
        report += cell(i % 100, essid("网络" + std::to_string(i)), i % 70, "WPA2 PSK (CCMP)");
    // The report must be longer than several reads of 4096 bytes, or the test would not cover the
    // case it is named for.
    ASSERT_GT(report.size(), 3 * 4096u);
    const std::list<wifi_ap_t> list = parseScanReport(report);
    EXPECT_EQ(list.size(), 120u);
    // rfind with position 0 matches only at the very start, so this asks whether the name begins
    // with those characters.
    for (const wifi_ap_t &ap : list)
        EXPECT_EQ(ap.ssid.rfind("网络", 0), 0u) << ap.ssid;
}

TEST(WifiScan, RowValuesFromARecord)
{
    // The level rises at 25, 50 and 75, and the rows sit on both sides of these limits: 24 and 25,
    // 49 and 50, 74 and 75. The lower-case "wpa2" shows that the names are compared with case: it
    // counts as locked because it is not "none", but no key management is found for it.
    struct Case {
        const char *encryption;
        int quality;
        WifiLockFlag lock;
        WifiSignalLevel level;
        WI_FI_key_mgmt mgmt;
        const char *word;
    } cases[] = {
        {"none", 24, WIFI_UNLOCKED, WIFI_LEVEL_0, KEY_MGMT_NONE, "none"},
        {"WPA", 25, WIFI_LOCKED, WIFI_LEVEL_1, KEY_MGMT_WPA_PSK, "psk"},
        {"PSK", 49, WIFI_LOCKED, WIFI_LEVEL_1, KEY_MGMT_WPA_PSK, "psk"},
        {"WPA2", 50, WIFI_LOCKED, WIFI_LEVEL_2, KEY_MGMT_WPA2_PSK, "psk2"},
        // Mixed WPA/WPA2 (and WPA2/WPA3) networks take a WPA2 station; WPA3 alone takes SAE.
        {"mixed", 74, WIFI_LOCKED, WIFI_LEVEL_2, KEY_MGMT_WPA2_PSK, "psk2"},
        {"WPA3", 75, WIFI_LOCKED, WIFI_LEVEL_3, KEY_MGMT_SAE, "sae"},
        // A WEP network is told apart, so the screen can refuse it.
        {"WEP", 60, WIFI_LOCKED, WIFI_LEVEL_2, KEY_MGMT_WEP, "wep"},
        {"wpa2", 70, WIFI_LOCKED, WIFI_LEVEL_2, KEY_MGMT_NONE, "none"},
    };
    for (const Case &c : cases) {
        const wifi_ap_t ap{"Net", "", c.encryption, c.quality};
        // The row is created on the heap and belongs to the caller, so each pass deletes its own.
        WifiInfo *row = rowFromScan(ap);
        EXPECT_EQ(row->locked(), c.lock) << c.encryption;
        EXPECT_EQ(row->signalLevel(), c.level) << c.quality;
        EXPECT_EQ(row->wifiMgmt(), c.mgmt) << c.encryption;
        EXPECT_EQ(encryptionWord(row->wifiMgmt()), QLatin1String(c.word)) << c.encryption;
        // The type is "wpa" for every record, open and WEP ones too, so it says nothing about the
        // encryption.
        EXPECT_EQ(row->wifiType(), QLatin1String("wpa"));
        EXPECT_TRUE(row->connect().isEmpty());
        delete row;
    }
}

TEST(WifiScan, RowCopyAndAssignment)
{
    WifiInfo a(QStringLiteral("A"), WIFI_UNLOCKED, WIFI_LEVEL_3);
    a.setWifiMgmt(KEY_MGMT_WPA2_PSK);
    a.setConnect(QStringLiteral("connected"));
    // A copy takes the name but neither the key management nor the connection text. Code that
    // needs those has to set them again on the copy.
    WifiInfo copy(a);
    EXPECT_EQ(copy.ssid(), QLatin1String("A"));
    EXPECT_EQ(copy.wifiMgmt(), KEY_MGMT_NONE);
    EXPECT_TRUE(copy.connect().isEmpty());
    WifiInfo b;
    EXPECT_EQ(b.ssid(), QLatin1String("not set"));
    EXPECT_EQ(b.locked(), WIFI_LOCKED);
    b.setConnect(QStringLiteral("mine"));
    // Assignment replaces name and signal level, but the target keeps its own connection text, and
    // the key management of the source is not taken over.
    b = a;
    EXPECT_EQ(b.ssid(), QLatin1String("A"));
    EXPECT_EQ(b.signalLevel(), WIFI_LEVEL_3);
    EXPECT_EQ(b.connect(), QLatin1String("mine"));
    EXPECT_EQ(b.wifiMgmt(), KEY_MGMT_NONE);
}
