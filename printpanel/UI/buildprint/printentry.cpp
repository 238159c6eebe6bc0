// The storage screens' print requests open the printing page.
#include "UI/buildprint/printentry.h"

#include "UI/buildprint/buildprint.h"
#include "UI/printing/printinghost.h"

#include <QtCore/QDebug>

void wireStoragePrintRequests()
{
    PrintingHost *host = PrintingHost::instance();
    // Lets the storage screens ask at any time whether a printing page exists.
    host->printing = [] { return BuildPrint::instBuildPrint != nullptr; };
    QObject::connect(host, &PrintingHost::printRequested, host, [](const QString &path) {
        // Checked again for each request: opening a second page would disturb the running job, so
        // the request is logged and dropped.
        if (BuildPrint::instBuildPrint != nullptr) {
            qCritical() << "UI/build" << "wireStoragePrintRequests" << "a job runs already:" << path;
            return;
        }
        BuildPrint::open(path);
    }, Qt::UniqueConnection);
}
