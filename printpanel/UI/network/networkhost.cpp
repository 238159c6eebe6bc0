/*
 * Holds the one NetworkHost, created on the first instance() call.
 */
#include "UI/network/networkhost.h"

NetworkHost &NetworkHost::instance()
{
    static NetworkHost host;
    return host;
}
