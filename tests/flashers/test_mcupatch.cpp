#include "flasher_fixture.h"
