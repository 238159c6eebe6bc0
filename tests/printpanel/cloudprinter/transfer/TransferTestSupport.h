#pragma once
// A shared HTTPS server per test program and small file helpers.
#include "TestHttpsServer.h"

#include <string>

namespace transfertest {

// The server of this test program, started on first use.
testhttps::TestHttpsServer &server();
// A new empty folder under the system's temporary folder.
std::string freshDir();
bool exists(const std::string &path);
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &content);

}  // namespace transfertest
