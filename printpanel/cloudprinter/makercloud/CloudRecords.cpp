/*
 * Turns printer records into JSON request texts and reads the server's JSON answers back into
 * records. The writers build a jsoncpp tree from the record and hand it to one shared compact
 * formatter. The readers parse the text, insist on an object at the top, and then copy members one
 * at a time through small helpers that leave the target field alone when a member is absent or of
 * the wrong type. What a field holds before those helpers run therefore decides its value for an
 * incomplete answer. Nothing is shared between calls except the record the caller passes in.
 */
#include "cloudprinter/makercloud/CloudRecords.h"

#include <json/json.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// jsoncpp's compact form; its objects already keep their members in byte order.
std::string compactText(const Json::Value &value)
{
    // An empty indentation setting makes jsoncpp drop line breaks and padding, so an object with
    // one member a of 1 becomes {"a":1} and then the line feed.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

bool readObject(const std::string &text, Json::Value &root)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        // A text such as [1] is valid JSON but is refused here, because the member lookups that
        // follow need an object.
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors) && root.isObject();
    } catch (const std::exception &) {  // nesting beyond the reader's depth limit
        return false;
    }
}

void takeString(const Json::Value &object, const char *key, std::string &field)
{
    // The lookup on a const value adds nothing and yields null for an absent key, which fails the
    // type test, so the field keeps its old content. The object must already be known to be one.
    const Json::Value &v = object[key];
    if (v.isString())
        field = v.asString();
}

void takeFloat(const Json::Value &object, const char *key, float &field)
{
    const Json::Value &v = object[key];
    // A number sent as a string, such as "12", is ignored. Narrowing to float keeps about seven
    // digits: 16777217 is stored as 16777216.
    if (v.isNumeric())
        field = static_cast<float>(v.asDouble());
}

bool takeInt(const Json::Value &object, const char *key, int &field)
{
    // The result tells whether the field was written. 3.0 is taken as 3, while 3.5 and 3000000000
    // are refused and leave the field unchanged.
    const Json::Value &v = object[key];
    if (!v.isInt())  // also an integral real within the int range
        return false;
    field = v.asInt();
    return true;
}

// The parameter is a reference to an array of exactly two, so an array of another size does not
// compile.
Json::Value pair(const int (&values)[2])
{
    Json::Value array(Json::arrayValue);
    array.append(values[0]);
    array.append(values[1]);
    return array;
}

}  // namespace

bool isPrinterInfoComplete(const PrinterInfo &info)
{
    // One of SN and MAC is enough. ExtruderCount 2 with ExtruderSepCount 1 passes, 1 with 2 does
    // not. RegistrationCode, PrinterName and AuthToken may be empty here.
    return !info.Vid.empty() && !info.Pid.empty() && !info.Version.empty() && !info.PrinterType.empty() &&
           !info.Measure.empty() && (!info.SN.empty() || !info.MAC.empty()) && info.ExtruderCount > 0 &&
           info.ExtruderSepCount > 0 && info.ExtruderCount >= info.ExtruderSepCount;
}

int printerInfo2json(const PrinterInfo &info, std::string &out)
{
    // Empty fields are written as empty strings rather than left out, so the set of members is the
    // same for every record.
    Json::Value root(Json::objectValue);
    root["RegistrationCode"] = info.RegistrationCode;
    root["PrinterName"] = info.PrinterName;
    root["Vid"] = info.Vid;
    root["Pid"] = info.Pid;
    root["SN"] = info.SN;
    root["MAC"] = info.MAC;
    root["PrinterType"] = info.PrinterType;
    root["Measure"] = info.Measure;
    root["ExtruderCount"] = info.ExtruderCount;
    root["ExtruderSepCount"] = info.ExtruderSepCount;
    root["Version"] = info.Version;
    root["AuthToken"] = info.AuthToken;
    out = compactText(root);
    return 0;
}

int status2json(const PrinterStatus &status, std::string &out)
{
    const StatusDetail &d = status.Detail;
    Json::Value detail(Json::objectValue);
    detail["PrinterName"] = d.PrinterName;
    detail["RegistrationCode"] = d.RegistrationCode;
    detail["FirmwareVersion"] = d.FirmwareVersion;
    detail["PrinterType"] = d.PrinterType;
    detail["Measure"] = d.Measure;
    detail["IPAddress"] = d.IPAddress;
    detail["Door"] = d.Door;
    detail["Filament"] = d.Filament;
    // Widening is exact but shows the float's own rounding: a stored 0.1 is written as
    // 0.10000000149011612.
    detail["CumulativeFilament"] = static_cast<double>(d.CumulativeFilament);
    detail["JobID"] = d.JobID;
    detail["JobStatus"] = d.JobStatus;
    detail["JobErrorCode"] = d.JobErrorCode;
    detail["GcodePath"] = d.GcodePath;
    detail["GcodeName"] = d.GcodeName;
    detail["TmpModel"] = d.TmpModel;
    detail["Support"] = d.Support;
    detail["PrintProgress"] = static_cast<double>(d.PrintProgress);
    detail["Duration"] = d.Duration;
    detail["CurTemps"] = pair(d.CurTemps);
    detail["TargetTemps"] = pair(d.TargetTemps);
    detail["PlatformCurTemp"] = d.PlatformCurTemp;
    detail["PlatformTargetTemp"] = d.PlatformTargetTemp;
    detail["DownloadProgress"] = static_cast<double>(d.DownloadProgress);
    detail["EstimateTime"] = static_cast<double>(d.EstimateTime);
    detail["EstimateLengthRight"] = static_cast<double>(d.EstimateLengthRight);
    detail["EstimateLengthLeft"] = static_cast<double>(d.EstimateLengthLeft);

    Json::Value root(Json::objectValue);
    root["RegistrationCode"] = status.RegistrationCode;
    root["SN"] = status.SN;
    root["MAC"] = status.MAC;
    root["AuthToken"] = status.AuthToken;
    root["Status"] = status.Status;
    root["ErrorCode"] = status.ErrorCode;
    root["Message"] = status.Message;
    root["Detail"] = detail;
    root["Snapshot"] = status.Snapshot;
    out = compactText(root);
    return 0;
}

int parseRsp(std::string &text, StatusRsp &rsp)
{
    // Fields a later answer must carry again; the rest stay from the previous one.
    rsp.ErrorCode = 0;
    // Clearing comes before parsing, so a text that cannot be read also leaves these empty and
    // ErrorCode at 0; only the return value tells that apart from success. An answer without
    // Command must not seem to repeat the previous one.
    rsp.RegistrationCode.clear();
    rsp.AuthToken.clear();
    rsp.Message.clear();
    rsp.Command.clear();
    rsp.Data.JobID.clear();
    rsp.Data.GcodePath.clear();

    Json::Value root;
    if (!readObject(text, root)) {
        printf("parse json error\n");
        return -1;
    }
    takeInt(root, "ErrorCode", rsp.ErrorCode);
    takeString(root, "Message", rsp.Message);
    takeString(root, "AuthToken", rsp.AuthToken);
    takeString(root, "PrinterName", rsp.PrinterName);
    takeString(root, "RegistrationCode", rsp.RegistrationCode);
    takeString(root, "Command", rsp.Command);
    // The root is not const, so an absent Data is inserted as null. It then fails the object test,
    // and the answer still counts as read.
    const Json::Value &data = root["Data"];
    if (data.isObject()) {
        takeString(data, "JobID", rsp.Data.JobID);
        takeString(data, "GcodePath", rsp.Data.GcodePath);
        takeString(data, "GcodeName", rsp.Data.GcodeName);
        takeString(data, "TmpModel", rsp.Data.TmpModel);
        takeString(data, "Support", rsp.Data.Support);
        takeFloat(data, "EstimateTime", rsp.Data.EstimateTime);
        takeFloat(data, "EstimateLengthRight", rsp.Data.EstimateLengthRight);
        takeFloat(data, "EstimateLengthLeft", rsp.Data.EstimateLengthLeft);
    }
    return 0;
}

int parseRegisterRsp(const std::string &text, RegisterRsp &rsp)
{
    // A full reset, unlike parseRsp: nothing from an earlier answer survives, even when the text
    // is unreadable.
    rsp = RegisterRsp();
    Json::Value root;
    if (!readObject(text, root))
        return -1;
    rsp.hasErrorCode = takeInt(root, "ErrorCode", rsp.ErrorCode);
    // A member of the wrong type counts as absent, while an empty string counts as present, so the
    // flag says more than the field alone.
    rsp.hasMessage = root["Message"].isString();
    takeString(root, "Message", rsp.Message);
    rsp.hasRegistrationCode = root["RegistrationCode"].isString();
    takeString(root, "RegistrationCode", rsp.RegistrationCode);
    rsp.hasAuthToken = root["AuthToken"].isString();
    takeString(root, "AuthToken", rsp.AuthToken);
    rsp.hasPrinterName = root["PrinterName"].isString();
    takeString(root, "PrinterName", rsp.PrinterName);
    return 0;
}
