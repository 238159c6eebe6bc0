#pragma once
// The accessor through which screens reach the command channel.
#include "serial/serialobject.h"

#include <functional>
#include <stdexcept>
#include <string>

class CExecuteGetSerialObject {
public:
    CExecuteGetSerialObject();
    ~CExecuteGetSerialObject();
    void getSerialObject();
    SerialObject *serial() const { return m_serialObject; }

    // What the user is shown when the channel cannot be obtained: a code
    // (4098 for an error without one). Start-up installs the dialogs; until
    // then the failure is only logged.
    using FailureReporter = std::function<void(int code)>;
    static void setFailureReporter(FailureReporter reporter);

    static constexpr int UNKNOWN_FAILURE_CODE = 4098;

private:
    SerialObject *m_serialObject = nullptr;
};

CExecuteGetSerialObject *ExecuteGetSerialObject();

// An error that carries the small code shown to the user.
class CodedError : public std::runtime_error {
public:
    CodedError(int code, const std::string &what) : std::runtime_error(what), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};
