/*
 * Hands out one shared InfoHost, built on first use and never to be deleted.
 */
#include "UI/info/infohost.h"

InfoHost *InfoHost::instance()
{
    static InfoHost host;
    return &host;
}
