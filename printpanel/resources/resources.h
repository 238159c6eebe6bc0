#pragma once
// The built-in pictures, the translation catalogues and the panel's font.
#include <QtCore/QString>

class QWidget;

// Pictures are named ICON_PATH + file name (":/Resource/icon/G_File.png").
static const QString ICON_PATH = QStringLiteral(":/Resource/icon/");
// Catalogues are TRANSLATION_PATH + "firmware_" + language key (+ ".qm").
static const QString TRANSLATION_PATH = QStringLiteral(":/Resource/translations/");

// Paints the page picture bg.png as the window background (all colour groups).
void setWindowBackground(QWidget *widget);

// Where start-up loads the panel's font from (through tessaro::rootPath).
extern const char *const kPanelFontPath;
// The Debian font that covers every script of the fifteen languages.
extern const char kPanelFontSource[];

// Links the Debian font at kPanelFontPath under the given root folder (for tests,
// screenshots and the demo root). False when the source font is missing.
bool installPanelFont(const QString &root);

// Loads the font at kPanelFontPath (under TESSARO_ROOT) into the font database
// and makes it the application font. Returns its family, or empty on failure.
QString loadPanelFont();
