#pragma once
// The kernel's side of the sysfs GPIO "export" and "unexport" files, for a
// test root laid out as SysfsGpio does: a number written to export makes the
// line's files and its class entry (a link to them, as on the device); one
// written to unexport removes them. Lines keep their last level when released.
#include <functional>
#include <map>
#include <string>

#include "simcore/sysfs_gpio.h"

namespace simcore {

class GpioKernel {
public:
    explicit GpioKernel(const std::string &root);

    // The level a line has while nobody drives it (before its first export).
    void setIdleLevel(unsigned line, int level);
    // Handles numbers written to export and unexport since the last call.
    void poll();
    bool exported(unsigned line) const;
    // The value file of an exported line, else the line's last level.
    int level(unsigned line);
    // The level of a line whose value file is not a plain file (a pipe its
    // owner reads): the kernel cannot read it and takes the owner's word.
    void setLevel(unsigned line, int level) { m_levels[line] = level; }

    SysfsGpio &files() { return m_gpio; }
    // Called on an export once the line's files exist, before its class entry
    // appears (which is what a writer waits for).
    void setLineMadeHook(std::function<void(unsigned line)> hook) { m_lineMade = std::move(hook); }

private:
    void handle(const std::string &path, bool exporting);
    void exportLine(unsigned line);
    void unexportLine(unsigned line);
    std::string classEntry(unsigned line) const;

    SysfsGpio m_gpio;
    std::map<unsigned, int> m_levels;
    std::function<void(unsigned)> m_lineMade;
};

}  // namespace simcore
