// The holder of the command channel, made on first use.
#include "Execute/executegetserialobject.h"

#include <QDebug>

namespace {
// A local static, so the reporter exists, though empty, however early it is asked for.
CExecuteGetSerialObject::FailureReporter &reporter()
{
    static CExecuteGetSerialObject::FailureReporter r;
    return r;
}
}  // namespace

// Install the reporter before the first call of ExecuteGetSerialObject(), as only the constructor
// uses it.
void CExecuteGetSerialObject::setFailureReporter(FailureReporter r)
{
    reporter() = std::move(r);
}

// A failure to get the channel does not leave the constructor as an exception, so the static in
// ExecuteGetSerialObject() still counts as built: later calls do not retry, and serial() stays
// null until getSerialObject() succeeds.
CExecuteGetSerialObject::CExecuteGetSerialObject()
{
    qCritical() << "Execute/executegetserialobject.cpp" << "CExecuteGetSerialObject";
    int code = 0;
    // CodedError is itself a std::exception, so its handler must come first or its code would be
    // replaced by 4098.
    try {
        getSerialObject();
    } catch (const CodedError &e) {
        code = e.code();
    } catch (const std::exception &e) {
        code = UNKNOWN_FAILURE_CODE;
    }
    if (code != 0) {
        m_serialObject = nullptr;
        qCritical() << "Execute/executegetserialobject.cpp" << "CExecuteGetSerialObject" << "error code" << code;
        // This runs while the static object is still being built, so the reporter must not call
        // ExecuteGetSerialObject().
        if (reporter())
            reporter()(code);
    }
}

CExecuteGetSerialObject::~CExecuteGetSerialObject()
{
    qCritical() << "Execute/executegetserialobject.cpp" << "~CExecuteGetSerialObject";
}

void CExecuteGetSerialObject::getSerialObject()
{
    m_serialObject = SerialObject::getInstance(QString(), 41);
}

CExecuteGetSerialObject *ExecuteGetSerialObject()
{
    static CExecuteGetSerialObject ExecuteGetSerialObject;
    return &ExecuteGetSerialObject;
}
