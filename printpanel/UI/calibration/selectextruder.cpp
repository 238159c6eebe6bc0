// The nozzle type page.
#include "UI/calibration/selectextruder.h"

#include "Files/selectExtruderFile.h"
#include "resources/resources.h"
#include "ui_selectextruder.h"

#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "UI/selectextruder";
}

SelectExtruder *SelectExtruder::instSelectExtruder = nullptr;

SelectExtruder::SelectExtruder(QWidget *parent) : QDialog(parent), ui(new Ui::SelectExtruder)
{
    qCritical() << kSource << "SelectExtruder" << __LINE__;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    // Leaving always goes through Completed.
    ui->back->hide();
    move(0, 30);
    // The constructor sets this as well as the opener, so the pointer is right however the page
    // was created.
    instSelectExtruder = this;
    initView();
}

SelectExtruder::~SelectExtruder()
{
    qDebug() << kSource << "~SelectExtruder" << __LINE__;
    if (instSelectExtruder == this)
        instSelectExtruder = nullptr;
    delete ui;
}

// Both marks are hidden first, then the one matching the stored text is shown. Any other stored
// text, an empty one included, leaves both hidden, so the page opens with no choice marked.
void SelectExtruder::initView()
{
    ui->checkBoxNozzle1->hide();
    ui->checkBoxNozzle2->hide();
    const QString stored = FILESNAMESPACE::SelectExtruderFile()->getSelectExtruderFile();
    if (stored == QLatin1String(kNozzle240))
        ui->checkBoxNozzle1->show();
    else if (stored == QLatin1String(kNozzle265))
        ui->checkBoxNozzle2->show();
}

// Shows one mark and hides the other, so at most one is visible, then stores the text that
// initView compares against. Both sides must use the same constant or the choice would not be
// recognised when the page next opens.
void SelectExtruder::on_showNozzle1_pressed()
{
    ui->checkBoxNozzle1->show();
    ui->checkBoxNozzle2->hide();
    FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile(QString::fromLatin1(kNozzle240));
}

void SelectExtruder::on_showNozzle2_pressed()
{
    ui->checkBoxNozzle2->show();
    ui->checkBoxNozzle1->hide();
    FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile(QString::fromLatin1(kNozzle265));
}

// Nothing is stored here; leaving without pressing a picture keeps the earlier choice.
void SelectExtruder::on_complete_pressed()
{
    qDebug() << kSource << "on_complete_pressed" << __LINE__;
    close();
}

void SelectExtruder::on_back_pressed()
{
    qDebug() << kSource << "on_back_pressed" << __LINE__;
    close();
}
