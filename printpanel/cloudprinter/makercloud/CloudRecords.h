#pragma once
// The maker cloud's records: the printer's identity, its status report and the
// server's answers, with the JSON texts of "/printer/register" and "/printer/status".
#include <string>

struct PrinterInfo {
    std::string RegistrationCode;
    std::string PrinterName;
    std::string Vid;
    std::string Pid;
    std::string SN;
    std::string MAC;
    std::string PrinterType;
    std::string Measure;
    int ExtruderCount = 0;
    int ExtruderSepCount = 0;
    std::string Version;
    std::string AuthToken;
};

struct StatusDetail {
    std::string PrinterName;
    std::string RegistrationCode;
    std::string FirmwareVersion;
    std::string PrinterType;
    std::string Measure;
    std::string IPAddress;
    int Door = 0;
    int Filament = 0;
    float CumulativeFilament = 0;
    std::string JobID;
    std::string JobStatus;
    int JobErrorCode = 0;
    std::string GcodePath;
    std::string GcodeName;
    std::string TmpModel;
    std::string Support;
    float PrintProgress = 0;
    int Duration = 0;
    int CurTemps[2] = {0, 0};
    int TargetTemps[2] = {0, 0};
    int PlatformCurTemp = 0;
    int PlatformTargetTemp = 0;
    float DownloadProgress = 0;
    float EstimateTime = 0;
    float EstimateLengthRight = 0;
    float EstimateLengthLeft = 0;
};

struct PrinterStatus {
    std::string RegistrationCode;
    std::string SN;
    std::string MAC;
    std::string AuthToken;
    std::string Status;
    int ErrorCode = 0;
    std::string Message;
    StatusDetail Detail;
    std::string Snapshot;
};

struct StatusRspData {
    std::string JobID;
    std::string GcodePath;
    std::string GcodeName;
    std::string TmpModel;
    std::string Support;
    float EstimateTime = 0;
    float EstimateLengthRight = 0;
    float EstimateLengthLeft = 0;
};

struct StatusRsp {
    std::string RegistrationCode;
    std::string AuthToken;
    std::string PrinterName;
    int ErrorCode = 0;
    std::string Message;
    std::string Command;
    StatusRspData Data;
    // Whether this answer itself carried the token and the name; otherwise
    // they are the report's own, which may be older than the printer's.
    bool tokenCarried = false;
    bool nameCarried = false;
};

// The register answer, member by member: each has* flag says the member was
// present with its type.
struct RegisterRsp {
    bool hasErrorCode = false;
    int ErrorCode = 0;
    bool hasMessage = false;
    std::string Message;
    bool hasRegistrationCode = false;
    std::string RegistrationCode;
    bool hasAuthToken = false;
    std::string AuthToken;
    bool hasPrinterName = false;
    std::string PrinterName;
};

// Registration refuses a record without these.
bool isPrinterInfoComplete(const PrinterInfo &info);

// Request texts: compact, members in byte order of their names, one line feed at the end.
int printerInfo2json(const PrinterInfo &info, std::string &out);  // always 0
int status2json(const PrinterStatus &status, std::string &out);   // always 0

// 0 when the text was read as a JSON object, -1 otherwise ("parse json error" printed).
int parseRsp(std::string &text, StatusRsp &rsp);
// 0 when the text was read as a JSON object, -1 otherwise.
int parseRegisterRsp(const std::string &text, RegisterRsp &rsp);
