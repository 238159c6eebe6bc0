/*
 * Holds the table from path names to the printer's fixed paths, and puts the root prefix in front
 * on request. The table's strings are literals, so their pointers stay valid for the whole run.
 */
#include "platform/systempaths.h"

#include "platform/rootpath.h"

namespace tessaro {

const char *devicePath(SystemPath path)
{
    // There is no default case, so a compiler can warn when a new enumerator has no path here.
    switch (path) {
    case SystemPath::SerialPort: return "/dev/ttyS1";
    case SystemPath::GpioClassDir: return "/sys/class/gpio";
    case SystemPath::GpioBoardDir: return "/sys/devices/10000000.palmbus/10000600.gpio/gpio";
    case SystemPath::BuzzerPwmChip: return "/sys/devices/10000000.palmbus/10005000.pwm/pwm/pwmchip0";
    case SystemPath::PwmClassDir: return "/sys/class/pwm";
    case SystemPath::AppTopDir: return "/opt/quibb_vesk";
    // Nested folders are spelled in full: moving AppTopDir means changing this line too, and
    // likewise InternalStorage with the two snapshot paths.
    case SystemPath::LogDir: return "/opt/quibb_vesk/exe";
    case SystemPath::InternalStorage: return "/data";
    case SystemPath::UsbMountPoint: return "/media";
    case SystemPath::SnapshotDir: return "/data/picture";
    case SystemPath::SnapshotFile: return "/data/picture/camera.jpg";
    case SystemPath::VideoDevice: return "/dev/video0";
    case SystemPath::ScannerDevice: return "/dev/input/event1";
    case SystemPath::MacFile: return "/etc/MAC";
    case SystemPath::NetworkInitScript: return "/etc/init.d/network";
    case SystemPath::WifiTool: return "/sbin/wifi";
    case SystemPath::SwitchTool: return "/sbin/swconfig";
    // The one entry that ends in a slash; a name is appended to it directly.
    case SystemPath::ControlPackageDir: return "/opt/PROGRAM/control/";
    case SystemPath::ToolkitPluginDir: return "/opt/qt-4.8.6/plugins";
    case SystemPath::ScrewFlagFile: return "/opt/screwflag";
    case SystemPath::PanelFont: return "/opt/qt4.8.6-mipsel-openwrt/lib/fonts/code2000.ttf";
    case SystemPath::FlashMarkerDir: return "/root";
    case SystemPath::KeyScript: return "/usr/bin/create-rsa.sh";
    }
    // Reached only by a value outside the enumeration.
    return "/";
}

std::string systemPath(SystemPath path)
{
    return rootPath(devicePath(path));
}

}  // namespace tessaro
