// The nineteen settings files against a private top folder: defaults and their
// size thresholds, values as stored bytes, keyed lines by position, counters,
// credential files, and the rewrite that survives a power cut.
#include "Files/settingsfiles.h"

#include "platform/timescale.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdlib>
#include <fstream>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace FILESNAMESPACE;

namespace {

// Log text gathered by captureMessages. It is not emptied between tests, so a test clears it
// before the calls it wants to judge.
std::string g_messages;
// One line feed ends each message, so a comparison with the whole text also notices a message too
// many.
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_messages += msg.toStdString() + "\n";
}

// Each test works in a fresh folder that TOP_DIR points to, so a settings file is missing until a
// constructor or put() writes it.
class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/settings-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        TOP_DIR = QString::fromStdString(m_dir);
    }
    void TearDown() override
    {
        // Clears the hook so that one armed in a test cannot fire during a write of the next test.
        setBeforeReplaceHook(nullptr);
        std::string cmd = "rm -rf '" + m_dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string path(const std::string &name) const { return m_dir + "/" + name; }
    // Replaces the whole file with exactly these bytes. The stream is a temporary, so it is
    // flushed and closed before the next statement reads the file.
    void put(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Binary mode keeps each \r\n as stored. A missing file gives an empty string just like an
    // empty one; use exists() where the difference matters.
    std::string get(const std::string &name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // access follows symbolic links, so a dangling link counts as missing here.
    bool exists(const std::string &name) const { return access(path(name).c_str(), F_OK) == 0; }
    // Permission bits without the file type. The struct is zeroed first, so a file that cannot be
    // read by stat gives 0.
    mode_t mode(const std::string &name) const
    {
        struct stat st {};
        stat(path(name).c_str(), &st);
        return st.st_mode & 0777;
    }

    std::string m_dir;
    tessaro::ScopedTimeScale m_fast{0.05};  // the 10 ms pauses between file steps
};

using Maker = std::function<std::shared_ptr<void>()>;
// Hides the class behind shared_ptr<void>, which still remembers how to destroy a T, so classes
// without a common base fit in one table.
template <class T> Maker make()
{
    return [] { return std::make_shared<T>(); };
}

struct FileRow {
    const char *name;
    Maker create;
    // With any other value a file of exactly this many bytes is still replaced by the default, and
    // one that is a byte longer is kept.
    qint64 limit;  // -1: default only when missing
    std::string defaultContent;
};

// The table is built on the first call and lives until the process ends, so references and
// pointers to its rows stay valid.
const std::vector<FileRow> &allFiles()
{
    static const std::vector<FileRow> rows = {
        {"extruder-calibration", make<CExtruderCalFile>(), -1, "-3.0"},
        {"language-config", make<CLangConfFile>(), 3, ""},
        {"serial-number", make<CSerialNoFile>(), -1, "SerialNo:123456\r\nPrintName:My 3D Printer\r\n"},
        {"print-total-minutes", make<CPrintTotalMinutes>(), -1, "0\r\n"},
        {"wifi-switch", make<CWIFISwitchFile>(), 6, "WIFI:OFF\r\nHOTSPOT:OFF\r\nEthernet:ON\r\n"},
        {"filament-check", make<CFilamentCheckFile>(), 1, "ON"},
        {"cloud-switch", make<CCloudSwitchFile>(), 1, "OFF"},
        {"RegistrationCode", make<CRegistrationCodeSaveFile>(), -1, ""},
        {"cloud-account", make<CCloudAccountSaveFile>(), -1, ""},
        {"led-status", make<CLedStatusSaveFile>(), 1, "ON"},
        {"buzzer-status", make<CBuzzerStatusSaveFile>(), 1, "ON"},
        {"camera-switch", make<CCameraSwitchFile>(), 6, "MODE:AUTO\r\nCAMERA:OFF\r\n"},
        {"polar-config", make<CPolarConfigSaveFile>(), 6, "SWITCH:OFF\r\nAccount:\r\nPIN:\r\nSerialNo:\r\n"},
        {"nozzle-tempdifferent", make<CNozzleTempDifferentFile>(), -1, "10"},
        {"filament-cumulative", make<CFilamentCumutive>(), -1, "0\r\n"},
        {"myminifactory-config", make<CMyMiniFactoryConfigSaveFile>(), 6,
         "SWITCH:OFF\r\nREGCODE:\r\nTOKEN:\r\nQRCODE:\r\n"},
        {"autoCalibration-switch", make<CAutoCalibrationSwitchFile>(), 1, "OFF"},
        {"auto-calibration", make<CAutoExtruderCalFile>(), 70,
         "Point1:-1.0\r\nPoint2:-1.0\r\nPoint3:-1.0\r\nPoint4:-1.0\r\nPoint5:-1.0\r\nPoint6:-1.0\r\n"
         "Point7:-1.0\r\nPoint8:-1.0\r\nPoint9:-1.0\r\n"},
        {"select-extruder", make<CSelectExtruderFile>(), 1, "0.4-240"},
    };
    return rows;
}

}  // namespace

TEST_F(SettingsFilesTest, EveryFileGetsItsDefaultWhenMissingOrTooShort)
{
    ASSERT_EQ(allFiles().size(), 19u);
    for (const FileRow &row : allFiles()) {
        SCOPED_TRACE(row.name);
        // Missing: the default, byte for byte.
        unlink(path(row.name).c_str());
        // The returned object is dropped at once; what counts is the work its constructor does on
        // the file.
        row.create();
        EXPECT_EQ(get(row.name), row.defaultContent);

        if (row.limit < 0) {
            // "Missing" rows keep whatever exists, an empty file included.
            put(row.name, "");
            row.create();
            EXPECT_EQ(get(row.name), "");
        } else {
            // The filler is no valid setting, which shows that size alone decides. With limit 6,
            // "xxxxxx" is replaced while "xxxxxxy" stays, although neither makes sense.
            const std::string atLimit(static_cast<size_t>(row.limit), 'x');
            put(row.name, atLimit);
            row.create();
            EXPECT_EQ(get(row.name), row.defaultContent) << "a file of the limit is repaired";
            const std::string longer = atLimit + "y";
            put(row.name, longer);
            row.create();
            EXPECT_EQ(get(row.name), longer) << "a longer file is left alone";
        }
        // Checked after the last constructor call of each row: no temporary file may stay behind
        // next to the real one.
        EXPECT_FALSE(exists(std::string(row.name) + ".tmp"));
    }
}

TEST_F(SettingsFilesTest, SingleValuesAreStoredAndReadAsThePartsSay)
{
    CExtruderCalFile cal;
    EXPECT_FLOAT_EQ(cal.getExtruderCal(), -3.0f);
    // These values are exact in binary, so the stored text has no rounding in it. The setter
    // writes the shortest form: -3 becomes "-3", although the default file says "-3.0".
    struct { float value; const char *stored; } calRows[] = {{-3.0f, "-3"}, {0.125f, "0.125"}, {1.5f, "1.5"}, {-0.25f, "-0.25"}};
    for (auto &r : calRows) {
        cal.setExtruderCal(r.value);
        EXPECT_EQ(get("extruder-calibration"), r.stored);
        EXPECT_FLOAT_EQ(cal.getExtruderCal(), r.value);
    }
    // What no setter writes reads as no number, never as a height or offset that is not finite.
    for (const char *stored : {"abc", "nan", "-inf", "1e39", "55555555555555555555555555555555555555555555555"}) {
        // 1e39 fits a double but is beyond the largest float, about 3.4e38, so a check made before
        // narrowing to float would let an infinity through.
        put("extruder-calibration", stored);
        EXPECT_FLOAT_EQ(cal.getExtruderCal(), 0.0f) << stored;
    }

    CNozzleTempDifferentFile nozzle;
    EXPECT_EQ(nozzle.getNozzleTempDifferent(), 10);
    nozzle.setNozzleTempDifferent(-12);
    EXPECT_EQ(get("nozzle-tempdifferent"), "-12");
    EXPECT_EQ(nozzle.getNozzleTempDifferent(), -12);

    // White space and later lines do not count; only the first line is the value.
    CFilamentCheckFile check;
    // "NO" comes back unchanged: the getter trims and cuts the text but does not test it against
    // ON and OFF. An empty file gives an empty value, not the default.
    struct { const char *content; const char *value; } textRows[] = {
        {"ON\r\n", "ON"}, {"  ON\t", "ON"}, {"NO", "NO"}, {"OFF\nON\n", "OFF"}, {"", ""}};
    for (auto &r : textRows) {
        put("filament-check", r.content);
        EXPECT_EQ(check.getFilamentCheck(), QString(r.value)) << r.content;
    }
    // The length 7 counts the zero byte in the middle; without it the string would end after "ON"
    // and the case would test nothing. The value has to stop at that byte.
    put("filament-check", std::string("ON\0junk", 7));
    EXPECT_EQ(check.getFilamentCheck(), QString("ON"));
    check.setFilamentCheck("OFF");
    EXPECT_EQ(get("filament-check"), "OFF");

    CSelectExtruderFile nozzleType;
    // Of these texts just "0.4-265" gives 265, and the rest fall back to 240. "0.4-24" and
    // "0.4-2400" show that the part after the dash is not simply taken as a number. The setter
    // stores even the senseless texts as they are.
    struct { const char *text; int temp; } typeRows[] = {
        {"0.4-240", 240}, {"0.4-265", 265}, {"0.4-24", 240}, {"0.4-2400", 240}, {"0.4-999", 240}, {"1234567", 240},
        {"abcdefg", 240}, {"", 240}};
    for (auto &r : typeRows) {
        nozzleType.setSelectExtruderFile(r.text);
        EXPECT_EQ(get("select-extruder"), r.text);
        EXPECT_EQ(nozzleType.getSelectExtruderTemp(), r.temp) << r.text;
    }

    // UTF-8 values survive a round trip.
    CCloudAccountSaveFile account;
    // The escapes are one character of two bytes and one of three, so reading or writing them as
    // Latin-1 would change the result.
    account.setCloudAccount(QString::fromUtf8("Drucker \xc3\xa4\xe6\x89\x93"));
    EXPECT_EQ(account.getCloudAccount(), QString::fromUtf8("Drucker \xc3\xa4\xe6\x89\x93"));
}

TEST_F(SettingsFilesTest, RemovedFileReadsEmptyUntilTheNextSetter)
{
    CLangConfFile lang;
    lang.setLangConf("english");
    lang.removeLangConfFile();
    EXPECT_FALSE(exists("language-config"));
    // A null QString equals an empty one, so this accepts either from the getter.
    EXPECT_EQ(lang.getLangConf(), QString());
    lang.setLangConf("chinese-cn");
    EXPECT_EQ(get("language-config"), "chinese-cn");

    CRegistrationCodeSaveFile code;
    code.setRegistrationCode("A1B2C3");
    code.removeRegistrationCode();
    EXPECT_EQ(code.getRegistrationCode(), QString());
}

// The setters add to the stored total and lay the new text over the start of the old content
// without shortening it. From "1000\r\n", adding -995 gives "5\r\n"; these three bytes cover "100"
// and leave "0\r\n" behind. Reading takes the first line, so the rest does no harm to the total.
TEST_F(SettingsFilesTest, CountersAddInPlace)
{
    struct Row {
        const char *name;
        const char *before;  // nullptr: missing
        int add;
        std::string after;
        int read;
    } rows[] = {
        {"fresh", nullptr, 1, "1\r\n", 1},
        {"empty file is kept, then added to", "", 5, "5\r\n", 5},
        {"letters count as 0", "abc\r\nrest", 7, "7\r\n\r\nrest", 7},
        {"shorter total leaves old bytes behind", "1000\r\n", -995, "5\r\n0\r\n", 5},
        {"saturates instead of wrapping", "2147483647\r\n", 1, "2147483647\r\n", 2147483647},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Both counters follow the same rule, so each row prepares both files with the same bytes
        // and expects the same result.
        for (const char *name : {"print-total-minutes", "filament-cumulative"}) {
            if (r.before)
                put(name, r.before);
            else
                unlink(path(name).c_str());
        }
        // The objects are made after the files are prepared, because a constructor fills in a
        // missing file with "0\r\n" but leaves an empty one as it is.
        CPrintTotalMinutes minutes;
        CFilamentCumutive filament;
        if (!r.before) {
            EXPECT_EQ(minutes.getPrintTotalMinutes(), 0);
            EXPECT_EQ(filament.getFilamentCumutive(), 0);
        }
        minutes.setPrintTotalMinutes(r.add);
        filament.setFilamentCumutive(r.add);
        EXPECT_EQ(get("print-total-minutes"), r.after);
        EXPECT_EQ(get("filament-cumulative"), r.after);
        EXPECT_EQ(minutes.getPrintTotalMinutes(), r.read);
        EXPECT_EQ(filament.getFilamentCumutive(), r.read);
    }
}

TEST_F(SettingsFilesTest, IdentityFileFallbacksAndMending)
{
    CSerialNoFile fresh;
    EXPECT_EQ(fresh.getSerialNo(), QString("123456"));
    EXPECT_EQ(fresh.getPrintName(), QString("My 3D Printer"));

    // A first line without a key is taken whole as the serial number. A missing second line gives
    // the default name, but a key without a colon gives an empty one. A value ends at a second
    // colon, so "Lab:2" reads as "Lab".
    struct { const char *content; const char *serial; const char *name; } rows[] = {
        {"", "123456", "My 3D Printer"},
        {"ZT123456\r\n", "ZT123456", "My 3D Printer"},
        {"SerialNo:  ZT42  \r\nPrintName\r\n", "ZT42", ""},
        {"SerialNo:\r\nPrintName: Lab:2 \r\n", "", "Lab"},
    };
    for (auto &r : rows) {
        put("serial-number", r.content);
        CSerialNoFile file;
        EXPECT_EQ(get("serial-number"), r.content) << "an existing file is never replaced";
        EXPECT_EQ(file.getSerialNo(), QString(r.serial)) << r.content;
        EXPECT_EQ(file.getPrintName(), QString(r.name)) << r.content;
    }

    // The file is changed behind the back of an object that already exists, so the setter must
    // work from the file's present bytes. It fills in the default serial number for the line that
    // is missing.
    put("serial-number", "");
    fresh.setPrintName("Bench");
    EXPECT_EQ(get("serial-number"), "SerialNo:123456\r\nPrintName:Bench\r\n");

    // The bare serial number counts as the first line's value; setting the name keeps it and puts
    // the key in front.
    put("serial-number", "ZT123456\r\n");
    fresh.setPrintName("Bench");
    EXPECT_EQ(get("serial-number"), "SerialNo:ZT123456\r\nPrintName:Bench\r\n");
    EXPECT_EQ(fresh.getSerialNo(), QString("ZT123456"));

    // The spaces are stored as given and trimmed on reading. The line that is set ends in \r\n
    // even though the old one ended in \n.
    put("serial-number", "SerialNo:ZT1\n");
    fresh.setSerialNo(" ZT2 ");
    EXPECT_EQ(get("serial-number"), "SerialNo: ZT2 \r\nPrintName:My 3D Printer\r\n");
    EXPECT_EQ(fresh.getSerialNo(), QString("ZT2"));
}

TEST_F(SettingsFilesTest, KeyedSettersKeepTheOtherLinesBytes)
{
    // Odd but valid line ends and keys on the lines that are not set must survive.
    put("wifi-switch", "wifi:OFF\nHOTSPOT : OFF \r\nEthernet:ON\r\n");
    CWIFISwitchFile wifi;
    // The second line is found by its position and written anew with the setter's own key, so
    // "HOTSPOT : OFF " becomes "Hotspot:ON". The first line keeps its lower-case key and its bare
    // \n.
    wifi.setHotsPotSwitch("ON");
    EXPECT_EQ(get("wifi-switch"), "wifi:OFF\nHotspot:ON\r\nEthernet:ON\r\n");
    EXPECT_EQ(wifi.getHotspotSwitch(), QString("ON"));
    EXPECT_EQ(wifi.getWIFISwitch(), QString("OFF"));
    EXPECT_EQ(wifi.getEthetnetSwitch(), QString("ON"));

    CCameraSwitchFile camera;
    EXPECT_EQ(camera.getCameraMode(), QString("AUTO"));
    EXPECT_EQ(camera.getCameraSwitch(), QString("OFF"));
    camera.setCameraMode("MANUAL");
    camera.setCameraSwitch(" ON ");
    EXPECT_EQ(get("camera-switch"), "MODE:MANUAL\r\nCAMERA: ON \r\n");
    EXPECT_EQ(camera.getCameraSwitch(), QString("ON"));

    // A short file is completed with the default lines, so values keep their positions.
    put("polar-config", "SWITCH:ON\r\nAccount:a@b.c");
    CPolarConfigSaveFile polar;
    // The second line has no line end yet. It must get one before the PIN and SerialNo lines are
    // added, or the account and the next key would run together.
    polar.setPolarSerialNo("ZT000001");
    EXPECT_EQ(get("polar-config"), "SWITCH:ON\r\nAccount:a@b.c\r\nPIN:\r\nSerialNo:ZT000001\r\n");
    EXPECT_EQ(polar.getPolarAccount(), QString("a@b.c"));

    // Lines after the last position are dropped by the next setter.
    put("myminifactory-config", "SWITCH:OFF\r\nREGCODE:1\r\nTOKEN:t\r\nQRCODE:q\r\nextra\r\n");
    CMyMiniFactoryConfigSaveFile mmf;
    // This value contains colons itself, so its getter returns everything after the first colon.
    // The other getters stop at the second one, which is why "AB:CD" is read as "AB" below.
    mmf.setMyMiniFactoryQrencode("https://example.invalid:8443/pair?x=1");
    EXPECT_EQ(get("myminifactory-config"),
              "SWITCH:OFF\r\nREGCODE:1\r\nTOKEN:t\r\nQRCODE:https://example.invalid:8443/pair?x=1\r\n");
    EXPECT_EQ(mmf.getMyMiniFactoryQrencode(), QString("https://example.invalid:8443/pair?x=1"));
    mmf.setMyMiniFactoryRegCode("AB:CD");
    EXPECT_EQ(mmf.getMyMiniFactoryRegCode(), QString("AB")) << "other getters cut at a colon";

    // The factory reset's order of setters brings back exactly the default text.
    polar.setPolarAccount("");
    polar.setPolarPIN("");
    polar.setPolarSwitch("OFF");
    polar.setPolarSerialNo("");
    EXPECT_EQ(get("polar-config"), "SWITCH:OFF\r\nAccount:\r\nPIN:\r\nSerialNo:\r\n");
}

TEST_F(SettingsFilesTest, ValuesThatWouldBreakTheLinesAreRefused)
{
    CSerialNoFile identity;
    identity.setPrintName("Bench");
    const std::string before = get("serial-number");
    // The first text would smuggle in a second SerialNo line. Line feed, carriage return and zero
    // byte are also tried alone, since refusing just the pair would not be enough. The zero is
    // appended as a QChar because a literal would end there.
    for (const QString &bad : {QString("Evil\r\nSerialNo:1"), QString("Evil\nX"), QString("Evil\rX"),
                               QString("Evil") + QChar(0) + QString("X")}) {
        identity.setPrintName(bad);
        identity.setSerialNo(bad);
        // A refused value leaves the whole file as it was; it is not shortened or cleaned up and
        // then stored.
        EXPECT_EQ(get("serial-number"), before);
    }
    EXPECT_EQ(identity.getPrintName(), QString("Bench"));
}

TEST_F(SettingsFilesTest, CredentialFilesAreOwnerOnlyAndNeverLogged)
{
    // With an empty mask the modes below come from the settings code alone; a usual mask of 022
    // would hide a file created as 0666. The old mask is put back because it belongs to the
    // process.
    const mode_t oldMask = umask(0);
    put("polar-config", "SWITCH:OFF\r\nAccount:\r\nPIN:\r\nSerialNo:\r\n");
    chmod(path("polar-config").c_str(), 0644);
    CPolarConfigSaveFile polar;
    EXPECT_EQ(mode("polar-config"), 0600u) << "an existing file is tightened";
    CMyMiniFactoryConfigSaveFile mmf;
    EXPECT_EQ(mode("myminifactory-config"), 0600u);
    CLedStatusSaveFile led;
    EXPECT_EQ(mode("led-status"), 0644u) << "ordinary files are never group- or world-writable";
    // An old file that was left world-writable is rewritten without those bits;
    // its other bits are kept.
    put("buzzer-status", "ON");
    // From 0666 the rewrite takes away 0022, which leaves 0644. The later 0640 has none of these
    // bits and must come through unchanged, so the mode is not simply set to 0644.
    chmod(path("buzzer-status").c_str(), 0666);
    CBuzzerStatusSaveFile buzzer;
    buzzer.setBuzzerStatusSave("OFF");
    EXPECT_EQ(mode("buzzer-status"), 0644u);
    chmod(path("buzzer-status").c_str(), 0640);
    buzzer.setBuzzerStatusSave("ON");
    EXPECT_EQ(mode("buzzer-status"), 0640u);
    umask(oldMask);

    g_messages.clear();
    QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    polar.setPolarPIN("pin-7391");
    EXPECT_EQ(polar.getPolarPIN(), QString("pin-7391"));
    mmf.setMyMiniFactoryToken("tok-55aa");
    EXPECT_EQ(mmf.getMyMiniFactoryToken(), QString("tok-55aa"));
    // The search below looks for "7391" alone, so it also finds this PIN when the log writes the
    // line feed as an escape.
    polar.setPolarPIN("pin\n7391");  // refused: the refusal must not echo it either
    qInstallMessageHandler(previous);

    EXPECT_EQ(g_messages.find("7391"), std::string::npos) << g_messages;
    EXPECT_EQ(g_messages.find("55aa"), std::string::npos) << g_messages;
    // The line without its value must be there; this proves that the messages were captured, so
    // the two searches above cannot pass on an empty log.
    EXPECT_NE(g_messages.find("polarPin:"), std::string::npos);
    // The setters have rewritten both files since the first check, and the new content must not
    // have come back with wider permissions.
    EXPECT_EQ(mode("polar-config"), 0600u);
    EXPECT_EQ(mode("myminifactory-config"), 0600u);
}

// The log lines come from the settings table; each getter, setter and remover
// that logs writes exactly its line, and credentials stay out.
TEST_F(SettingsFilesTest, EachOperationWritesItsOwnLogLine)
{
    struct Case {
        std::function<void()> call;
        // A null pointer stands for a line that is the led-status path, which is known only at run
        // time because the folder name is random.
        const char *line;  // empty: the operation writes nothing
    };
    const std::string led = path("led-status");
    // The rows share one folder and their order matters: the camera mode and the polar switch are
    // read as defaults before a later row sets them. Each call runs twice, so it must log the same
    // line the second time, as the removers do when the file is already gone.
    const Case cases[] = {
        {[] { ExtruderCalFile()->getExtruderCal(); }, "CExtruderCalFile::getExtruderCal extruderCalStr= \"-3.0\""},
        {[] { LangConfFile()->getLangConf(); }, "CLangConf::getLangConf langConfStr= \"\""},
        {[] { CloudSwitchFile()->getCloudSwitch(); }, "Files/cloudswitchfile getCloudSwitch"},
        {[] { AutoCalibrationSwitchFile()->getAutoCalibrationSwitch(); },
         "Files/autocalibrationswitchfile getAutoCalibrationSwitch"},
        {[] { SelectExtruderFile()->getSelectExtruderTemp(); }, "Files/selectExtruderFile getSelectExtruderFile"},
        {[] { LedStatusSaveFile()->removeLedStatusSaveFile(); }, nullptr},  // the path, checked below
        {[] { BuzzerStatusSaveFile()->getBuzzerStatus(); }, ""},
        {[] { BuzzerStatusSaveFile()->removeBuzzerStatusSaveFile(); }, ""},
        {[] { NozzleTempDifferentFile()->setNozzleTempDifferent(7); }, ""},
        {[] { SerialNoFile()->getSerialNo(); }, "Files/serialnofile getSerialNo serialNoStr= \"123456\""},
        {[] { WIFISwitchFile()->getHotspotSwitch(); }, "Files/wifiswitchfile getHotspotSwitch switchStr= \"OFF\""},
        {[] { cameraSwitchFile()->getCameraMode(); }, "Files/cameraswitchfile getCameraMode modeStr= \"AUTO\""},
        {[] { cameraSwitchFile()->setCameraMode("MANUAL"); }, ""},
        {[] { PolarConfigSaveFile()->getPolarSwitch(); }, "Files/polarconfigsavefile getPolarSwitch polarswitch: \"OFF\""},
        {[] { PolarConfigSaveFile()->getPolarPIN(); }, "Files/polarconfigsavefile getPolarPIN polarPin:"},
        {[] { PolarConfigSaveFile()->setPolarSwitch("ON"); }, "Files/polarconfigsavefile setPolarSwitch"},
        {[] { MyMiniFactoryConfigSaveFile()->getMyMiniFactoryToken(); },
         "Files/myminifactoryconfigsavefile getMyMiniFactoryToken tokenStr:"},
        {[] { MyMiniFactoryConfigSaveFile()->getMyMiniFactoryQrencode(); },
         "Files/myminifactoryconfigsavefile getMyMiniFactoryQrencode qrencode:"},
        {[] { FilamentCumutive()->getFilamentCumutive(); }, "Files/filamentCumulative getFilamentCumutive \"0\\r\\n\""},
        {[] { PrintTotalMinutes()->getPrintTotalMinutes(); },
         "CPrintTotalMinutes::getPrintTotalMinutes printTotalMinutesStr= \"0\\r\\n\""},
    };
    QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    for (const Case &c : cases) {
        c.call();  // the first call makes the instance and logs its constructor
        g_messages.clear();
        c.call();
        // QDebug puts strings in quotes, so the path is expected in quotes too. An operation that
        // writes nothing must leave the text empty, without even a line feed.
        const std::string want = c.line ? std::string(c.line) + (c.line[0] ? "\n" : "") : "\"" + led + "\"\n";
        EXPECT_EQ(g_messages, want);
    }
    qInstallMessageHandler(previous);
}

TEST_F(SettingsFilesTest, LeftoverTemporaryFilesAreRemovedWithoutFollowingLinks)
{
    // The target of the polar-config.tmp link. Its content would change or vanish if the clean-up
    // followed the link.
    const std::string outside = path("outside");
    put("outside", "not the printer's");
    put("led-status", "OFF");
    put("led-status.tmp", "O");                                        // a write cut short
    ASSERT_EQ(symlink(outside.c_str(), path("polar-config.tmp").c_str()), 0);  // a link
    ASSERT_EQ(symlink("/nonexistent", path("buzzer-status.tmp").c_str()), 0);  // a dangling one
    ASSERT_EQ(mkdir(path("wifi-switch.tmp").c_str(), 0755), 0);       // a folder: left
    put("notes.tmp", "someone else's");                                // not a settings file: left

    // Before the clean-up a link in the way blocks every write of its file.
    {
        CBuzzerStatusSaveFile buzzer;
        buzzer.setBuzzerStatusSave("OFF");
        // The constructor and the setter both fail to write here. The link's target does not
        // exist, so opening the temporary name through the link could otherwise create a file
        // outside the folder.
        EXPECT_NE(get("buzzer-status"), "OFF");
    }
    // The three are the cut-short led-status file and the two links. The folder and notes.tmp do
    // not count and are checked below.
    EXPECT_EQ(removeLeftoverTemps(QString::fromStdString(m_dir)), 3);
    EXPECT_FALSE(exists("led-status.tmp"));
    EXPECT_FALSE(exists("polar-config.tmp"));
    EXPECT_FALSE(exists("buzzer-status.tmp"));
    struct stat st {};
    // exists() would call the dangling link missing even if it were still there; lstat looks at
    // the link itself and so shows that it is gone.
    EXPECT_EQ(lstat(path("buzzer-status.tmp").c_str(), &st), -1);
    EXPECT_TRUE(exists("wifi-switch.tmp"));
    EXPECT_TRUE(exists("notes.tmp"));
    EXPECT_EQ(get("outside"), "not the printer's");
    EXPECT_EQ(get("led-status"), "OFF");
    CBuzzerStatusSaveFile buzzer;
    buzzer.setBuzzerStatusSave("OFF");
    EXPECT_EQ(get("buzzer-status"), "OFF");
}

TEST_F(SettingsFilesTest, PowerCutBeforeTheRenameKeepsTheOldContent)
{
    // Each writer makes its instance (which writes the default), then arms the cut, then sets.
    using Arm = std::function<void()>;
    // The rows cover a keyed file, a single value, a counter and the levelling points. Arming
    // comes between constructor and setter, because the default is written the same way and the
    // cut would otherwise strike before there is any old content to keep.
    struct { const char *name; std::function<void(const Arm &)> write; } rows[] = {
        {"serial-number", [](const Arm &arm) { CSerialNoFile f; arm(); f.setSerialNo("ZT999999"); }},
        {"led-status", [](const Arm &arm) { CLedStatusSaveFile f; arm(); f.setLedStatusSave("OFF"); }},
        {"print-total-minutes", [](const Arm &arm) { CPrintTotalMinutes f; arm(); f.setPrintTotalMinutes(5); }},
        {"auto-calibration", [](const Arm &arm) { CAutoExtruderCalFile f; arm(); f.setExtruderCalibraionPoint5(0.3f); }},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Without the file the child's constructor writes the default, which is the old content
        // the parent looks for later.
        unlink(path(r.name).c_str());
        // The hook is armed in the child's copy of the memory, so the parent can later write the
        // same file without being cut off.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The machine loses power once the new content is in the temporary file.
            r.write([] { setBeforeReplaceHook([](const QString &) { _exit(42); }); });
            // Reached if the setter did not call the hook. The parent then sees 0 instead of 42
            // and fails, so a write that goes around the temporary file is noticed.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 42);
        // The default that the constructor wrote is still there, whole.
        const std::string old = get(r.name);
        EXPECT_FALSE(old.empty());
        const FileRow *row = nullptr;
        for (const FileRow &f : allFiles())
            if (f.name == std::string(r.name))
                row = &f;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(old, row->defaultContent);
        // Without the cut the new content replaces it.
        r.write([] {});
        // The arming step is empty this time and the write runs in the parent, so the setter gets
        // as far as replacing the default.
        EXPECT_NE(get(r.name), old);
    }
}

TEST_F(SettingsFilesTest, LevellingPointsByPositionWithTwoDecimals)
{
    CAutoExtruderCalFile points;
    const std::string defaults = get("auto-calibration");
    // Nine lines of 13 bytes: "Point1:" is 7, "-1.0" is 4 and the line end is 2. This is well
    // above the limit of 70, so the constructor leaves a full file alone.
    ASSERT_EQ(defaults.size(), 117u);
    for (int n = 1; n <= 9; ++n)
        EXPECT_FLOAT_EQ(points.getPoint(n), -1.0f);

    points.setExtruderCalibraionPoint3(0.5f);
    std::string expected = defaults;
    // Both texts are 11 characters long. The line that is set gets two decimals, while the other
    // eight keep the single decimal of the default.
    expected.replace(expected.find("Point3:-1.0"), 11, "Point3:0.50");
    EXPECT_EQ(get("auto-calibration"), expected);
    EXPECT_FLOAT_EQ(points.getExtruderCalibrationPoint3(), 0.5f);
    // A point that is not finite in the file is no number, not a height for the levelling.
    std::string broken = expected;
    broken.replace(broken.find("Point3:0.50"), 11, "Point3:nan ");
    put("auto-calibration", broken);
    EXPECT_FLOAT_EQ(points.getExtruderCalibrationPoint3(), 0.0f);
    put("auto-calibration", expected);

    // 12.345f is held as slightly more than 12.345, so it rounds up to 12.35. 0.004 is lost in the
    // rounding and reads back as 0.
    struct { float value; const char *stored; } formats[] = {{-1.0f, "-1.00"}, {-3.0f, "-3.00"}, {12.345f, "12.35"}, {0.004f, "0.00"}};
    for (auto &f : formats) {
        points.setExtruderCalibraionPoint5(f.value);
        // The line end is part of the search, so a value with further digits after the second
        // decimal would not match.
        EXPECT_NE(get("auto-calibration").find(std::string("Point5:") + f.stored + "\r\n"), std::string::npos) << f.stored;
    }
    points.setExtruderCalibraionPoint5(-1.0f);
    // An exact comparison, because -1 is a mark and not a measurement; "-1.00" must give back
    // precisely that float.
    EXPECT_EQ(points.getExtruderCalibrationPoint5(), -1.0f) << "still reads as never measured";

    // An empty value is 0, but a line without a colon reads as -1, like a point not measured. The
    // last row has the key Point7 on the fourth line and still gives point 4, because the position
    // decides.
    struct { const char *line4; float value; } reads[] = {
        {"Point4:\r\n", 0.0f}, {"Point4\r\n", -1.0f}, {"Point4:  1.25  \r\n", 1.25f}, {"Point4:1.5:more\r\n", 1.5f},
        {"Point7:2.5\r\n", 2.5f}};
    for (auto &r : reads) {
        put("auto-calibration", "Point1:0\r\nPoint2:0\r\nPoint3:0\r\n" + std::string(r.line4) +
                                    "Point5:0\r\nPoint6:0\r\nPoint7:0\r\nPoint8:0\r\nPoint9:0\r\nPoint10:9\r\n");
        EXPECT_FLOAT_EQ(points.getExtruderCalibrationPoint4(), r.value) << r.line4;
    }
    points.setExtruderCalibraionPoint1(1.0f);
    EXPECT_EQ(get("auto-calibration").find("Point10"), std::string::npos) << "a tenth line is dropped";

    unlink(path("auto-calibration").c_str());
    // A missing file also reads as -1, not as 0, which would pass for a measured height.
    EXPECT_FLOAT_EQ(points.getExtruderCalibrationPoint9(), -1.0f);
}

// One object is used from two threads: the reader calls the getter without a pause while the main
// thread rewrites the file.
TEST_F(SettingsFilesTest, ConcurrentReadersNeverSeeAHalfWrittenFile)
{
    CCameraSwitchFile camera;
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!done) {
            QString mode = camera.getCameraMode();
            // A read that met a missing, empty or half-written file would give some other text.
            // Such reads are counted here and judged in the main thread after the join.
            if (mode != "AUTO" && mode != "MANUAL")
                ++bad;
        }
    });
    // Even rounds write "MANUAL" and odd ones "AUTO", so each of the 20 writes changes the
    // content, starting from the default "AUTO".
    for (int i = 0; i < 20; ++i)
        camera.setCameraMode(i % 2 ? "AUTO" : "MANUAL");
    // This must come before the join, or the reader would loop for ever and the join would not
    // return.
    done = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}
