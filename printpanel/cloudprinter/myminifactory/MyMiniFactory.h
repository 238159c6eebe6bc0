#pragma once
// The printer's side of the MyMiniFactory service, without Qt: registration
// over HTTPS, the print-file download, and the MQTT link on which the service
// sends commands and the printer reports its status. Long operations run on
// worker threads of the library; their callbacks run there too.
#include <functional>
#include <memory>
#include <string>

namespace myminifactory {

struct PrinterInfo {
    std::string manufacturer;
    std::string model;
    std::string firmware_version;
    std::string serial_number;
    std::string mac_address;    // sent at registration only
    std::string printer_token;  // issued at registration; never sent back to it
};

struct RegisterResponse {
    std::string error;  // empty after a success
    std::string code;
    std::string printer_token;
    std::string qr_url;  // the pairing link
    std::string qr_image_url;
    std::string qr_image_url_bmp;
};

// Actions of a command (the service's "action_code" 100 to 104).
enum Action { ActionNone = 0, ActionPrepare = 1, ActionPrint = 2, ActionPause = 3, ActionCancel = 4, ActionResume = 5 };

struct ActionParam {
    int action = ActionNone;
    std::string filename;
    std::string task_id;
    std::string task_name;
    std::string object_name;
    std::string designer_name;
    std::string thumbnail_url_tiny;
    std::string thumbnail_url_small;
    std::string thumbnail_url_standard;
    std::string thumbnail_url_tiny_bmp;
    std::string thumbnail_url_small_bmp;
};

// Status values: 1 prepare, 2 printing, 3 done, anything else free.
struct PrinterStatus {
    int status = 0;
    std::string current_task_id;
    std::string date;
    int temperature = 0;
    int bed_temperature = 0;
    int print_progress = 0;
    int remaining_time = 0;
    int total_time = 0;
};

// One of the service's two environments.
struct Environment {
    std::string serviceUrl;  // HTTPS origin of the web API, without a trailing "/"
    std::string brokerUrl;   // MQTT broker, "tcp://host:1883"
    std::string mqttUser;
    std::string apiKey;      // REST header and MQTT password
};

// The installation file under the top folder that may replace the built-in
// settings ("service=", "broker=", "user=", "apikey=", each optionally
// prefixed "staging."), one per line.
constexpr const char *kEnvironmentFile = "/opt/quibb_vesk/myminifactory-service";
Environment loadEnvironment(bool staging);

// The command text of the MQTT link read into a record; false (record
// untouched) when the text is not a JSON object. Members that are not plain
// values read as empty text. An unknown "action_code" keeps record.action.
bool readCommand(const std::string &text, ActionParam &record);
// The status report as sent on "/printers": compact JSON and a line feed.
std::string statusReport(const PrinterStatus &status, const PrinterInfo &info);
// The word of a status value.
const char *statusWord(int status);
// Text of an MQTT connect result (broker refusal codes 1 to 5, library codes below 0).
std::string connectErrorString(int result);
// Query-string encoding: everything but unreserved characters as %XX.
std::string urlEncode(const std::string &value);

class MyMiniFactoryImpl;

class MyMiniFactory {
public:
    using RegisterCallback = std::function<void(const RegisterResponse &)>;
    using CommandCallback = std::function<void(const ActionParam &)>;
    using LostCallback = std::function<void(const std::string &cause)>;
    using ConnectedCallback = std::function<void(int result, const std::string &text)>;
    using ProgressCallback = std::function<void(double total, double now)>;
    using DoneCallback = std::function<void(int result, const std::string &message)>;

    MyMiniFactory(const std::string &clientId, bool staging);
    MyMiniFactory(const std::string &clientId, const Environment &environment);
    ~MyMiniFactory();

    // 0 success; -1 transfer or answer failure; the HTTP status outside 200..299.
    int registerPrinter(const PrinterInfo &info, RegisterResponse &out);
    int registerPrinter(const PrinterInfo &info, RegisterCallback done);
    int stopRegisterPrinter();

    int connectServer(const PrinterInfo &info, CommandCallback onCommand, LostCallback onLost);
    int connectServer(const PrinterInfo &info, CommandCallback onCommand, LostCallback onLost,
                      ConnectedCallback onConnected);
    int disconnectServer();
    bool isServerConnected();

    int reportStatus(const PrinterStatus &status, bool now);
    int startReportStatus(int seconds);
    int stopReportStatus();

    // 0 started, -1 busy, else the system's error number.
    int download(const std::string &url, const std::string &path, ProgressCallback progress, DoneCallback done,
                 int tries);
    int stopDownload();
    int downloadGcode(const std::string &taskId, const std::string &path, ProgressCallback progress,
                      DoneCallback done, int tries);
    int stopDownloadGcode();

    std::string errorMessage();

private:
    std::shared_ptr<MyMiniFactoryImpl> impl;
};

}  // namespace myminifactory
