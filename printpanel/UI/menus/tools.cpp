// The tools menu.
#include "UI/menus/tools.h"

#include "UI/info/about.h"
#include "UI/menus/menuhost.h"
#include "UI/menus/setting.h"
#include "resources/resources.h"
#include "ui_tools.h"

#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "UI/Tools";
}

Tools *Tools::instTools = nullptr;

// Does not set instTools; openMenu does that after construction. The button texts come from
// setupUi until initView is called for another language.
Tools::Tools(QWidget *parent) : QDialog(parent), ui(new Ui::Tools)
{
    qCritical() << kSource << "Tools";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
}

Tools::~Tools()
{
    qCritical() << kSource << "~Tools";
    // The pointer is cleared only if it is this menu's, which lets openMenu create the next one.
    if (instTools == this)
        instTools = nullptr;
    delete ui;
}

void Tools::openMenu()
{
    // A second press while the menu is open does nothing. The menu deletes itself on close, so no
    // one else has to free it.
    if (instTools != nullptr)
        return;
    instTools = new Tools();
    instTools->show();
}

void Tools::initView()
{
    qCritical() << kSource << "initView";
    ui->showCommunication->setText(tr("Network"));
    ui->showPreHeat->setText(tr("Preheat"));
    ui->showSetting->setText(tr("Setting"));
    ui->showAbout->setText(tr("About"));
}

void Tools::on_showCommunication_pressed() { openOrExplain(MenuHost::instance()->openCommunication); }

void Tools::on_showPreHeat_pressed() { openOrExplain(MenuHost::instance()->openPreheat); }

void Tools::on_showSetting_pressed()
{
    // The settings menu is a separate window without a parent, so it stays open when this menu
    // closes.
    if (Setting::instSetting != nullptr)
        return;
    Setting::instSetting = new Setting();
    Setting::instSetting->show();
}

void Tools::on_showAbout_pressed()
{
    if (About::instAbout != nullptr)
        return;
    About::instAbout = new About();
    About::instAbout->show();
}

void Tools::on_back_pressed() { close(); }
