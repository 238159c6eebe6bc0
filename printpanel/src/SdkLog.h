#pragma once
// The device SDK's one diagnostic line: "src/<file>[<line>]: <message>" on
// standard error, written in one call so lines of parallel threads stay whole.
#include <cstdarg>

namespace ztsdk {
namespace detail {

void logLine(const char *file, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace detail
}  // namespace ztsdk

#define ZTSDK_LOG(...) ::ztsdk::detail::logLine(__FILE__, __LINE__, __VA_ARGS__)
