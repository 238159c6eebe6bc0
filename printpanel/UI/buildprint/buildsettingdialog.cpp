// The in-print menu.
#include "UI/buildprint/buildsettingdialog.h"

#include "Dialog/boardnotice.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "Files/ledstatussavefile.h"
#include "UI/buildprint/printdetail.h"
#include "UI/buildprint/printjobhost.h"
#include "resources/resources.h"
#include "serial/printjob.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"

#include <QtCore/QDebug>
#include <QtWidgets/QToolButton>

namespace {
constexpr const char *kSource = "Dialog/buildsettingdialog";
// The light, filament and cancel handlers pass this same tag to acceptGuardedPress and do nothing
// when it refuses the press. The details handler goes without it and relies on the page's instance
// pointer.
const char kGuardTag[] = "TOOLBUTTON_R25_STYLE";

// The path fills %1 in both image rules, so ICON_PATH must already end in its separator. All three
// values go into one arg call, which replaces them in a single pass: a percent sign inside a file
// name is not taken for another placeholder.
QString entryStyle(const QString &normal, const QString &pressed)
{
    return QStringLiteral("QToolButton{background-color: white; background-image: url(%1%2); background-repeat: no-repeat; "
                          "background-position: center; font: 14px; "
                          "color: rgb(57, 147, 250); border-radius: 5px; border: none;}"
                          "QToolButton:pressed{background-image: url(%1%3);}")
        .arg(ICON_PATH, normal, pressed);
}
}  // namespace

BuildSettingDialog *BuildSettingDialog::instbuildSettingDialog = nullptr;

// Builds the menu by hand at fixed positions: three entries of 60 pixels each fill the box of 180,
// at 0, 60 and 120. The job connection has this dialog as its context, so it ends when the dialog
// is destroyed and the lambda cannot run on a deleted menu.
BuildSettingDialog::BuildSettingDialog(bool paused, bool isGxFile, int filamentLength, QWidget *parent)
    : QDialog(parent), paused(paused), isGxFile(isGxFile), filamentLength(filamentLength), ui(new Widgets)
{
    qCritical() << kSource << "BuildSettingDialog";
    // The change entry follows the job: a pause or resume while the menu is open counts.
    if (PrintJob *job = PrintJob::current())
        connect(job, &PrintJob::stateChanged, this,
                [this](PrintJob::State s) { this->paused = PrintJob::printStatusOf(s) == PrintJob::PausedStatus; });
    setObjectName(QStringLiteral("BuildSettingDialog"));
    resize(240, 320);
    setWindowTitle(QStringLiteral("Dialog"));
    setStyleSheet(QString());

    // The backdrop is itself a button covering the full 240 by 320, which is how a touch beside
    // the box reaches on_cancel_pressed. Its black has an alpha of 76 out of 255, about 30 per
    // cent.
    ui->cancel = new QToolButton(this);
    ui->cancel->setObjectName(QStringLiteral("cancel"));
    ui->cancel->setGeometry(0, 0, 240, 320);
    ui->cancel->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0,76);\nborder:0px;"));

    ui->widget = new QWidget(this);
    ui->widget->setObjectName(QStringLiteral("widget"));
    ui->widget->setGeometry(51, 70, 140, 180);
    ui->widget->setStyleSheet(QStringLiteral("#widget{background-color: white; border-radius: 5px;}"));
    ui->widget->setAttribute(Qt::WA_StyledBackground);

    ui->filament = new QToolButton(ui->widget);
    ui->filament->setObjectName(QStringLiteral("filament"));
    ui->filament->setGeometry(0, 0, 140, 60);
    ui->filament->setStyleSheet(entryStyle(QStringLiteral("morefilament.png"), QStringLiteral("morefilament_n.png")));

    ui->lightStatus = new QToolButton(ui->widget);
    ui->lightStatus->setObjectName(QStringLiteral("lightStatus"));
    ui->lightStatus->setGeometry(0, 60, 140, 60);
    ui->lightStatus->setIconSize(QSize(140, 60));
    ui->lightStatus->setStyleSheet(QStringLiteral("QToolButton{background-color: white; border: 1px solid #f0f0f7; border-radius: 0px;}"));

    ui->printDetail = new QToolButton(ui->widget);
    ui->printDetail->setObjectName(QStringLiteral("printDetail"));
    ui->printDetail->setGeometry(0, 120, 140, 60);
    ui->printDetail->setStyleSheet(entryStyle(QStringLiteral("moredetails.png"), QStringLiteral("moredetails_n.png")));

    // The box above the backdrop, so a touch outside the box lands on the backdrop.
    ui->cancel->raise();
    ui->widget->raise();
    // Binds each on_name_pressed slot to the child with that object name. The buttons must exist
    // and be named by now; a renamed button or slot still compiles but no longer reacts.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // close() also deletes the dialog, so it must be created with new, and the handlers call
    // close() as their last step.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without this the half-transparent backdrop would not let the screen underneath show through.
    setAttribute(Qt::WA_TranslucentBackground);

    serial = ExecuteGetSerialObject()->serial();
    // The flag is inverted: 0 means lit and 1 means off. Any saved text other than "ON" counts as
    // off.
    lightOff = FILESNAMESPACE::LedStatusSaveFile()->getLedStatus() == QLatin1String("ON") ? 0 : 1;
    showLight();
    // Sends the saved setting to the board on each opening, so that the lamp agrees with the icon
    // just drawn. No reply handler is passed here, unlike after a press.
    BoardLink::instance()->check(lightOff == 0 ? QStringLiteral("M145") : QStringLiteral("M144"));
}

BuildSettingDialog::~BuildSettingDialog()
{
    qCritical() << kSource << "~BuildSettingDialog";
    // Clears the pointer only if it still names this menu, so deleting an older one leaves a newer
    // one's pointer alone.
    if (instbuildSettingDialog == this)
        instbuildSettingDialog = nullptr;
    // Frees just the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

// Draws from lightOff alone, so callers set the flag first.
void BuildSettingDialog::showLight()
{
    ui->lightStatus->setIcon(QIcon(ICON_PATH + (lightOff == 0 ? QStringLiteral("morelighton.png")
                                                               : QStringLiteral("morelightoff.png"))));
}

// Flips the flag, then brings icon, saved setting and board in line with it. From a saved "ON" the
// flag goes from 0 to 1, the off icon appears, "OFF" is stored and M144 is sent.
void BuildSettingDialog::on_lightStatus_pressed()
{
    qCritical() << kSource << "on_lightStatus_pressed";
    if (!acceptGuardedPress(nullptr, QLatin1String(kGuardTag)))
        return;
    lightOff = lightOff == 1 ? 0 : 1;
    showLight();
    FILESNAMESPACE::LedStatusSaveFile()->setLedStatusSave(lightOff == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // A switch the printer did not take is told; the setting stays as chosen.
    BoardLink::instance()->check(lightOff == 0 ? QStringLiteral("M145") : QStringLiteral("M144"), this,
                                 tellWhenFailed());
}

void BuildSettingDialog::on_printDetail_pressed()
{
    qCritical() << kSource << "on_printDetail_pressed";
    // With a details page already open the press is dropped and this menu stays.
    if (PrintDetail::instPrintDetail != nullptr)
        return;
    // The page gets no parent: as a child of this menu it would be deleted with it after the
    // close() below.
    PrintDetail::instPrintDetail = new PrintDetail(isGxFile, filamentLength, nullptr);
    PrintDetail::instPrintDetail->show();
    close();
}

void BuildSettingDialog::on_filament_pressed()
{
    qCritical() << kSource << "on_filament_pressed";
    if (!acceptGuardedPress(nullptr, QLatin1String(kGuardTag)))
        return;
    const PrintJobPages &pages = PrintJobPages::instance();
    // A paused job goes straight to the filament change, a running one is first offered the pause
    // prompt. In both branches the opener must be installed, while a missing "is it open" probe
    // counts as not open. When nothing can be opened, the menu stays.
    if (paused) {
        if (!pages.openChangeFilament || (pages.changeFilamentOpen && pages.changeFilamentOpen()))
            return;
        pages.openChangeFilament();
    } else {
        if (!pages.openPausePrompt || (pages.pausePromptOpen && pages.pausePromptOpen()))
            return;
        pages.openPausePrompt();
    }
    close();
}

void BuildSettingDialog::on_cancel_pressed()
{
    qCritical() << kSource << "on_cancel_pressed";
    if (!acceptGuardedPress(nullptr, QLatin1String(kGuardTag)))
        return;
    close();
}
