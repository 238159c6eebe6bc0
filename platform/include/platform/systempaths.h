#pragma once
// The system's fixed paths, in one table. Each is the path on the printer;
// systemPath() gives it under the root prefix (TESSARO_ROOT), which is where
// the programs open it. Nothing else in the tree spells these paths.
#include <string>

namespace tessaro {

enum class SystemPath {
    SerialPort,          // the motion-control board's serial line
    GpioClassDir,        // sysfs GPIO: export, unexport and the class entries
    GpioBoardDir,        // the touch-screen board's GPIO lines
    BuzzerPwmChip,       // the buzzer's PWM ("pwm0")
    PwmClassDir,         // the other PWM chips
    AppTopDir,           // settings files (TOP_DIR)
    LogDir,              // the application's log
    InternalStorage,     // print files on the internal storage
    UsbMountPoint,       // where USB disks are mounted
    SnapshotDir,         // camera snapshots
    SnapshotFile,        // the snapshot the LAN and clouds send
    VideoDevice,         // the camera
    ScannerDevice,       // the bar-code scanner's input events
    MacFile,             // the printer's MAC address
    NetworkInitScript,   // the network service
    WifiTool,            // Wi-Fi control
    SwitchTool,          // Ethernet switch control
    ControlPackageDir,   // the motion board's firmware packages
    ToolkitPluginDir,    // the toolkit's plug-ins
    ScrewFlagFile,       // present on machines with a lead-screw Z axis
    PanelFont,           // the font start-up loads
    FlashMarkerDir,      // the flashers' success markers
    KeyScript,           // the system image's Polar Cloud key-pair script
};

// The path on the printer ("/dev/ttyS1").
const char *devicePath(SystemPath path);
// The same under the root prefix: "<root>/dev/ttyS1".
std::string systemPath(SystemPath path);

}  // namespace tessaro
