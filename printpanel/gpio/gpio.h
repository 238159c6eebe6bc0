#pragma once
// Free functions over the Linux sysfs GPIO interface of the touch-screen board.
// Results: 0, or a negated errno (-22 for an argument outside the accepted set,
// -17 when the line's sysfs file does not exist); gpio_open returns a descriptor.
#include <string>

int gpio_export(unsigned int gpio);
int gpio_unexport(unsigned int gpio);
int gpio_set_direction(unsigned int gpio, const std::string &direction);
int gpio_set_value(unsigned int gpio, unsigned int value);
int gpio_get_value(unsigned int gpio, unsigned int *value);
int gpio_set_edge(unsigned int gpio, const std::string &edge);
int gpio_open(unsigned int gpio, int flags);
int gpio_close(int fd);
int gpio_read(int fd, unsigned int *value);
int gpio_write(int fd, unsigned int value);

// Exports the line, makes it an output and drives it.
void gpio_out(unsigned int gpio, unsigned int value);
// gpio_out, then 100 ms for the camera's power to settle.
void gpio_control_usb_camera(unsigned int gpio, unsigned int value);
// True when the line can be read as an input and reads 0.
bool sLightCheck(unsigned int gpio);

// The lines the system drives.
constexpr unsigned int GPIO_USB_CAMERA = 14;   // 0 on, 1 off
constexpr unsigned int GPIO_BOARD_RESET = 19;  // active low
constexpr unsigned int GPIO_BUFFER_READY = 41; // 0 while the board takes commands
