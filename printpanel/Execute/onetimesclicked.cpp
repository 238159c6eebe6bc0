// The button guard shared by every screen (GUI thread only).
#include "Execute/onetimesclicked.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

namespace {

const char kIconPath[] = ":/Resource/icon/";

// The three home-screen buttons show a pressed look while the guard is armed.
struct PressedLook {
    const char *tag;
    const char *pressedIcon;
    const char *normalIcon;
};

const PressedLook kLooks[] = {
    {"MAINWINDOW_SHOWBUILD", "Build_c.png", "Build.png"},
    {"MAINWINDOW_SHOWTOOL", "Tools_c.png", "Tools.png"},
    {"MAINWINDOW_SHOWFILAMENT", "Filament_c.png", "Filament.png"},
};

const QSize kLookIconSize(126, 97);
const char kPressedCaption[] = "#3993fa";
const char kNormalCaption[] = "#666666";

const PressedLook *findLook(const QString &tag)
{
    for (const PressedLook &look : kLooks) {
        if (tag == QLatin1String(look.tag))
            return &look;
    }
    return nullptr;
}

QString lookStyle(const char *captionColour)
{
    return QStringLiteral("QToolButton{background-color:rgb(255,255,255);font:16px;"
                          "border-top:0px;border-left:0px;border-right:0px;"
                          "border-bottom:1px solid #f0f0f7;border-radius:0px;"
                          "padding-left:0px;color:%1;}")
        .arg(QLatin1String(captionColour));
}

void applyLook(QToolButton *button, const char *iconFile, const char *captionColour)
{
    QIcon icon;
    icon.addFile(QLatin1String(kIconPath) + QLatin1String(iconFile), QSize(), QIcon::Normal,
                 QIcon::Off);
    button->setIcon(icon);
    button->setIconSize(kLookIconSize);
    button->setStyleSheet(lookStyle(captionColour));
}

}  // namespace

bool COneTimesClicked::hasClicked = false;

namespace {
// The process-wide guard. It is a parentless widget, so whoever deletes the
// top-level widgets at shutdown may delete it first: its destructor forgets
// it, and the post-routine deletes only what is left.
COneTimesClicked *g_guard = nullptr;
}  // namespace

COneTimesClicked::COneTimesClicked()
{
    qCritical() << "Execute/onetimesclicked" << "COneTimesClicked";
    clickedButton = nullptr;
    hasClicked = false;
}

COneTimesClicked::~COneTimesClicked()
{
    qCritical() << "Execute/onetimesclicked" << "~COneTimesClicked";
    if (g_guard == this)
        g_guard = nullptr;
}

void COneTimesClicked::setOneTimesClicked(QToolButton *button, QString tag)
{
    hasClicked = true;
    if (button) {
        clickedButton = button;
        clickedTag = tag;
        if (const PressedLook *look = findLook(tag))
            applyLook(button, look->pressedIcon, kPressedCaption);
    }
    // Paint the pressed look before the handler starts its (possibly long) work.
    QCoreApplication::processEvents();
    QTimer::singleShot(kGuardWindowMs, this, &COneTimesClicked::slot_oneTimesClicked);
}

void COneTimesClicked::slot_oneTimesClicked()
{
    if (clickedButton) {
        if (const PressedLook *look = findLook(clickedTag))
            applyLook(clickedButton, look->normalIcon, kNormalCaption);
    }
    clickedButton = nullptr;
    hasClicked = false;
}

namespace {
// A widget must not outlive the application object, so the guard goes with it.
void destroyGuard()
{
    delete g_guard;
    g_guard = nullptr;
}
}  // namespace

COneTimesClicked *OneTimesClicked()
{
    if (!g_guard) {
        g_guard = new COneTimesClicked;
        qAddPostRoutine(destroyGuard);
    }
    return g_guard;
}

bool acceptGuardedPress(QToolButton *button, const QString &tag)
{
    COneTimesClicked *guard = OneTimesClicked();
    if (guard->isHasClicked())
        return false;
    guard->setOneTimesClicked(button, tag);
    QCoreApplication::processEvents();
    return true;
}
