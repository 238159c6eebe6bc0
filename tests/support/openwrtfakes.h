#pragma once
// The fake OpenWrt network tools (tools/openwrt-fakes) laid into a test root
// at the target's fixed paths, with the interface seam pointed at the
// addresses they bring up, and readers of their call log and configuration.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <gtest/gtest.h>

#include "fixturetool.h"
#include "peerfiles.h"
#include "platform/netif.h"
#include "platform/process.h"

#ifndef TESSARO_OPENWRT_FAKE
#error "the test target defines TESSARO_OPENWRT_FAKE (path of openwrt_fake.py)"
#endif

class OpenWrtFakes {
public:
    using Call = std::vector<std::string>;

    explicit OpenWrtFakes(const std::string &root) : m_root(root), m_state(root + "/tmp/openwrt-fake")
    {
        m_installError = testsupport::runTool({"python3", TESSARO_OPENWRT_FAKE, "install", root}).failure;
        ::setenv(tessaro::kNetifFileEnv, (m_state + "/netif").c_str(), 1);
        // No interface has an address until the tools bring one up.
        setNetif("");
    }
    ~OpenWrtFakes() { ::unsetenv(tessaro::kNetifFileEnv); }

    bool installed() const { return m_installError.empty(); }
    // Which program failed and what it printed, when the tools could not be laid out.
    const std::string &installError() const { return m_installError; }
    // Back to the configuration as first laid out, no calls, no addresses.
    void reset() const
    {
        for (const char *name :
             {"calls.log", "uci.json", "scan.txt", "networks.json", "cable", "radio", "hang-network", "hold-restart"})
            std::remove((m_state + "/" + name).c_str());
        setNetif("");
    }
    const std::string &stateDir() const { return m_state; }

    // Every call so far: the tool's fixed path and its arguments.
    std::vector<Call> calls() const
    {
        std::vector<Call> out;
        std::ifstream in(m_state + "/calls.log");
        std::string line;
        while (std::getline(in, line)) {
            const QJsonArray a = QJsonDocument::fromJson(QByteArray::fromStdString(line)).array();
            Call c;
            for (const QJsonValue &v : a)
                c.push_back(v.toString().toStdString());
            out.push_back(c);
        }
        return out;
    }
    void clearCalls() const { std::ofstream(m_state + "/calls.log", std::ios::trunc); }

    // The whole report "iwinfo DEV scan" prints.
    void setScan(const std::string &bytes) const { write("scan.txt", bytes); }
    // Networks in reach that answer: ssid -> key and the encryption words they accept.
    void setNetworks(const std::string &json) const { write("networks.json", json); }
    void setCable(bool in) const { write("cable", in ? "up" : "down"); }
    // The tool sleeps that long after its call is logged (only "network" is cleared by reset).
    void setHang(const std::string &tool, int seconds) const { write("hang-" + tool, std::to_string(seconds)); }
    // "up" or "down" as the last radio switch or network restart left it;
    // empty before any.
    std::string radio() const
    {
        std::ifstream in(m_state + "/radio");
        std::string word;
        in >> word;
        return word;
    }
    // The interfaces as the seam sees them ("name ipv4 mac" lines).
    void setNetif(const std::string &lines) const { write("netif", lines); }

    // The configuration value as "uci get" prints it, without the line end; empty when unset.
    std::string uciGet(const std::string &option) const
    {
        tessaro::ProcessOptions o;
        o.captureOutput = true;
        o.outputOnly = true;
        o.extraEnv.push_back("TESSARO_FAKE_NO_LOG=1");
        const testsupport::ToolRun r = testsupport::runTool({m_root + "/sbin/uci", "get", option}, o);
        // An unset option is uci's failure too; a run cut short is the test's.
        if (r.result.timedOut || r.result.signal != 0 || !r.result.started)
            ADD_FAILURE() << r.failure;
        std::string v = r.result.output;
        if (!v.empty() && v.back() == '\n')
            v.pop_back();
        return v;
    }

private:
    // A tool or the interface seam may read it at any moment: replaced whole.
    void write(const std::string &name, const std::string &bytes) const
    {
        testsupport::replaceFile(m_state + "/" + name, bytes);
    }
    std::string m_root;
    std::string m_state;
    std::string m_installError;
};
