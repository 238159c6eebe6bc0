#pragma once
// A sysfs PWM channel laid out under a root, as the buzzer forms its paths:
//   <root><chip>/export, <root><chip>/pwmN/{enable,period,duty_cycle}
// The four files are FIFOs whose read ends this object keeps open, so every value
// the product writes is recorded in order, exactly as written.
#include <map>
#include <string>

namespace simcore {

class SysfsPwm {
public:
    static constexpr const char *kBoardChip = "/sys/devices/10000000.palmbus/10005000.pwm/pwm/pwmchip0";

    explicit SysfsPwm(const std::string &root, const std::string &chipDir = kBoardChip, unsigned channel = 0);
    ~SysfsPwm();
    SysfsPwm(const SysfsPwm &) = delete;
    SysfsPwm &operator=(const SysfsPwm &) = delete;

    // Everything written to "export", "enable", "period" or "duty_cycle" so far, concatenated.
    std::string written(const std::string &file);
    std::string channelDir() const { return m_channelDir; }

private:
    std::string m_chipDir;
    std::string m_channelDir;
    std::map<std::string, int> m_fds;
    std::map<std::string, std::string> m_seen;
};

}  // namespace simcore
