/*
 * Creates the shared FilamentHost on the first call and returns its address.
 */
#include "UI/filament/filamenthost.h"

FilamentHost *FilamentHost::instance()
{
    static FilamentHost host;
    return &host;
}
