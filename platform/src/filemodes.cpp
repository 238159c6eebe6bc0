/*
 * Sets the file creation mask for the whole process, threads included.
 */
#include "platform/filemodes.h"

#include <sys/stat.h>

namespace tessaro {

void applyProcessUmask()
{
    ::umask(kProcessUmask);
}

}  // namespace tessaro
