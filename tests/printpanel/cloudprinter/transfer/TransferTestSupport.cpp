#include "TransferTestSupport.h"

#include "cloudprinter/httpcore/HttpCore.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace transfertest {

std::string freshDir()
{
    char pattern[] = "/tmp/tessaro-transfer-XXXXXX";
    const char *dir = mkdtemp(pattern);
    return dir ? std::string(dir) : std::string();
}

testhttps::TestHttpsServer &server()
{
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
