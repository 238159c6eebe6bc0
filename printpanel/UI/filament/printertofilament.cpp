// The pause page before a filament change.
#include "UI/filament/printertofilament.h"

#include "Execute/onetimesclicked.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/filamentsteps.h"
#include "UI/filament/unloadfilament.h"
#include "ui_printertofilament.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>

namespace {
constexpr const char *kSource = "UI/printertofilament";
}  // namespace

PrinterToFilament *PrinterToFilament::instPrinterToFilament = nullptr;

PrinterToFilament::PrinterToFilament(QWidget *parent) : QWidget(parent), ui(new Ui::PrinterToFilament)
{
    qCritical() << kSource << "PrinterToFilament";
    ui->setupUi(this);
    filamentsteps::setUpPage(this);
    instPrinterToFilament = this;
    ui->label->setText(tr("Please pause printing first."));

    const FilamentHost *host = FilamentHost::instance();
    attached = host->attachPrintJob && host->attachPrintJob(this);
    if (!attached)
        qWarning() << kSource << "PrinterToFilament" << "no running print to pause";
}

PrinterToFilament::~PrinterToFilament()
{
    qCritical() << kSource << "~PrinterToFilament";
    if (instPrinterToFilament == this)
        instPrinterToFilament = nullptr;
    delete ui;
}

void PrinterToFilament::on_ok_pressed()
{
    qCritical() << kSource << "on_ok_pressed";
    // A second press asks again; the print ignores a pause already under way.
    if (!attached) {
        // The print ended before the page was built: nothing to pause.
        close();
        return;
    }
    emit sendPrintPause();
}

void PrinterToFilament::filamentPageShow()
{
    qCritical() << kSource << "filamentPageShow";
    if (UnloadFilament::instUnloadFilament != nullptr)
        return;
    openPageOnce(UnloadFilament::instUnloadFilament);
    close();
}

void PrinterToFilament::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    QPointer<PrinterToFilament> alive(this);
    if (!acceptGuardedPress(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE")) || alive.isNull())
        return;
    // A pause asked for before stays asked for.
    close();
}
