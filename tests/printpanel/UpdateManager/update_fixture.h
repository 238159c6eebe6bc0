#pragma once
// The update server's peers for the update tests: two local HTTPS servers (the
// server and its mirror) trusted through one CA bundle, check and feedback
// answers written per test, and package archives made with tar and md5sum in
// the layout the update manager installs.
#include "TestHttpsServer.h"
#include "fixturetool.h"
#include "peerfiles.h"
#include "cloudprinter/httpcore/HttpCore.h"
#include "platform/process.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace updatetest {

namespace fs = std::filesystem;

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const std::string &path, const std::string &text, mode_t mode = 0644)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ::chmod(path.c_str(), mode);
}

inline std::string freshDir(const char *tag = "update")
{
    std::string pattern = std::string("/tmp/tessaro-") + tag + "-XXXXXX";
    const char *made = ::mkdtemp(&pattern[0]);
    return made ? made : std::string();
}

// Runs a tool by its argument vector in cwd, for as long as the test's own
// limit allows; its standard output (a failure is the test's, with what it printed).
inline std::string tool(const std::vector<std::string> &argv, const std::string &cwd = std::string())
{
    tessaro::ProcessOptions o;
    o.workingDir = cwd;
    const testsupport::ToolRun r = testsupport::runTool(argv, o);
    if (!r.ok())
        ADD_FAILURE() << r.failure;
    return r.ok() ? r.result.output : std::string();
}

inline std::string md5Of(const std::string &path)
{
    const std::string out = tool({"md5sum", path});
    return out.substr(0, out.find(' '));
}

// Bytes that do not compress, so that an archive is as large as its content.
inline std::string noise(size_t n, uint32_t seed = 1)
{
    std::string out(n, '\0');
    for (char &c : out) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

struct Package {
    std::string path;  // the archive
    std::string name;  // its file name
    std::string md5;
};

// An archive as the maker builds one: the files, "md5sum.list" made by md5sum
// over them, and "run.sh" when a script body is given.
inline Package makePackage(const std::string &workDir, const std::string &name,
                           const std::map<std::string, std::string> &files, const std::string &script = "",
                           bool withList = true)
{
    const std::string staging = workDir + "/staging-" + name;
    fs::remove_all(staging);
    fs::create_directories(staging);
    std::vector<std::string> sumArgs{"md5sum"};
    for (const auto &f : files) {
        const bool executable = f.first.size() > 3 && f.first.compare(f.first.size() - 3, 3, ".sh") == 0;
        writeFile(staging + "/" + f.first, f.second, executable || f.first.find("bin/") == 0 ? 0755 : 0644);
        sumArgs.push_back(f.first);
    }
    if (!script.empty()) {
        writeFile(staging + "/run.sh", "#!/bin/sh\n" + script + "\n", 0755);
        sumArgs.push_back("run.sh");
    }
    if (withList)
        writeFile(staging + "/md5sum.list", tool(sumArgs, staging));
    Package p;
    p.name = name;
    p.path = workDir + "/" + name;
    tool({"tar", "-czf", p.path, "-C", staging, "."});
    p.md5 = md5Of(p.path);
    return p;
}

// A package member of a check answer.
inline Json::Value offer(const std::string &version, const std::string &md5, const std::string &url,
                         const std::string &description = "notes")
{
    Json::Value o(Json::objectValue);
    o["Version"] = version;
    o["BuildTime"] = "2026-12-01 10:00:00";
    o["MD5"] = md5;
    o["URL"] = url;
    o["Description"] = description;
    return o;
}

inline std::string text(const Json::Value &v)
{
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

// The two servers of the fallback list, started once per program.
class Peers {
public:
    static Peers &get()
    {
        static Peers peers;
        return peers;
    }
    testhttps::TestHttpsServer &server() { return *m_server; }
    testhttps::TestHttpsServer &mirror() { return *m_mirror; }
    bool ok() const { return m_server->ok() && m_mirror->ok(); }
    std::string error() const { return m_server->error() + m_mirror->error(); }
    const std::string &dir() const { return m_dir; }

    static std::string base(testhttps::TestHttpsServer &s) { return s.url(""); }

    // The check answer of one server (a JSON object or any text), after a delay.
    static void answer(testhttps::TestHttpsServer &s, const std::string &answerText, double delaySeconds = 0)
    {
        Json::Value spec(Json::objectValue);
        Json::Value parsed;
        Json::CharReaderBuilder b;
        std::string errors;
        std::unique_ptr<Json::CharReader> reader(b.newCharReader());
        if (reader->parse(answerText.data(), answerText.data() + answerText.size(), &parsed, &errors))
            spec["answer"] = parsed;
        else
            spec["answer"] = answerText;
        spec["delay"] = delaySeconds;
        testsupport::replaceFile(fs::path(s.filesDir()).parent_path().string() + "/update.json", text(spec));
    }
    static void feedbackAnswer(testhttps::TestHttpsServer &s, const std::string &answerText)
    {
        Json::Value spec(Json::objectValue);
        Json::Value parsed;
        Json::Reader().parse(answerText, parsed);
        spec["answer"] = parsed;
        testsupport::replaceFile(fs::path(s.filesDir()).parent_path().string() + "/feedback.json", text(spec));
    }
    // Serves an archive under its name.
    static std::string serve(testhttps::TestHttpsServer &s, const Package &p)
    {
        fs::copy_file(p.path, s.filesDir() + "/" + p.name, fs::copy_options::overwrite_existing);
        return s.url("/files/" + p.name);
    }
    // The requests the server received on a path.
    static std::vector<testhttps::RecordedRequest> requestsTo(testhttps::TestHttpsServer &s, const std::string &path)
    {
        std::vector<testhttps::RecordedRequest> out;
        for (const auto &r : s.requests())
            if (r.path.compare(0, path.size(), path) == 0)
                out.push_back(r);
        return out;
    }
    void reset()
    {
        for (auto *s : {m_server.get(), m_mirror.get()}) {
            s->clearRequests();
            answer(*s, "{\"ErrorCode\":200,\"SessionID\":\"s0\"}");
            feedbackAnswer(*s, "{\"ErrorCode\":200}");
        }
    }

private:
    Peers() : m_dir(freshDir("update-peers"))
    {
        m_server = std::make_unique<testhttps::TestHttpsServer>(m_dir + "/server");
        m_mirror = std::make_unique<testhttps::TestHttpsServer>(m_dir + "/mirror");
        const std::string bundle = m_dir + "/ca-bundle.pem";
        writeFile(bundle, readFile(m_server->caPath()) + readFile(m_mirror->caPath()));
        httpcore::setCaBundle(bundle);
        reset();
    }
    std::string m_dir;
    std::unique_ptr<testhttps::TestHttpsServer> m_server, m_mirror;
};

}  // namespace updatetest
