// USB-disk hot-plug: uevent handling with a recording mount layer, the start-up
// scan, callbacks, and real netlink uevents inside a private network namespace.
#include "moniters/Monitor.h"
#include "platform/timescale.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <linux/netlink.h>
#include <mutex>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Set once in main() before the tests run; when false, the netlink test is skipped.
bool g_privateNet = false;

// Records every mount request; fails the devices it is told to.
struct RecordingMounter : UsbMounter {
    std::vector<std::string> calls;
    // Endings of device paths. "/sda" fails <root>/dev/sda but not <root>/dev/sda1, so a disk can
    // refuse to mount while its partition works.
    std::vector<std::string> failing;
    std::string listing;
    bool mounted = false;
    // Guards the call list, as mounts may come from a thread of HotPlug while the test reads it.
    std::mutex mutex;

    int mountVfat(const std::string &device, const std::string &point) override
    {
        std::lock_guard<std::mutex> l(mutex);
        calls.push_back("mount " + device + " " + point);
        for (const auto &f : failing)
            if (device.size() >= f.size() && device.compare(device.size() - f.size(), f.size(), f) == 0) {
                // Set the way mount(2) reports a device without a usable file system, for code
                // that looks at errno after the -1.
                errno = EINVAL;
                return -1;
            }
        mounted = true;
        return 0;
    }
    int unmount(const std::string &point) override
    {
        std::lock_guard<std::mutex> l(mutex);
        // Recorded before the check, so an unmount with nothing mounted still appears in the list
        // although it fails.
        calls.push_back("umount " + point);
        if (!mounted)
            return -1;
        mounted = false;
        return 0;
    }
    // Counts the scans, which tells a scan that found nothing from one that never ran.
    std::atomic<int> lists{0};
    std::string listDisks() override
    {
        ++lists;
        return listing;
    }
    bool isMounted(const std::string &) override { return mounted; }
    std::vector<std::string> get()
    {
        std::lock_guard<std::mutex> l(mutex);
        return calls;
    }
};

// Global because the callbacks are plain functions, and atomic because they may run on another
// thread than the one polling them.
std::atomic<int> g_up{0}, g_down{0};
void countUp(void *) { ++g_up; }
void countDown(void *) { ++g_down; }

class HotPlugTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HotPlug::setMounter(&mounter);
        g_up = g_down = 0;
        monitor.hotPlug->registerUSBDownCallBack(FIND_MAINWINDOW, countDown, nullptr);
        monitor.hotPlug->registerUSBUpCallBack(FIND_MAINWINDOW, countUp, nullptr);
    }
    // The mounter is set on the class and not on one object, so it has to be withdrawn before this
    // fixture's member is destroyed.
    void TearDown() override { HotPlug::setMounter(nullptr); }

    TestRoot root;
    RecordingMounter mounter;
    // Declared after the mounter and the root, hence destroyed before them, so both still exist
    // while the monitor shuts down.
    Monitor monitor;
    std::string media() { return root.path() + "/media"; }
    std::string dev(const char *name) { return root.path() + "/dev/" + name; }
};

TEST_F(HotPlugTest, RegistrationIsOncePerFlag)
{
    monitor.hotPlug->registerUSBUpCallBack(FIND_MAINWINDOW, countDown, nullptr);  // ignored
    monitor.hotPlug->registerUSBUpCallBack(FIND_BUILD, countUp, nullptr);
    // Main window and build make two. Had the repeated registration replaced the first, the event
    // below would have raised g_down.
    EXPECT_EQ(monitor.hotPlug->upCallBackCount(), 2);
    monitor.hotPlug->emitUsbNotifyEvent("sda1", DEV_ADD, QString());
    EXPECT_EQ(g_up, 2);
    EXPECT_EQ(g_down, 0);
    monitor.hotPlug->unregisterCallBack(FIND_BUILD);
    monitor.hotPlug->unregisterCallBack(FIND_SHOWUDISK);  // not registered: nothing changes
    EXPECT_EQ(monitor.hotPlug->upCallBackCount(), 1);
    EXPECT_EQ(monitor.hotPlug->downCallBackCount(), 1);
}

TEST_F(HotPlugTest, UeventsMountAndNotify)
{
    mounter.failing = {"/sda"};  // a disk with a partition table: the whole disk does not mount
    // The numbers are running totals after each event, not changes per row: the 1 that stays in
    // the up column means that no further notice came.
    struct { const char *header; int up, down; } table[] = {
        {"add@/devices/pci0/usb1/1-1/1-1:1.0/host0/target0:0:0/0:0:0:0/block/sda", 0, 0},
        {"add@/devices/pci0/usb1/1-1/1-1:1.0/host0/target0:0:0/0:0:0:0/block/sda/sda1", 1, 0},
        {"add@/devices/x/block/sda/sda10", 1, 0},         // two-digit partitions are ignored
        {"add@/devices/x/block/sdab", 1, 0},
        {"add@/devices/x/block/mmcblk0/mmcblk0p1", 1, 0},
        {"change@/devices/x/block/sda/sda1", 1, 0},
        {"remove@/devices/x/block/sda/sda1", 1, 1},
        {"remove@/devices/x/block/sda", 1, 2},            // nothing left to unmount, still told
    };
    for (const auto &row : table) {
        monitor.hotPlug->handleUevent(row.header);
        EXPECT_EQ(g_up, row.up) << row.header;
        EXPECT_EQ(g_down, row.down) << row.header;
    }
    // Whole disk sda is tried twice and fails, sda1 mounts at once, and both removals try to
    // unmount. The two-digit partition, sdab, the mmcblk device and the change event leave no
    // trace.
    EXPECT_EQ(mounter.get(), (std::vector<std::string>{
        "mount " + dev("sda") + " " + media(), "mount " + dev("sda") + " " + media(),
        "mount " + dev("sda1") + " " + media(), "umount " + media(), "umount " + media()}));
}

TEST_F(HotPlugTest, EventsDuringAPrintAreDeliveredWhenThePortReturns)
{
    // The camera setting as made (AUTO): the port serves the camera while a print screen is open.
    bool printing = true;
    // This hook decides whether an event is handled now or kept. It reads the local flag by
    // reference, so the test can end the print simply by clearing it.
    HotPlug::printScreenOpen = [&printing] { return printing; };
    struct Case {
        // Events that arrive during a print and the notices due after it. Only the last state
        // counts: put in and pulled gives one down and no up.
        const char *what;
        std::vector<const char *> events;  // during the print
        int up, down;                      // delivered after it
    } cases[] = {
        {"pulled", {"remove@/devices/x/block/sda/sda1"}, 0, 1},
        {"put in", {"add@/devices/x/block/sda/sda1"}, 1, 0},
        {"put in and pulled", {"add@/devices/x/block/sda/sda1", "remove@/devices/x/block/sda/sda1"}, 0, 1},
        {"nothing", {}, 0, 0},
    };
    for (const Case &c : cases) {
        printing = true;
        g_up = g_down = 0;
        for (const char *e : c.events)
            monitor.hotPlug->handleUevent(e);
        monitor.hotPlug->deliverPendingEvent();  // still printing: nothing yet
        EXPECT_EQ(g_up + g_down, 0) << c.what;
        printing = false;
        monitor.hotPlug->deliverPendingEvent();
        monitor.hotPlug->deliverPendingEvent();  // once only
        EXPECT_EQ(g_up, c.up) << c.what;
        EXPECT_EQ(g_down, c.down) << c.what;
        // A disk is mounted afterwards exactly in the case that ended with an insertion.
        EXPECT_EQ(HotPlug::usbDiskMounted(), c.up == 1) << c.what;
    }
    // The hook refers to a local variable, so it must not outlive this test.
    HotPlug::printScreenOpen = nullptr;
}

TEST_F(HotPlugTest, UnmountablePartitionReportsAMountError)
{
    mounter.failing = {"/sdb1"};
    int errors = 0;
    QObject::connect(&monitor, &Monitor::sig_usbError, [&] { ++errors; });
    monitor.hotPlug->handleUevent("add@/devices/x/block/sdb/sdb1");
    // Lets Qt work off queued events before the errors are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(g_up, 0);
    EXPECT_EQ(mounter.get().size(), 2u);  // two attempts
}

TEST_F(HotPlugTest, StartupScanMountsADiskAlreadyPresent)
{
    // Partition table listing in the style of fdisk. Only the row that begins with /dev/sda1 leads
    // to a mount; the "Disk" headline does not, although it names /dev/sda.
    mounter.listing =
        "Disk /dev/sda: 7.5 GiB, 8053063680 bytes, 15728640 sectors\n"
        "Device     Boot Start      End  Sectors  Size Id Type\n"
        "/dev/sda1        2048 15728639 15726592  7.5G  c W95 FAT32 (LBA)\n";
    monitor.hotPlug->scanPresentDisks();
    EXPECT_EQ(mounter.get(), (std::vector<std::string>{"mount " + dev("sda1") + " " + media()}));
    EXPECT_EQ(g_up, 1);

    RecordingMounter none;
    HotPlug::setMounter(&none);
    // Internal memory alone gives no mount and no notice, so the up count stays at 1 from the
    // first scan.
    none.listing = "Disk /dev/mmcblk0: 7.3 GiB\n";
    monitor.hotPlug->scanPresentDisks();
    EXPECT_TRUE(none.get().empty());
    EXPECT_EQ(g_up, 1);
}

TEST_F(HotPlugTest, GoingAwayEndsTheStartupScanWaitAndJoinsIt)
{
    mounter.listing = "/dev/sda1        2048 15728639 15726592  7.5G  c W95 FAT32 (LBA)\n";
    {
        // Gone long before its wait (1 s here) ends: the scan never runs, and
        // nothing of it is left to touch the object or Qt afterwards.
        tessaro::ScopedTimeScale half(0.5);
        {
            HotPlug early;
            ASSERT_EQ(early.start(), 1);
        }
        // Sleeps past the 1 s wait, so a scan that had survived its object would have been counted
        // by now.
        usleep(1500 * 1000);
        EXPECT_EQ(mounter.lists.load(), 0);
    }
    {
        tessaro::ScopedTimeScale fast(0.001);
        HotPlug late;
        late.registerUSBUpCallBack(FIND_MAINWINDOW, countUp, nullptr);
        ASSERT_EQ(late.start(), 1);
        QElapsedTimer t;
        t.start();
        // Polls because the scan runs in the background; the limit of 5 s keeps a missing notice
        // from hanging the test.
        while (g_up == 0 && t.elapsed() < 5000)
            usleep(1000);
        EXPECT_EQ(g_up, 1);
    }
    // Read after the block has closed and the object is gone: the one scan is that of the second
    // object.
    EXPECT_EQ(mounter.lists.load(), 1);
}

TEST_F(HotPlugTest, RealUeventsOverNetlink)
{
    if (!g_privateNet)
        GTEST_SKIP() << "needs a private network namespace (root)";
    tessaro::ScopedTimeScale fast(0.001);  // the start-up scan runs at once, finding nothing
    ASSERT_EQ(monitor.hotPlug->start(), 1);
    int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    ASSERT_GE(fd, 0);
    struct sockaddr_nl to {};
    to.nl_family = AF_NETLINK;
    // Group 1 is the multicast group on which the kernel sends its uevents.
    to.nl_groups = 1;
    auto send = [&](const std::string &header) {
        // The length is given because the literal contains NULs: without it the string would end
        // at the first byte. The 27 bytes are 26 written ones plus the literal's own terminator.
        const std::string msg = header + std::string("\0ACTION=x\0SUBSYSTEM=block\0", 27);
        // The monitor may still be binding: repeat until it has been told.
        return ::sendto(fd, msg.data(), msg.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    };
    QElapsedTimer t;
    t.start();
    while (g_up == 0 && t.elapsed() < 5000) {
        ASSERT_GE(send("add@/devices/x/block/sdc/sdc1"), 0) << std::strerror(errno);
        usleep(20000);
    }
    // At least one and not exactly one, since the message is repeated until it is noticed and may
    // arrive several times.
    EXPECT_GE(g_up, 1);
    // The timer keeps running from the first loop, so the 10 s cover both phases together.
    while (g_down == 0 && t.elapsed() < 10000) {
        send("remove@/devices/x/block/sdc/sdc1");
        usleep(20000);
    }
    EXPECT_GE(g_down, 1);
    ::close(fd);
}

}  // namespace

// Moves the process into its own network namespace before Qt starts, because unshare affects the
// calling thread and threads created later inherit the result. Without the privilege it fails, and
// the other tests still run.
int main(int argc, char **argv)
{
    // Before any thread exists: uevents sent here stay inside this namespace.
    g_privateNet = ::unshare(CLONE_NEWNET) == 0;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
