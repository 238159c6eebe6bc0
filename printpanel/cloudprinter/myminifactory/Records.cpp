// The JSON forms of the MyMiniFactory records, the environments and the small
// text helpers of the library.
#include "cloudprinter/myminifactory/MyMiniFactory.h"
#include "cloudprinter/myminifactory/Json.h"

#include "platform/rootpath.h"

#include <MQTTClient.h>

#include <fstream>

namespace myminifactory {

namespace {

// Built-in settings; the installation file replaces any of them. The keys are
// placeholders of the right form until an installation provides its own.
const Environment kProduction{"https://www.myminifactory.com", "tcp://mqtt.myminifactory.com:1883", "vantrel_id",
                              "00000000-0000-4000-8000-000000000000"};
const Environment kStaging{"https://staging.myminifactory.com", "tcp://mqtt-staging.myminifactory.com:1883",
                           "vantrel", "StagingKeyPlaceholder0000000000000000"};

// Strips spaces, tabs and line ends from both sides, so a settings line ending in "\r\n" reads
// like any other. The end is searched only once a visible character is known to exist.
std::string trimmed(const std::string &s)
{
    const auto begin = s.find_first_not_of(" \t\r\n");
    // A text of blanks has no first character to keep; without this return, substr would start at
    // npos and throw.
    if (begin == std::string::npos)
        return std::string();
    const auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

}  // namespace

// Gives a scalar as text whatever JSON type it was sent in, so a code sent as the number 100 and
// one sent as "100" compare alike in readCommand.
std::string jsonText(const Json::Value &value)
{
    switch (value.type()) {
    case Json::stringValue:
        return value.asString();
    case Json::intValue:
        return std::to_string(value.asLargestInt());
    case Json::uintValue:
        return std::to_string(value.asLargestUInt());
    case Json::realValue:
    case Json::booleanValue:
        return value.asString();
    default:  // null, arrays and objects have no text
        return std::string();
    }
}

std::string jsonMember(const Json::Value &object, const char *name)
{
    if (!object.isObject())
        return std::string();
    // The lookup takes the name as a begin and end pointer and returns null for a missing member.
    // Missing, null, array and object members therefore all end as the same empty text.
    const Json::Value *member = object.find(name, name + strlen(name));
    return member != nullptr ? jsonText(*member) : std::string();
}

// False covers both malformed text and an exception from the parser, such as the one for too deep
// nesting. The error text is not collected, and out should be used only after true.
bool parseJson(const std::string &text, Json::Value &out)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, nullptr);
    } catch (const std::exception &) {
        return false;
    }
}

// Empty indentation puts the whole value on one line, emitUTF8 keeps non-ASCII letters unescaped,
// and one line feed ends the text.
std::string compactJson(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

// Starts from the built-in settings and lets each matching "key=value" line replace one field. A
// missing file simply yields no lines, so the built-in values stay.
Environment loadEnvironment(bool staging)
{
    Environment env = staging ? kStaging : kProduction;
    std::ifstream in(tessaro::rootPath(kEnvironmentFile));
    const std::string prefix = staging ? "staging." : "";
    std::string line;
    while (std::getline(in, line)) {
        // The line is split at its first '=', so a value may itself contain that character. Lines
        // without one are skipped.
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = trimmed(line.substr(0, eq));
        const std::string value = trimmed(line.substr(eq + 1));
        const bool stagingKey = key.compare(0, 8, "staging.") == 0;
        // One file can serve both environments. With staging set, "staging.broker = x" passes,
        // loses its 8-character prefix below and sets brokerUrl to "x"; a plain "broker" line is
        // then ignored.
        if (stagingKey != staging)
            continue;
        key = key.substr(prefix.size());
        if (key == "service")
            env.serviceUrl = value;
        else if (key == "broker")
            env.brokerUrl = value;
        else if (key == "user")
            env.mqttUser = value;
        else if (key == "apikey")
            env.apiKey = value;
    }
    while (!env.serviceUrl.empty() && env.serviceUrl.back() == '/')
        env.serviceUrl.pop_back();
    return env;
}

// Returns false unless the text is a JSON object. Missing members become empty strings, so true
// does not mean that the command is complete.
bool readCommand(const std::string &text, ActionParam &record)
{
    Json::Value root;
    if (!parseJson(text, root) || !root.isObject())
        return false;
    const std::string code = jsonMember(root, "action_code");
    static const struct {
        const char *code;
        int action;
    } kActions[] = {{"100", ActionPrepare}, {"101", ActionPrint}, {"102", ActionPause},
                    {"103", ActionCancel},  {"104", ActionResume}};
    // An unknown code matches no entry and leaves record.action as the caller set it; the function
    // still returns true.
    for (const auto &a : kActions)
        if (code == a.code)
            record.action = a.action;
    record.filename = jsonMember(root, "filename");
    record.task_name = jsonMember(root, "task_name");
    record.task_id = jsonMember(root, "task_id");
    record.object_name = jsonMember(root, "object_name");
    record.designer_name = jsonMember(root, "designer_name");
    record.thumbnail_url_tiny = jsonMember(root, "thumbnail_url_tiny");
    record.thumbnail_url_small = jsonMember(root, "thumbnail_url_small");
    record.thumbnail_url_standard = jsonMember(root, "thumbnail_url_standard");
    record.thumbnail_url_tiny_bmp = jsonMember(root, "thumbnail_url_tiny_bmp");
    record.thumbnail_url_small_bmp = jsonMember(root, "thumbnail_url_small_bmp");
    return true;
}

// Numbers other than 1, 2 and 3 count as "free", 0 and negative ones included.
const char *statusWord(int status)
{
    switch (status) {
    case 1:
        return "prepare";
    case 2:
        return "printing";
    case 3:
        return "done";
    default:
        return "free";
    }
}

// Joins the changing status with the printer's fixed identity. The action code goes out as a
// number, while the status goes out as a word.
Json::Value statusObject(const PrinterStatus &status, const PrinterInfo &info)
{
    Json::Value report(Json::objectValue);
    report["action_code"] = 300;
    report["status"] = statusWord(status.status);
    report["printer_token"] = info.printer_token;
    report["manufacturer"] = info.manufacturer;
    report["model"] = info.model;
    report["firmware_version"] = info.firmware_version;
    report["serial_number"] = info.serial_number;
    report["current_task_id"] = status.current_task_id;
    report["temperature"] = status.temperature;
    report["bed_temperature"] = status.bed_temperature;
    report["print_progress"] = status.print_progress;
    report["remaining_time"] = status.remaining_time;
    report["total_time"] = status.total_time;
    report["date"] = status.date;
    return report;
}

std::string statusReport(const PrinterStatus &status, const PrinterInfo &info)
{
    return compactJson(statusObject(status, info));
}

// Negative results are the MQTT library's own errors and are worded by it. 1 to 5 are the broker's
// refusal codes from the MQTT connect answer.
std::string connectErrorString(int result)
{
    if (result < 0) {
        const char *text = MQTTClient_strerror(result);
        return text != nullptr ? text : "Unknown error";
    }
    switch (result) {
    case 1:
        return "Connection refused: Unacceptable protocol version";
    case 2:
        return "Connection refused: Identifier rejected";
    case 3:
        return "Connection refused: Server unavailable";
    case 4:
        return "Connection refused: Bad user name or password";
    case 5:
        return "Connection refused: Not authorized";
    default:
        return "Reserved for future use";
    }
}

// Keeps letters, digits and "-._~" and turns each other byte into '%' and two hex digits: a space
// becomes "%20", a slash "%2F". Multi-byte UTF-8 letters are encoded byte by byte.
std::string urlEncode(const std::string &value)
{
    static const char *kHex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char would make the shifted index into kHex negative.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace myminifactory
