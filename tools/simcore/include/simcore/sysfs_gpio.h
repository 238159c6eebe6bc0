#pragma once
// The device's sysfs GPIO interface laid out as plain files under a root, as
// the product forms its paths:
//   <root>/sys/class/gpio/{export,unexport}, <root>/sys/class/gpio/gpioN/
//   <root>/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpioN/{direction,edge,value}
#include <string>

namespace simcore {

class SysfsGpio {
public:
    explicit SysfsGpio(const std::string &root);

    // Creates (or resets) a line as exported, with direction and value.
    void createLine(unsigned line, const std::string &direction, int value);
    // Writes the value file ("0" or "1"), replacing its content in place so
    // descriptors the product keeps open read the new level after a rewind.
    void setValue(unsigned line, int value);
    // Reads the value file: 0, 1, or -1 when missing.
    int value(unsigned line) const;
    std::string attribute(unsigned line, const std::string &name) const;

    std::string classDir() const;
    std::string boardDir() const;
    std::string linePath(unsigned line, const std::string &name) const;

private:
    std::string m_root;
};

}  // namespace simcore
