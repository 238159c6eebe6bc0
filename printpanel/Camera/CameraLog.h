#pragma once
// The camera's log lines in the application's form: source path, operation,
// text. Critical level for the capture and the owner, debug level for the
// stream server; "error prints" go to standard error with the system's text.
#include <string>

void cameraCritical(const char *source, const char *operation, const std::string &text = std::string());
void cameraDebug(const char *source, const char *operation, const std::string &text = std::string());
// "<text>: <strerror(err)>" on standard error.
void cameraErrorPrint(const char *text, int err);
