/*
 * Fills three hooks of the shared MenuHost, so that code using it can open these pages without
 * including their headers.
 */
#include "UI/main/calibrationwiring.h"

#include "UI/calibration/autocalibration.h"
#include "UI/calibration/manual.h"
#include "UI/calibration/nozzletempcheck.h"
#include "UI/menus/menuhost.h"

void wireCalibrationPages()
{
    MenuHost *host = MenuHost::instance();
    host->openNozzle = [] { NozzleTempCheck::openPage(); };
    host->openManual = [] { Manual::openPage(); };
    host->openCalibration = [] { AutoCalibration::openPage(); };
}
