/*
 * Gives the tests of one program a shared HTTPS server, temporary folders and simple file access.
 * The server is built on the first call, in a folder of its own, and its CA is handed to the HTTP
 * code at that moment, so a test must call server() before it downloads. Folders are noted as they
 * are made and deleted at exit.
 */
#include "TransferTestSupport.h"

#include "cloudprinter/httpcore/HttpCore.h"

#include <cstdlib>
#include <filesystem>
#include <vector>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace transfertest {

namespace {

// Folders made by this program, removed when it ends (after the server has stopped).
struct MadeFolders {
    std::vector<std::string> paths;
    ~MadeFolders()
    {
        std::error_code ignored;
        for (const std::string &p : paths)
            std::filesystem::remove_all(p, ignored);
    }
};

}  // namespace

std::string freshDir()
{
    static MadeFolders made;
    char pattern[] = "/tmp/tessaro-transfer-XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (!dir)
        return std::string();
    made.paths.push_back(dir);
    return dir;
}

testhttps::TestHttpsServer &server()
{
    // freshDir() runs first and completes its static list of folders, so that list is destroyed
    // after this server.
    static testhttps::TestHttpsServer instance(freshDir() + "/server");
    static const bool trusted = (httpcore::setCaBundle(instance.caPath()), true);
    (void)trusted;
    return instance;
}

bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string readFile(const std::string &path)
{
    // A missing file reads as an empty string; use exists() to tell the two apart.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace transfertest
