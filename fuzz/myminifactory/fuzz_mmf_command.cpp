// Commands arrive from the MQTT broker as any bytes at all. The reader must
// take each without a crash, fill every field with plain text, and keep the
// action within the known set (or what the last command set).
#include "cloudprinter/myminifactory/MyMiniFactory.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The reader is not instrumented, so the first byte may wrap the input in the
// command's shape to reach the member handling sooner.
std::string shaped(const uint8_t *data, size_t size)
{
    if (size == 0)
        return std::string();
    const std::string rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 1:
        return "{\"action_code\":" + rest + "}";
    case 2:
        return "{\"action_code\":\"101\",\"task_id\":" + rest + "}";
    case 3:
        return "{" + rest + "}";
    default:
        return rest;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    myminifactory::ActionParam record;
    record.action = myminifactory::ActionPause;
    const std::string text = shaped(data, size);
    const bool read = myminifactory::readCommand(text, record);
    if (record.action < myminifactory::ActionPrepare || record.action > myminifactory::ActionResume)
        abort();
    if (!read && (!record.task_id.empty() || record.action != myminifactory::ActionPause))
        abort();  // a refused command leaves the record alone
    // The task id goes into a query: encoded, it never carries a separator.
    const std::string query = myminifactory::urlEncode(record.task_id);
    if (query.find_first_of("&=?# /") != std::string::npos)
        abort();
    myminifactory::PrinterStatus status;
    status.current_task_id = record.task_id;
    myminifactory::statusReport(status, myminifactory::PrinterInfo());
    return 0;
}
