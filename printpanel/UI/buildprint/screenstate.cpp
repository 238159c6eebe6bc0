/*
 * Guards one shared record with a non-recursive mutex; a publish callback runs while it is held
 * and must not call back in here.
 */
#include "UI/buildprint/screenstate.h"

#include <mutex>

namespace {
std::mutex g_mutex;
ScreenState g_state;
}  // namespace

namespace screenstate {

ScreenState current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_state;
}

void publish(const std::function<void(ScreenState &)> &change)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    change(g_state);
}

}  // namespace screenstate
