/*
 * Shows one row per cloud and opens the settings screen behind the pressed row. Each row first
 * checks whether its screen is already open and then does nothing more. The Polar and
 * MyMiniFactory screens are created here and registered in their own static pointers, while the
 * PlimmCloud screen is reached through the functions in plimmScreen(), which have to be installed
 * before its row can open anything.
 */
#include "UI/cloud/cloudselect.h"

#include "Dialog/pageopener.h"
#include "UI/cloud/polarconfig.h"
#include "UI/myminifactory/myminifactoryconfig.h"
#include "resources/resources.h"
#include "ui_cloudselect.h"

#include <QtCore/QDebug>

namespace {
constexpr const char *kSource = "UI/cloudselect";

// The file name is kept as a property beside the icon, so the picture now shown can be read back
// from the button.
void showPicture(QToolButton *button, const QString &file)
{
    button->setIcon(QIcon(ICON_PATH + file));
    button->setProperty("iconFile", file);
}
}  // namespace

CloudSelect *CloudSelect::instCloudSelect = nullptr;

// The static object is made on the first call, so the functions can be installed before any
// selection screen exists.
CloudSelect::PlimmScreen &CloudSelect::plimmScreen()
{
    static PlimmScreen screen;
    return screen;
}

CloudSelect::CloudSelect(QWidget *parent) : QDialog(parent), ui(new Ui::CloudSelect)
{
    qCritical() << kSource << "CloudSelect";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    showPicture(ui->plimmShowImg, QStringLiteral("plimmcloud.png"));
    showPicture(ui->polarShowImg, QStringLiteral("polarcloud.png"));
    showPicture(ui->myMiniFactoryShowImg, QStringLiteral("myminifactory.png"));
}

CloudSelect::~CloudSelect()
{
    qCritical() << kSource << "~CloudSelect";
    // Another selection that has since been registered keeps its pointer.
    if (instCloudSelect == this)
        instCloudSelect = nullptr;
    delete ui;
}

void CloudSelect::openSelect()
{
    if (instCloudSelect != nullptr)
        return;
    instCloudSelect = new CloudSelect(nullptr);
    instCloudSelect->show();
}

void CloudSelect::retranslate()
{
    ui->retranslateUi(this);
}

void CloudSelect::on_plimmCloud_pressed()
{
    qCritical() << kSource << "on_plimmCloud_pressed";
    showPicture(ui->plimmShowImg, QStringLiteral("plimmcloud_c.png"));
    const PlimmScreen &screen = plimmScreen();
    // An unset isOpen counts as not open, and the press goes on to openOrExplain().
    if (screen.isOpen && screen.isOpen())
        return;  // the pressed picture stays while the screen is open
    openOrExplain(screen.open);
    showPicture(ui->plimmShowImg, QStringLiteral("plimmcloud.png"));
}

void CloudSelect::on_polarCloud_pressed()
{
    qCritical() << kSource << "on_polarCloud_pressed";
    showPicture(ui->polarShowImg, QStringLiteral("polarcloud_c.png"));
    if (PolarConfig::instPolarConfig != nullptr)
        return;
    // The pointer is set before show(), so a second press finds the screen registered.
    PolarConfig::instPolarConfig = new PolarConfig(nullptr);
    PolarConfig::instPolarConfig->show();
    showPicture(ui->polarShowImg, QStringLiteral("polarcloud.png"));
}

void CloudSelect::on_myMiniFactoryCloud_pressed()
{
    if (MyminiFactoryConfig::instMyminiFactoryConfig != nullptr)
        return;
    MyminiFactoryConfig::instMyminiFactoryConfig = new MyminiFactoryConfig(nullptr);
    MyminiFactoryConfig::instMyminiFactoryConfig->show();
}

void CloudSelect::on_back_clicked()
{
    close();
}
