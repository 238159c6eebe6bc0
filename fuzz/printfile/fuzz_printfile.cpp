// Arbitrary bytes as a print file: the header, the thumbnail reader and the
// file check must neither crash nor hang, whatever the offsets say.
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "printfile/printfilecheck.h"
#include "printfile/printfileheader.h"

namespace {

QString scratch(const char *suffix)
{
    char templ[] = "/tmp/fuzz_printfile_XXXXXX";
    const int fd = ::mkstemp(templ);
    if (fd >= 0)
        ::close(fd);
    const QString path = QString::fromLatin1(templ) + QLatin1String(suffix);
    ::unlink(templ);
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString gx = scratch(".gx");
    static const QString gcode = scratch(".gcode");
    if (size == 0)
        return 0;
    // The first byte picks the kind of file, the rest is its content.
    const QString &path = (data[0] & 1) ? gx : gcode;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    Header header;
    if (header.parse(data + 1, size - 1)) {
        qint64 start = 0;
        qint64 length = 0;
        if (header.thumbnailRange(qint64(size - 1), &start, &length) && (start < 0 || length <= 0 || length > Header::kMaxThumbnailBytes))
            std::abort();
    }
    readThumbnail(path, 42, 42);
    const PrintFileCheck check = checkPrintFile(path);
    if (check.platformTemp < 0 || check.platformTemp > 100 || check.nozzleTemp < 0)
        std::abort();
    return 0;
}
