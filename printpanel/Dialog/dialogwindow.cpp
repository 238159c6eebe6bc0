#include "Dialog/dialogwindow.h"

#include <QtWidgets/QDialog>
#include <QtCore/QVariant>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>


namespace {
const int kScreenWidth = 240;
const int kScreenHeight = 320;
}  // namespace

void setupDialogWindow(QDialog *dialog, bool onTop)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Qt::WindowFlags flags = dialog->windowFlags() | Qt::FramelessWindowHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);
    dialog->resize(kScreenWidth, kScreenHeight);
    // A dialog's texts come from services, file names and networks as often as
    // from this program: none is read as markup.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

void fitLabelText(QLabel *label)
{
    const int kMinimumPx = 9;
    // Measured from the form's own style each time, so a shorter text grows back.
    const char *kBaseStyle = "fitBaseStyle";
    if (!label->property(kBaseStyle).isValid())
        label->setProperty(kBaseStyle, label->styleSheet());
    label->setStyleSheet(label->property(kBaseStyle).toString());
    label->ensurePolished();
    QFont font = label->font();
    int px = font.pixelSize();
    if (px <= 0)
        return;
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    auto fits = [&](int size) {
        font.setPixelSize(size);
        const QFontMetrics m(font);
        if (lines.size() * m.lineSpacing() > label->height())
            return false;
        for (const QString &line : lines)
            if (m.horizontalAdvance(line) > label->width())
                return false;
        return true;
    };
    const int wanted = px;
    while (px > kMinimumPx && !fits(px))
        --px;
    if (px != wanted)
        label->setStyleSheet(label->styleSheet() + QStringLiteral(" font-size: %1px;").arg(px));
}
