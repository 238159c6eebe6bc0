/*
 * Hands out one shared LanHost, built on the first call.
 */
#include "wifiDevice/lanhost.h"

LanHost *LanHost::instance()
{
    static LanHost host;
    return &host;
}
