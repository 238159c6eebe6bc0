// printpanel as a process with the maker's cloud chosen: once its stand-in
// internet answers, the client registers with the local service and reports;
// a stop signal then ends the process cleanly with the client still running.
#include <csignal>
#include <filesystem>

#include "TestHttpsServer.h"
#include "panelrun.h"

using namespace paneltest;

namespace {

bool reported(const testhttps::TestHttpsServer &service)
{
    for (const testhttps::RecordedRequest &r : service.requests())
        if (r.path == "/printer/status")
            return true;
    return false;
}

}  // namespace

TEST(CloudExit, TheChosenCloudRunsAndEndsBeforeTheWindow)
{
    Panel panel;
    const std::string work = panel.path("/tmp/services");
    fs::create_directories(work);
    testhttps::TestHttpsServer service(work + "/maker", PLIMM_SERVICE_SCRIPT);
    ASSERT_TRUE(service.ok()) << service.error();

    // The stand-in internet: the reachability probe's version document on loopback.
    const std::string probe = work + "/probe";
    writeFile(probe + "/files/version.json", R"({"version":"1.3.7","buildtime":"20230725"})");
    tessaro::Process probeServer;
    tessaro::ProcessOptions o;
    ASSERT_TRUE(probeServer.start({"python3", PROBE_SERVER_SCRIPT, probe + "/files", probe + "/port", probe + "/log"}, o));
    ASSERT_TRUE(eventually([&] { return !readFile(probe + "/port").empty(); }, 120000));  // Python starts slowly on a busy machine
    const std::string probePort = readFile(probe + "/port");

    // Ethernet with an address, and the maker's cloud switched on.
    writeFile(panel.path("/opt/quibb_vesk/wifi-switch"), "WIFI:OFF\r\nHOTSPOT:OFF\r\nEthernet:ON\r\n");
    writeFile(panel.path("/opt/quibb_vesk/cloud-switch"), "ON");
    writeFile(work + "/netif", "eth0 192.0.2.10 02:00:00:aa:bb:cc\n");
    auto p = panel.start({"-1", "-D"}, PRINTPANEL_BIN, kScale,
                         {"TESSARO_NETIF_FILE=" + work + "/netif", "TESSARO_PROBE_GEO_URL=",
                          "TESSARO_PROBE_VERSION_URL=http://127.0.0.1:" + probePort + "/version.json",
                          "TESSARO_PROBE_ICMP=", "TESSARO_PLIMM_URL=" + service.url(""),
                          "TESSARO_CA_BUNDLE=" + service.caPath()});
    if (!eventually([&] { return reported(service); }, 60000)) {
        p->kill(SIGTERM);
        p->wait(kStartTimeoutMs);
        const std::string &out = p->result().output;
        FAIL() << "no status report; the output ends:\n" << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    }
    EXPECT_FALSE(readFile(panel.path("/opt/quibb_vesk/RegistrationCode")).empty());

    p->kill(SIGTERM);
    ASSERT_TRUE(p->wait(kStartTimeoutMs));
    const std::string &out = p->result().output;
    EXPECT_EQ(p->result().exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    EXPECT_EQ(out.find("AddressSanitizer"), std::string::npos) << out;
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;
    const std::string log = panel.log();
    const size_t clientsGone = log.find("deleteCloudClients"), windowGone = log.find("~MainWindow");
    ASSERT_NE(clientsGone, std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_LT(clientsGone, windowGone);
    probeServer.kill(SIGTERM);
    probeServer.wait(10000);
}
