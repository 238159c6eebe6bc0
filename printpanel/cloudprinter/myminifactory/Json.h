#pragma once
// jsoncpp helpers of the library: every member read as text, one parser that
// never throws, and the compact writer of requests and reports.
#include "cloudprinter/myminifactory/MyMiniFactory.h"

#include <json/json.h>

#include <cstring>
#include <string>

namespace myminifactory {

// A plain value as text (numbers as digits, true and false as words); empty for
// null, arrays and objects.
std::string jsonText(const Json::Value &value);
// A member of an object as text; empty when absent or when object is no object.
std::string jsonMember(const Json::Value &object, const char *name);
bool parseJson(const std::string &text, Json::Value &out);
// Compact text, members in ascending order of their names, and a line feed.
std::string compactJson(const Json::Value &value);
Json::Value statusObject(const PrinterStatus &status, const PrinterInfo &info);

}  // namespace myminifactory
