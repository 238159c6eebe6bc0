// A notice dialog's own fit and wrap of outside text, beside a plain elide of
// the same text measured in the same run: a 255-byte file name without a
// blank, a 1,000-letter Thai text and a long Arabic one. Fit is the label's
// fitting to its box (every font size tried), first paint the label's first
// drawing after it (which wraps it at the size found), repaint one more. Each
// text is also measured at twice its length: the cost should grow with the
// text's length, not with its square.
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "Dialog/onebuttondialog.h"
#include "Files/settingsfile.h"
#include "platform/systempaths.h"
#include "resources/resources.h"

namespace {

// The best of a few runs of work, in milliseconds, so a busy machine disturbs
// the figure and its baseline alike.
double bestMs(const std::function<void()> &work, int runs)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

struct Figures {
    double fit = 0, paint = 0, repaint = 0, elide = 0;
};

Figures measure(const QString &text, int runs)
{
    Figures f;
    OneButtonDialog dialog{QString(), QString(), QString()};
    QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    dialog.show();
    QApplication::processEvents();
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    f.fit = f.paint = 1e30;
    for (int i = 0; i < runs; ++i) {
        // A different text first, and a new last letter each run, so that
        // every run fits and draws its text afresh.
        dialog.setLabelText(QStringLiteral("ok"));
        label->render(&image);
        const QString variant = text.left(text.size() - 1) + QChar(u'a' + i % 26);
        QElapsedTimer timer;
        timer.start();
        dialog.setLabelText(variant);
        f.fit = std::min(f.fit, timer.nsecsElapsed() / 1e6);
        // What the user waits for next: the label drawn once with its new text.
        timer.start();
        label->render(&image);
        f.paint = std::min(f.paint, timer.nsecsElapsed() / 1e6);
    }
    f.repaint = bestMs([&] { label->render(&image); }, runs);
    const QFontMetrics form(label->font());
    f.elide = bestMs([&] { (void)form.elidedText(text, Qt::ElideMiddle, label->width()); }, runs);
    return f;
}

QString toLength(const QString &unit, int length)
{
    QString text;
    while (text.size() < length)
        text += unit;
    return text.left(length);
}

}  // namespace

int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    ::setenv("TESSARO_ROOT", root.path().toLocal8Bit().constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QDir().mkpath(root.path() + QLatin1String(tessaro::devicePath(tessaro::SystemPath::AppTopDir)));
    TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
    QApplication app(argc, argv);
    installPanelFont(root.path());
    if (loadPanelFont().isEmpty())
        std::fprintf(stderr, "bench_dialog_wrap: the panel's font is missing; figures are for the default font\n");

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString latin = QStringLiteral("PlanetaryGearboxHousingRevision");
    const QString thai = QStringLiteral(
        "กรุงเทพมหานครอมรรัตนโกสินทร์มหินทรายุธยามหาดิลกภพนพรัตนราชธานีบูรีรมย์อุดมราชนิเวศน์มหาสถาน");
    const QString arabic = QStringLiteral("تعذر نسخ الملف إلى وحدة التخزين الداخلية لأن اسمه طويل جدا ");
    struct Case {
        const char *what;
        const char *language;
        QString unit;
        int length;  // UTF-16 units
    } cases[] = {
        {"255-byte Latin name without a blank", "english", latin, 255},
        {"1,000-letter Thai text", "thai", thai, 1000},
        {"1,000-letter Arabic text", "arabic", arabic, 1000},
    };
    std::printf("Notice dialog fit and paint of outside text, beside a plain elide (best of %d, ms)\n", runs);
    for (const Case &c : cases) {
        applyLanguageFont(QLatin1String(c.language));
        const QString text = toLength(c.unit, c.length);
        const Figures once = measure(text, runs);
        const Figures twice = measure(toLength(c.unit, 2 * c.length), runs);
        std::printf("  %s\n", c.what);
        std::printf("    fit %8.2f  first paint %7.2f  repaint %6.2f  elide %6.3f\n", once.fit, once.paint, once.repaint,
                    once.elide);
        std::printf("    ratio to the elide: fit %6.1f  first paint %6.1f  repaint %5.1f (target <= 100)\n",
                    once.fit / once.elide, once.paint / once.elide, once.repaint / once.elide);
        std::printf("    at twice the length: fit x%.2f  first paint x%.2f  elide x%.2f (target <= 2.5)\n",
                    twice.fit / once.fit, twice.paint / once.paint, twice.elide / once.elide);
    }
    applyLanguageFont(QStringLiteral("english"));
    return 0;
}
