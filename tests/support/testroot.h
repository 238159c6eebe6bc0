/*
 * Makes a uniquely named folder under /tmp and publishes its path in the environment for code that
 * looks there, then on destruction clears the variable before deleting the whole tree, with
 * deletion errors ignored so that cleanup cannot throw.
 */
#pragma once
// A private root folder for one test, set as TESSARO_ROOT while it lives.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TestRoot {
public:
    TestRoot()
    {
        char templ[] = "/tmp/tessaro-test-XXXXXX";
        const char *made = ::mkdtemp(templ);
        m_path = made ? made : "/tmp/tessaro-test-fallback";
        ::setenv("TESSARO_ROOT", m_path.c_str(), 1);
    }
    ~TestRoot()
    {
        ::unsetenv("TESSARO_ROOT");
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TestRoot(const TestRoot &) = delete;
    TestRoot &operator=(const TestRoot &) = delete;

    const std::string &path() const { return m_path; }
    std::string operator/(const std::string &abs) const { return m_path + abs; }

private:
    std::string m_path;
};
