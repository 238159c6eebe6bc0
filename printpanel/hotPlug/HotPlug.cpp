// USB-disk hot-plug: uevent monitor, start-up scan, mounting and notification.
#include "hotPlug/HotPlug.h"

#include "platform/process.h"
#include "Files/cameraswitchfile.h"
#include "platform/rootpath.h"
#include "platform/systempaths.h"
#include "platform/timescale.h"

#include <QDebug>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <linux/netlink.h>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *kSource = "hotPlug/HotPlug.cpp";
constexpr auto kMountPoint = tessaro::SystemPath::UsbMountPoint;
const char *kMountData = "codepage=936,iocharset=utf8";
constexpr int kMessageSize = 1024;
constexpr int kScanDelayMs = 2000;
constexpr int kCommandTimeoutMs = 30000;

// The device's own mount layer: system calls, never a shell. USB disks are
// mounted without set-user-id programs, device nodes or execution.
class SystemMounter : public UsbMounter {
public:
    int mountVfat(const std::string &device, const std::string &mountPoint) override
    {
        return ::mount(device.c_str(), mountPoint.c_str(), "vfat", MS_NOSUID | MS_NODEV | MS_NOEXEC, kMountData);
    }
    int unmount(const std::string &mountPoint) override { return ::umount(mountPoint.c_str()); }
    std::string listDisks() override
    {
        tessaro::ProcessOptions o;
        o.captureOutput = true;
        return tessaro::runProcess({"fdisk", "-l"}, kCommandTimeoutMs, o).output;
    }
    // Only a source beginning with /dev counts, so a tmpfs on the same folder is not taken for a
    // disk. Each line of the table starts with source and target; getline drops the remaining
    // fields.
    bool isMounted(const std::string &mountPoint) override
    {
        std::ifstream mounts("/proc/self/mounts");
        std::string source, target, rest;
        while (mounts >> source >> target && std::getline(mounts, rest))
            if (target == mountPoint && source.rfind("/dev", 0) == 0)
                return true;
        return false;
    }
};

UsbMounter *defaultMounter()
{
    static SystemMounter systemMounter;
    return &systemMounter;
}

UsbMounter *&mounterSlot()
{
    static UsbMounter *current = defaultMounter();
    return current;
}

UsbMounter &mounter() { return *mounterSlot(); }

std::string mediaPath() { return tessaro::systemPath(kMountPoint); }

}  // namespace

// Null restores the system mounter. The caller keeps ownership of m, which must outlive its use
// here, and as the slot has no lock the swap belongs before start().
void HotPlug::setMounter(UsbMounter *m)
{
    mounterSlot() = m != nullptr ? m : defaultMounter();
}

HotPlug::HotPlug(QObject *parent) : QObject(parent)
{
    qCritical() << kSource << "HotPlug";
    // Qt has to know the type by name before it can queue a signal argument of it between threads.
    qRegisterMetaType<dev_action_t>("dev_action_t");
}

HotPlug::~HotPlug()
{
    qCritical() << kSource << "~HotPlug";
    // One write wakes both threads: neither reads the descriptor, so it stays readable, even for a
    // thread that has not reached its poll yet. The joins come before the close because the
    // threads poll it, and they wait out a mount, a callback or an fdisk run in progress.
    if (m_monitorRunning || m_scanRunning) {
        // Both threads are woken through the event descriptor rather than
        // cancelled, so neither stops inside a callback with a list locked.
        uint64_t one = 1;
        (void)::write(m_wakeFd, &one, sizeof one);
    }
    if (m_scanRunning) {
        pthread_join(m_scanThread, nullptr);
        m_scanRunning = false;
    }
    if (m_monitorRunning) {
        pthread_join(m_monitorThread, nullptr);
        m_monitorRunning = false;
    }
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// Returns 1 when the monitor thread was created, now or by an earlier call, and 0 when that
// failed. m_monitorRunning means created and not yet joined; it stays true if the thread ends
// early because its socket failed.
int HotPlug::start()
{
    if (m_monitorRunning) {
        qCritical() << kSource << "start" << "monitor is NULL";
        return 1;
    }
    // Made before the threads because both poll it, and kept for the next call if the creation
    // below fails.
    if (m_wakeFd < 0)
        m_wakeFd = ::eventfd(0, EFD_CLOEXEC);
    int err = pthread_create(&m_monitorThread, nullptr, hotPlugMonitor, this);
    if (err != 0) {
        qWarning("start hotplug thread failed: %s\n", std::strerror(err));
        return 0;
    }
    m_monitorRunning = true;
    // Plug events still work without the scan, so its failure does not change the result.
    if (pthread_create(&m_scanThread, nullptr, StartSearchUdisk, this) != 0)
        qCritical() << kSource << "start" << __LINE__ << "create startupSearchUdisk pthread error.";
    else
        m_scanRunning = true;
    return 1;
}

// One entry per flag: a second call with the same flag is ignored even if it brings another
// callback or userData, so a screen has to unregister before it can register anew.
void HotPlug::registerUSBUpCallBack(Find_Flag flag, void (*callBack)(void *), void *userData)
{
    for (const auto &info : m_USBUPNoticeList)
        if (info.flag == flag)
            return;
    int size;
    {
        std::lock_guard<std::mutex> lock(m_USBUPNoticeMutex);
        m_USBUPNoticeList.append({callBack, userData, flag});
        size = m_USBUPNoticeList.size();
    }
    qDebug() << "registerUSBUpCallBack" << "m_USBUPNoticeList size " << size;
}

void HotPlug::registerUSBDownCallBack(Find_Flag flag, void (*callBack)(void *), void *userData)
{
    for (const auto &info : m_USBDownNoticeList)
        if (info.flag == flag)
            return;
    int size;
    {
        std::lock_guard<std::mutex> lock(m_USBDownNoticeMutex);
        m_USBDownNoticeList.append({callBack, userData, flag});
        size = m_USBDownNoticeList.size();
    }
    qDebug() << "registerUSBDownCallBack" << "m_USBDownNoticeList size " << size;
}

// Waits for a round of callbacks in progress, because doNotify holds the same mutex while it calls
// out. The two mutexes are taken one after the other, never together.
void HotPlug::unregisterCallBack(Find_Flag flag)
{
    auto removeFirst = [flag](QList<CallBackInfo> &list, std::mutex &mutex) {
        std::lock_guard<std::mutex> lock(mutex);
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).flag == flag) {
                list.removeAt(i);
                break;
            }
        }
        return list.size();
    };
    const int up = removeFirst(m_USBUPNoticeList, m_USBUPNoticeMutex);
    const int down = removeFirst(m_USBDownNoticeList, m_USBDownNoticeMutex);
    qDebug() << "unregisterCallBack" << "m_USBUPNoticeList size " << up;
    qDebug() << "unregisterCallBack" << "m_USBDownNoticeList size " << down;
}

int HotPlug::upCallBackCount()
{
    std::lock_guard<std::mutex> lock(m_USBUPNoticeMutex);
    return m_USBUPNoticeList.size();
}

int HotPlug::downCallBackCount()
{
    std::lock_guard<std::mutex> lock(m_USBDownNoticeMutex);
    return m_USBDownNoticeList.size();
}

// The callbacks run in the caller's thread: the monitor, the scan, or whoever calls
// deliverPendingEvent. They must not register or unregister on the same list, as one thread cannot
// lock a std::mutex twice.
void HotPlug::doNotify(QList<CallBackInfo> &list, std::mutex &mutex)
{
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto &info : list)
        info.callBack(info.userData);
}

std::function<bool()> HotPlug::printScreenOpen;

// In MANUAL the print state is ignored: camera OFF gives true even during a print, ON gives false.
// In any other mode the camera switch is ignored and only printing decides.
bool HotPlug::portServesDisk(const QString &mode, const QString &camera, bool printing)
{
    // Only a manual choice gives the port to the camera outside a print; a file
    // that cannot be read counts as its factory value, AUTO.
    if (mode != QLatin1String("MANUAL"))
        return !printing;
    return camera == QLatin1String("OFF");
}

bool HotPlug::checkUseUsb()
{
    FILESNAMESPACE::CCameraSwitchFile *file = FILESNAMESPACE::cameraSwitchFile();
    // An empty printScreenOpen counts as no print screen open; calling it would throw
    // std::bad_function_call.
    return portServesDisk(file->getCameraMode(), file->getCameraSwitch(), printScreenOpen && printScreenOpen());
}

// Holds back only the notice: handleUevent and the scan do their mounting first. The flag is not a
// queue, so a stick pulled and put back during a print leads to one later notice, chosen by
// deliverPendingEvent from the mount state.
void HotPlug::emitUsbNotifyEvent(const QString &dev, dev_action_t action, const QString &path)
{
    Q_UNUSED(dev);
    Q_UNUSED(path);
    if (!checkUseUsb()) {
        // Kept until the port serves the disk again: a stick pulled or put in
        // during a print must still reach the screens afterwards.
        qDebug() << kSource << "emitUsbNotifyEvent" << "the port serves the camera; delivered when it returns";
        m_pendingEvent = true;
        return;
    }
    m_pendingEvent = false;
    if (action == DEV_ADD)
        doNotify(m_USBUPNoticeList, m_USBUPNoticeMutex);
    else
        doNotify(m_USBDownNoticeList, m_USBDownNoticeMutex);
}

bool HotPlug::usbDiskMounted() { return mounter().isMounted(mediaPath()); }

void HotPlug::deliverPendingEvent()
{
    if (!m_pendingEvent || !checkUseUsb())
        return;
    // Cleared before the mount state is read, so an event held back in the meantime sets it again
    // and gets its own delivery.
    m_pendingEvent = false;
    // The disk's state now, whatever happened meanwhile.
    const bool mounted = usbDiskMounted();
    qDebug() << kSource << "deliverPendingEvent" << (mounted ? "disk present" : "no disk");
    if (mounted)
        doNotify(m_USBUPNoticeList, m_USBUPNoticeMutex);
    else
        doNotify(m_USBDownNoticeList, m_USBDownNoticeMutex);
}

void HotPlug::handleUevent(const QString &header)
{
    // For "add@/devices/x/block/sda/sda1" the captures are "add" and "sda/sda1", which is cut to
    // "sda1" below; a whole disk gives just "sda". A two-digit partition such as sda10 does not
    // match.
    static const QRegularExpression pattern("(add|remove)@.+/block/((sd[a-z]{1}/sd[a-z]{1}[0-9]$)|(sd[a-z]$))");
    static const QRegularExpression wholeDisk("sd[a-z]$");
    const QRegularExpressionMatch m = pattern.match(header);
    if (!m.hasMatch())
        return;
    const QString action = m.captured(1);
    QString dev = m.captured(2);
    if (dev.contains('/'))
        dev = dev.section('/', 1);
    qDebug() << kSource << "hotPlugMonitor" << __LINE__ << "tmp" << action << "dev" << dev;

    const std::string media = mediaPath();
    if (action == "add") {
        const std::string node = tessaro::rootPath("/dev/" + dev.toStdString());
        ::usleep(5);
        // The node can appear a little after the uevent, hence the short waits. A node still
        // missing is only logged; the mount decides.
        if (::access(node.c_str(), F_OK) != 0) {
            ::usleep(500);
            if (::access(node.c_str(), F_OK) != 0)
                qDebug() << "hotPlugMonitor" << __LINE__ << QString::fromStdString(node) << "not exist";
        }
        // Succeeds at once for a ready vfat partition, and for a whole disk formatted without a
        // partition table.
        if (mounter().mountVfat(node, media) == 0) {
            emitUsbNotifyEvent(dev, DEV_ADD, QString());
            return;
        }
        ::usleep(500);
        const bool second = mounter().mountVfat(node, media) == 0;
        if (wholeDisk.match(dev).hasMatch())
            return;  // a disk with a partition table: its partitions come as events of their own
        if (second) {
            emitUsbNotifyEvent(dev, DEV_ADD, QString());
        } else {
            qDebug() << "hotPlugMonitor" << __LINE__ << "mount error.";
            emit usbDiskMountError();
        }
        return;
    }
    // The mount point is released whichever device went. Pulling one stick can bring a remove for
    // sda1 and another for sda; the second unmount then fails and is logged, and the down
    // callbacks run again, so they have to bear repeats.
    if (mounter().unmount(media) != 0)
        qDebug() << "hotPlugMonitor" << __LINE__ << "umount error.";
    emitUsbNotifyEvent(dev, DEV_REMOVE, QString());
}

void HotPlug::monitorLoop(int fd)
{
    char buf[kMessageSize + 1];
    for (;;) {
        struct pollfd p[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        int n = ::poll(p, 2, -1);
        if (n < 0) {
            if (errno != EINTR)
                qWarning("poll error: %s\n", std::strerror(errno));
            continue;
        }
        // Looked at before the socket, so shutdown does not wait behind queued messages.
        if (p[1].revents & POLLIN)
            return;
        if (!(p[0].revents & POLLIN))
            continue;
        ssize_t got = ::recv(fd, buf, kMessageSize, 0);
        if (got < 0) {
            qWarning("read from usbfd failed: %s\n", std::strerror(errno));
            continue;
        }
        // buf has one byte beyond kMessageSize for this zero. A uevent is a header followed by
        // zero-separated KEY=VALUE texts, so the QString ends with the header, and the $ in
        // handleUevent's pattern relies on that.
        buf[got] = '\0';
        handleUevent(QString::fromLocal8Bit(buf));
    }
}

void *hotPlugMonitor(void *arg)
{
    auto *self = static_cast<HotPlug *>(arg);
    int fd = ::socket(PF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    if (fd >= 0) {
        int size = kMessageSize;
        (void)::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        struct sockaddr_nl addr {};
        addr.nl_family = AF_NETLINK;
        addr.nl_pid = 0;  // the kernel picks a free port id, so several listeners may coexist
        addr.nl_groups = 1;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
            qWarning("bind to usb fd failed: %s\n", std::strerror(errno));
            ::close(fd);
            return nullptr;
        }
    } else {
        qWarning("bind to usb fd failed: %s\n", std::strerror(errno));
        return nullptr;
    }
    self->monitorLoop(fd);
    ::close(fd);
    return nullptr;
}

void HotPlug::scanPresentDisks()
{
    const QString listing = QString::fromStdString(mounter().listDisks());
    // Only the first match is used. The fdisk header "Disk /dev/sda: ..." does not match because a
    // colon follows the name, while a partition row "/dev/sda1 ..." does. The match includes the
    // blank after the name, hence trimmed() below.
    static const QRegularExpression pattern("/dev/sd[a-z][0-9]{0,1}\\s");
    const QRegularExpressionMatch m = pattern.match(listing);
    qDebug() << "list.size=" << 1;
    if (!m.hasMatch())
        return;
    const QString match = m.captured(0);
    qDebug() << "list.at(0)=" << match;
    qDebug() << kSource << "StartSearchUdisk";
    const std::string device = tessaro::rootPath(match.trimmed().toStdString());
    if (::access(device.c_str(), F_OK) != 0)
        qDebug() << "StartSearchUdisk" << __LINE__ << QString::fromStdString(device) << "not exist";
    if (mounter().mountVfat(device, mediaPath()) != 0)
        qDebug() << "StartSearchUdisk" << __LINE__ << "mount error.";
    // Asks the mount table and not the mount's result: a disk mounted earlier, by the monitor or
    // before the start, can make the mount fail and must still be announced.
    if (mounter().isMounted(mediaPath())) {
        qDebug() << kSource << "StartSearchUdisk" << "is not Empty";
        emitUsbNotifyEvent(match, DEV_ADD, QString::fromLatin1(tessaro::devicePath(kMountPoint)));
    } else {
        qDebug() << kSource << "StartSearchUdisk" << "else isEmpty";
    }
}

void *StartSearchUdisk(void *arg)
{
    auto *self = static_cast<HotPlug *>(arg);
    qCritical() << kSource << "StartSearchUdisk";
    // The wait before the scan ends early when the object goes away.
    struct pollfd wake = {self->m_wakeFd, POLLIN, 0};
    int n;
    do {
        n = ::poll(&wake, 1, static_cast<int>(tessaro::scaledMs(kScanDelayMs)));
    } while (n < 0 && errno == EINTR);
    // Zero is the timeout, the one outcome that leads to the scan; a positive n is the wake-up and
    // a negative one a failed poll.
    if (n != 0)
        return nullptr;
    self->scanPresentDisks();
    return nullptr;
}
