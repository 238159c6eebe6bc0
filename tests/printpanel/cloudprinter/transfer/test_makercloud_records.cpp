// The maker cloud's request texts, byte for byte, and how its answers are read.
#include "cloudprinter/makercloud/CloudRecords.h"

#include <gtest/gtest.h>

namespace {

// Byte order puts capitals before small letters, so MAC comes before Message and SN before
// Snapshot. Members that were not set are still written: floats as 0.0, integers as 0, strings as
// empty quotes. The text ends with a newline.
TEST(MakerCloudRecords, EmptyStatusNamesEveryMemberInByteOrder)
{
    std::string text;
    ASSERT_EQ(status2json(PrinterStatus(), text), 0);
    EXPECT_EQ(text,
              "{\"AuthToken\":\"\",\"Detail\":{\"CumulativeFilament\":0.0,\"CurTemps\":[0,0],\"Door\":0,"
              "\"DownloadProgress\":0.0,\"Duration\":0,\"EstimateLengthLeft\":0.0,\"EstimateLengthRight\":0.0,"
              "\"EstimateTime\":0.0,\"Filament\":0,\"FirmwareVersion\":\"\",\"GcodeName\":\"\",\"GcodePath\":\"\","
              "\"IPAddress\":\"\",\"JobErrorCode\":0,\"JobID\":\"\",\"JobStatus\":\"\",\"Measure\":\"\","
              "\"PlatformCurTemp\":0,\"PlatformTargetTemp\":0,\"PrintProgress\":0.0,\"PrinterName\":\"\","
              "\"PrinterType\":\"\",\"RegistrationCode\":\"\",\"Support\":\"\",\"TargetTemps\":[0,0],"
              "\"TmpModel\":\"\"},\"ErrorCode\":0,\"MAC\":\"\",\"Message\":\"\",\"RegistrationCode\":\"\","
              "\"SN\":\"\",\"Snapshot\":\"\",\"Status\":\"\"}\n");
}

TEST(MakerCloudRecords, FilledStatusText)
{
    PrinterStatus s;
    // This code belongs to the outer record. Detail has a member of the same name, which is not
    // set here and must stay empty in the text.
    s.RegistrationCode = "AB12CD";
    s.SN = "T3-0001";
    s.MAC = "00:11:22:33:44:55";
    s.AuthToken = "tok";
    s.Status = "busy";
    s.ErrorCode = 3;
    // The quotes must come out escaped, while the slashes of the snapshot text below stay as they
    // are.
    s.Message = "door \"open\"";
    s.Snapshot = "/9j/";
    StatusDetail &d = s.Detail;
    d.PrinterName = "Bench";
    d.FirmwareVersion = "1.2.3";
    d.IPAddress = "10.0.0.7";
    d.Door = 1;
    d.CumulativeFilament = 12.5f;
    d.JobID = "42";
    d.JobStatus = "printing";
    d.PrintProgress = 0.25f;
    d.Duration = 3600;
    d.CurTemps[0] = 210;
    d.CurTemps[1] = 25;
    d.TargetTemps[0] = 215;
    d.PlatformCurTemp = 60;
    // A whole number in a float member still prints with its fraction, as 100.0.
    d.DownloadProgress = 100;
    // 0.1 has no exact float value. Widened to double it prints as 0.10000000149011612, whereas
    // 12.5 and 0.25 are exact and stay short.
    d.EstimateTime = 0.1f;
    std::string text;
    status2json(s, text);
    EXPECT_EQ(text,
              "{\"AuthToken\":\"tok\",\"Detail\":{\"CumulativeFilament\":12.5,\"CurTemps\":[210,25],\"Door\":1,"
              "\"DownloadProgress\":100.0,\"Duration\":3600,\"EstimateLengthLeft\":0.0,"
              "\"EstimateLengthRight\":0.0,\"EstimateTime\":0.10000000149011612,\"Filament\":0,"
              "\"FirmwareVersion\":\"1.2.3\",\"GcodeName\":\"\",\"GcodePath\":\"\",\"IPAddress\":\"10.0.0.7\","
              "\"JobErrorCode\":0,\"JobID\":\"42\",\"JobStatus\":\"printing\",\"Measure\":\"\","
              "\"PlatformCurTemp\":60,\"PlatformTargetTemp\":0,\"PrintProgress\":0.25,\"PrinterName\":\"Bench\","
              "\"PrinterType\":\"\",\"RegistrationCode\":\"\",\"Support\":\"\",\"TargetTemps\":[215,0],"
              "\"TmpModel\":\"\"},\"ErrorCode\":3,\"MAC\":\"00:11:22:33:44:55\",\"Message\":\"door \\\"open\\\"\","
              "\"RegistrationCode\":\"AB12CD\",\"SN\":\"T3-0001\",\"Snapshot\":\"/9j/\",\"Status\":\"busy\"}\n");
}

// AuthToken, MAC and RegistrationCode are left unset and must still appear, as empty strings. The
// record counts as complete all the same, because the serial number stands in for the missing MAC.
TEST(MakerCloudRecords, RegisterRequestText)
{
    PrinterInfo info;
    info.PrinterName = "Tessaro 3";
    info.Vid = "0x1A86";
    info.Pid = "0x7523";
    info.SN = "T3-0001";
    info.PrinterType = "Tessaro 3";
    info.Measure = "150x150x150";
    info.ExtruderCount = 1;
    info.ExtruderSepCount = 1;
    info.Version = "1.0.4";
    std::string text;
    ASSERT_EQ(printerInfo2json(info, text), 0);
    EXPECT_EQ(text,
              "{\"AuthToken\":\"\",\"ExtruderCount\":1,\"ExtruderSepCount\":1,\"MAC\":\"\","
              "\"Measure\":\"150x150x150\",\"Pid\":\"0x7523\",\"PrinterName\":\"Tessaro 3\","
              "\"PrinterType\":\"Tessaro 3\",\"RegistrationCode\":\"\",\"SN\":\"T3-0001\",\"Version\":\"1.0.4\","
              "\"Vid\":\"0x1A86\"}\n");
    EXPECT_TRUE(isPrinterInfoComplete(info));
}

// Starts from a record that passes and spoils one thing per case, so a failure points at a single
// rule. The good record has a MAC but no serial number, which is why clearing the MAC alone leaves
// neither.
TEST(MakerCloudRecords, PrinterInfoCompleteness)
{
    PrinterInfo good;
    good.Vid = "v";
    good.Pid = "p";
    good.Version = "1";
    good.PrinterType = "t";
    good.Measure = "m";
    good.MAC = "mac";
    // The separate count may not exceed the total: 1 of 2 passes here, and the last case raises it
    // to 3 of 2.
    good.ExtruderCount = 2;
    good.ExtruderSepCount = 1;
    const struct {
        const char *name;
        void (*spoil)(PrinterInfo &);
        bool complete;
    } cases[] = {
        {"complete", [](PrinterInfo &) {}, true},
        {"SN instead of MAC", [](PrinterInfo &i) { i.MAC.clear(), i.SN = "sn"; }, true},
        {"no Vid", [](PrinterInfo &i) { i.Vid.clear(); }, false},
        {"no Measure", [](PrinterInfo &i) { i.Measure.clear(); }, false},
        {"neither SN nor MAC", [](PrinterInfo &i) { i.MAC.clear(); }, false},
        {"no extruder", [](PrinterInfo &i) { i.ExtruderCount = 0; }, false},
        {"separate count above count", [](PrinterInfo &i) { i.ExtruderSepCount = 3; }, false},
    };
    for (const auto &c : cases) {
        // A fresh copy for each case keeps one spoiled member from carrying over into the next.
        PrinterInfo info = good;
        c.spoil(info);
        EXPECT_EQ(isPrinterInfoComplete(info), c.complete) << c.name;
    }
}

// A member of the wrong type is skipped without failing the answer; only text that does not parse
// to an object gives -1. For ErrorCode, 200.0 counts as the integer 200, while 200.5, the string
// "200" and 4294967296, which is 2 to the power of 32 and too large for an int, leave it at 0.
TEST(MakerCloudRecords, StatusAnswerTypesDecideWhatIsTaken)
{
    const struct {
        const char *text;
        int result;
        int errorCode;
        std::string command;
        float estimate;
    } cases[] = {
        {"{\"ErrorCode\":200,\"Command\":\"pause\"}", 0, 200, "pause", 0},
        {"{\"ErrorCode\":\"200\"}", 0, 0, "", 0},
        {"{\"ErrorCode\":200.0}", 0, 200, "", 0},
        {"{\"ErrorCode\":200.5}", 0, 0, "", 0},
        {"{\"ErrorCode\":4294967296}", 0, 0, "", 0},
        {"{\"Command\":7,\"Data\":{\"EstimateTime\":3600}}", 0, 0, "", 3600},
        {"{\"Data\":{\"EstimateTime\":\"3600\"}}", 0, 0, "", 0},
        {"{\"Data\":[1,2]}", 0, 0, "", 0},
        {"[1,2]", -1, 0, "", 0},
        {"\"text\"", -1, 0, "", 0},
        {"", -1, 0, "", 0},
        {"<html>500</html>", -1, 0, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        StatusRsp rsp;
        // Values left from an earlier answer. They must be gone after each case, also where
        // parseRsp returns -1, so a broken answer cannot leave an old command or job id standing.
        rsp.AuthToken = "old";
        rsp.Command = "old";
        rsp.Data.JobID = "old";
        std::string text = c.text;
        EXPECT_EQ(parseRsp(text, rsp), c.result);
        EXPECT_EQ(rsp.ErrorCode, c.errorCode);
        EXPECT_EQ(rsp.Command, c.command);
        EXPECT_EQ(rsp.AuthToken, "");
        EXPECT_EQ(rsp.Data.JobID, "");
        EXPECT_FLOAT_EQ(rsp.Data.EstimateTime, c.estimate);
    }
}

// Two answers go into the same record, as the second one shows what survives. The first fills the
// members, the second brings nothing but an ErrorCode.
TEST(MakerCloudRecords, StatusAnswerKeepsNamesTheNextAnswerLeavesOut)
{
    StatusRsp rsp;
    std::string first =
        "{\"ErrorCode\":200,\"PrinterName\":\"Bench\",\"AuthToken\":\"t1\",\"RegistrationCode\":\"AB12CD\","
        "\"Message\":\"ok\",\"Command\":\"newjob\",\"Data\":{\"JobID\":\"7\",\"GcodePath\":\"/j/7.gcode\","
        "\"GcodeName\":\"7.gcode\",\"TmpModel\":\"m\",\"Support\":\"s\",\"EstimateTime\":1.5,"
        "\"EstimateLengthRight\":2,\"EstimateLengthLeft\":3}}";
    ASSERT_EQ(parseRsp(first, rsp), 0);
    EXPECT_EQ(rsp.Data.GcodePath, "/j/7.gcode");
    EXPECT_FLOAT_EQ(rsp.Data.EstimateLengthLeft, 3);

    std::string second = "{\"ErrorCode\":200}";
    ASSERT_EQ(parseRsp(second, rsp), 0);
    // The printer and file names, the model and the estimate keep their values from the first
    // answer.
    EXPECT_EQ(rsp.PrinterName, "Bench");
    EXPECT_EQ(rsp.Data.GcodeName, "7.gcode");
    EXPECT_EQ(rsp.Data.TmpModel, "m");
    EXPECT_FLOAT_EQ(rsp.Data.EstimateTime, 1.5f);
    // These hold for one answer only and are emptied when it leaves them out. Otherwise the
    // command newjob and its path would still be there to be taken a second time.
    EXPECT_EQ(rsp.AuthToken, "");
    EXPECT_EQ(rsp.RegistrationCode, "");
    EXPECT_EQ(rsp.Message, "");
    EXPECT_EQ(rsp.Command, "");
    EXPECT_EQ(rsp.Data.JobID, "");
    EXPECT_EQ(rsp.Data.GcodePath, "");
}

// The has flags tell a member that arrived with the right type from one that is absent or
// unusable. AuthToken comes as the number 5, so its flag stays false while the answer as a whole
// still parses.
TEST(MakerCloudRecords, RegisterAnswerMembersCountOnlyWithTheirType)
{
    RegisterRsp rsp;
    ASSERT_EQ(parseRegisterRsp("{\"ErrorCode\":200,\"RegistrationCode\":\"AB12CD\",\"AuthToken\":5,"
                               "\"PrinterName\":\"Bench\"}",
                               rsp),
              0);
    EXPECT_TRUE(rsp.hasErrorCode);
    EXPECT_EQ(rsp.ErrorCode, 200);
    EXPECT_TRUE(rsp.hasRegistrationCode);
    EXPECT_EQ(rsp.RegistrationCode, "AB12CD");
    EXPECT_FALSE(rsp.hasAuthToken);
    EXPECT_TRUE(rsp.hasPrinterName);

    // The record is used again on purpose: the registration code flag was true after the first
    // answer and must drop to false when the second has no such member.
    ASSERT_EQ(parseRegisterRsp("{\"ErrorCode\":403,\"Message\":\"bad code\"}", rsp), 0);
    EXPECT_EQ(rsp.ErrorCode, 403);
    EXPECT_EQ(rsp.Message, "bad code");
    EXPECT_FALSE(rsp.hasRegistrationCode);

    EXPECT_EQ(parseRegisterRsp("[]", rsp), -1);
    // Five thousand brackets that are not closed must come back as a plain -1. An exception or a
    // stack overflow from the nesting would fail the test.
    EXPECT_EQ(parseRegisterRsp(std::string(5000, '['), rsp), -1);
}

}  // namespace
