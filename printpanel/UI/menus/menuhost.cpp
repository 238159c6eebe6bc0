/*
 * Hands out one shared MenuHost, created on the first call.
 */
#include "UI/menus/menuhost.h"


MenuHost *MenuHost::instance()
{
    static MenuHost host;
    return &host;
}

