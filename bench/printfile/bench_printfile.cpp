// Prints figures: the MD5-verified copy of a 200 MB file against "cp" then
// "md5sum" of source and copy, as a ratio (baseline time / our time, target
// at least 0.8); and the time until the internal-storage list shows its first
// page over a folder of 1,000 gx files with thumbnails.
#include <algorithm>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <cstdlib>

#include "UI/printing/showtfcard.h"
#include "fixtures.h"
#include "platform/process.h"
#include "printfile/filecopy.h"
#include "printfile/storage.h"

namespace {

constexpr qint64 kCopyBytes = 200LL * 1000 * 1000;
constexpr int kListFiles = 1000;

bool makeBigFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // i * 31 alone repeats every 256 bytes; adding i >> 9 shifts the pattern every 512 bytes, so
    // neighbouring stretches differ. Byte 0 is 0 and byte 512 is 1.
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 31 + (i >> 9));
    // The size is no multiple of the block: 190 full blocks, then qMin cuts the last write to
    // 770,560 bytes.
    for (qint64 done = 0; done < kCopyBytes; done += block.size())
        file.write(block.constData(), qMin<qint64>(block.size(), kCopyBytes - done));
    return true;
}

// Wall-clock seconds for one command, including starting the process. Its output is captured, so
// it does not mix with the figures.
double run(const std::vector<std::string> &argv)
{
    QElapsedTimer t;
    t.start();
    tessaro::ProcessOptions quiet;
    quiet.captureOutput = true;
    tessaro::runProcess(argv, 600000, quiet);
    return t.nsecsElapsed() / 1e9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    // Both variables are set before the application object exists, because Qt picks its platform
    // plugin while that is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    qputenv("TESSARO_ROOT", root.path().toLocal8Bit());
    QApplication app(argc, argv);
    QDir().mkpath(internalStorageDir());
    QDir().mkpath(usbStorageDir());

    const QString source = usbStorageDir() + "/big.gcode";
    const QString ours = internalStorageDir() + "/big.gcode";
    const QString theirs = internalStorageDir() + "/big-cp.gcode";
    if (!makeBigFile(source))
        return 1;
    // Alternating rounds; before each timed side the disk is synced, so
    // neither pays for the other's writes still on their way.
    const int rounds = 3;
    std::vector<double> baselines, mines, ratios;
    bool ok = true;
    QString error;
    for (int round = 0; round < rounds; ++round) {
        double baseline = 0, mine = 0;
        for (int k = 0; k < 2; ++k) {
            run({"sync"});
            // Swaps the order each round: in round 0 the baseline runs at k = 0 and the copy at k
            // = 1, in round 1 the other way round.
            if ((k == 0) == (round % 2 == 0)) {
                // The middle sync is timed as part of the baseline, so cp's writes reach the disk
                // before md5sum reads the copy.
                baseline = run({"cp", source.toStdString(), theirs.toStdString()}) + run({"sync"}) +
                           run({"md5sum", source.toStdString(), theirs.toStdString()});
                QFile::remove(theirs);
            } else {
                QElapsedTimer t;
                t.start();
                // The call stands left of the &&, so the copy is still made and timed after an
                // earlier round has failed, while ok stays false.
                ok = copyFileVerified(source, ours, nullptr, nullptr, &error) && ok;
                mine = t.nsecsElapsed() / 1e9;
                QFile::remove(ours);
            }
        }
        baselines.push_back(baseline);
        mines.push_back(mine);
        // Above 1 means the verified copy was faster: 2.0 s against 1.6 s gives 1.25.
        ratios.push_back(baseline / mine);
    }
    std::printf("verified copy of %lld bytes: %.3f s (%s); medians of %d alternating rounds, synced before each\n",
                kCopyBytes, median(mines), ok ? "verified" : qPrintable(error), rounds);
    std::printf("cp + sync + md5sum of both: %.3f s\n", median(baselines));
    std::printf("ratio baseline/ours: %.2f (target >= 0.80)\n", median(ratios));
    QFile::remove(source);
    QFile::remove(ours);
    QFile::remove(theirs);

    GxSpec gx;
    gx.firstImage = pngBytes(200, 200, QColor(230, 120, 40));
    const QByteArray bytes = gxBytes(gx);
    // Names run from model0000.gx to model0999.gx, padded to four digits, and every file has the
    // same content.
    for (int i = 0; i < kListFiles; ++i)
        writeFile(internalStorageDir() + QString("/model%1.gx").arg(i, 4, 10, QChar('0')), bytes);
    // Times building the list, showing it and one pass over the pending events. Writing the files
    // is left out.
    QElapsedTimer t;
    t.start();
    auto *list = new ShowTFCard();
    list->show();
    QApplication::processEvents();
    std::printf("list of %d gx files: first page shown after %.1f ms\n", kListFiles, t.nsecsElapsed() / 1e6);
    // The widget has to go before the application object does.
    delete list;
    return 0;
}
