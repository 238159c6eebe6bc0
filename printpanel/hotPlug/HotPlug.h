#pragma once
// USB-disk hot-plug: watches the kernel's uevents for disks "sd?" and their
// one-digit partitions, mounts them on "/media", and tells the registered
// screens through plain callbacks (run on a worker thread, list mutex held).
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <string>
#include <vector>

enum dev_action_t { DEV_ADD = 0, DEV_REMOVE = 1 };
Q_DECLARE_METATYPE(dev_action_t)

// The registrants of the callbacks.
enum Find_Flag {
    FIND_MAINWINDOW = 0,
    FIND_BUILD = 1,
    FIND_BUILDFILEMANAGE = 2,
    FIND_SHOWTFCARD = 3,
    FIND_SHOWUDISK = 4,
};

struct CallBackInfo {
    void (*callBack)(void *);
    void *userData;
    Find_Flag flag;
};

class UsbMounter;

class HotPlug : public QObject {
    Q_OBJECT
public:
    explicit HotPlug(QObject *parent = nullptr);
    ~HotPlug() override;

    int start();
    void registerUSBUpCallBack(Find_Flag flag, void (*callBack)(void *), void *userData);
    void registerUSBDownCallBack(Find_Flag flag, void (*callBack)(void *), void *userData);
    void unregisterCallBack(Find_Flag flag);
    void emitUsbNotifyEvent(const QString &dev, dev_action_t action, const QString &path);
    void emitUsbDiskMountError() { emit usbDiskMountError(); }

    // Handles one uevent header ("add@/devices/.../block/sda/sda1"); the
    // monitor thread calls it for every message read.
    void handleUevent(const QString &header);
    // The start-up scan of disks already present, without its 2 s wait.
    void scanPresentDisks();
    int upCallBackCount();
    int downCallBackCount();

    // The mount layer: the real one calls mount(2)/umount(2); tests put their own.
    static void setMounter(UsbMounter *mounter);

    // Whether the USB port shared with the camera serves the disk now, read
    // afresh from "camera-switch": in MANUAL mode while the camera is switched
    // off, otherwise (AUTO, or a file that cannot be read) while no print screen is open. Disk events are delivered
    // only then.
    static bool checkUseUsb();
    static bool portServesDisk(const QString &mode, const QString &camera, bool printing);
    // True while a disk is mounted on "/media" (the copy target).
    static bool usbDiskMounted();
    // Delivers the disk's present state when an event came while the port
    // served the camera and the port serves the disk again; the monitor's
    // owner calls it every second.
    void deliverPendingEvent();
    // True while a print screen is open; the main window installs it.
    static std::function<bool()> printScreenOpen;

signals:
    void ethNotifyEvent(QString dev, dev_action_t status);
    void usbDiskMountError();

private:
    friend void *hotPlugMonitor(void *);
    friend void *StartSearchUdisk(void *);
    void doNotify(QList<CallBackInfo> &list, std::mutex &mutex);
    void monitorLoop(int socketFd);

    pthread_t m_monitorThread{};
    bool m_monitorRunning = false;
    // The start-up scan is joined too: it must not outlive the object, nor
    // run once the program is tearing Qt down.
    pthread_t m_scanThread{};
    bool m_scanRunning = false;
    int m_wakeFd = -1;
    std::atomic<bool> m_pendingEvent{false};
    QList<CallBackInfo> m_USBUPNoticeList;
    QList<CallBackInfo> m_USBDownNoticeList;
    std::mutex m_USBUPNoticeMutex;
    std::mutex m_USBDownNoticeMutex;
};

void *hotPlugMonitor(void *hotPlug);
void *StartSearchUdisk(void *hotPlug);

// Mounting and unmounting "/media", and the listing of present disks.
class UsbMounter {
public:
    virtual ~UsbMounter() = default;
    // 0 on success, -1 with errno set.
    virtual int mountVfat(const std::string &device, const std::string &mountPoint) = 0;
    virtual int unmount(const std::string &mountPoint) = 0;
    // The partition listing of the disks present now, as "fdisk -l" prints it.
    virtual std::string listDisks() = 0;
    // True when something is mounted on the mount point.
    virtual bool isMounted(const std::string &mountPoint) = 0;
};
