// The filament menu.
#include "UI/filament/filament.h"

#include "UI/filament/filamenthost.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/unloadfilament.h"
#include "resources/resources.h"
#include "ui_filament.h"

#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "UI/filament";
}  // namespace

Filament *Filament::instFilament = nullptr;

Filament::Filament(QWidget *parent) : QDialog(parent), ui(new Ui::Filament)
{
    qCritical() << kSource << "Filament";
    ui->setupUi(this);
    // Closing deletes the menu, so the destructor can clear instFilament and a later opening
    // starts with a new object.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
}

Filament::~Filament()
{
    qCritical() << kSource << "~Filament";
    // Only the registered menu clears the pointer; deleting another instance leaves it alone.
    if (instFilament == this)
        instFilament = nullptr;
    delete ui;
}

void Filament::on_load_pressed()
{
    qCritical() << kSource << "on_load_pressed";
    // The page's static pointer is passed by reference: openPageOnce() fills it before showing the
    // page, and a second press finds it set and opens nothing. The menu itself stays open
    // underneath.
    openPageOnce(LoadFilament::instLoadFilament);
}

void Filament::on_unload_pressed()
{
    qCritical() << kSource << "on_unload_pressed";
    openPageOnce(UnloadFilament::instUnloadFilament);
}

void Filament::on_manual_pressed()
{
    qCritical() << kSource << "on_manual_pressed";
    openPageOnce(ManualLoadFilament::instManualLoadFilament);
}

void Filament::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    close();
}
