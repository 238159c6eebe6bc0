/*
 * Encodes images as a GIF whose pixel data is valid LZW but never uses a string code, so no
 * dictionary is needed. Each frame's pixels are mapped to palette indexes, packed as 9-bit codes
 * and cut into length-prefixed blocks. The palette is written once in the header and shared by all
 * frames, so an index means the same colour throughout.
 */
#include "gifwriter.h"

#include <climits>

namespace {

const int kTransparentIndex = 255;
const int kMinCodeSize = 8;                 // 8-bit pixel indexes
const int kClearCode = 1 << kMinCodeSize;   // 256
const int kEndCode = kClearCode + 1;        // 257
const int kCodeBits = kMinCodeSize + 1;     // 9 bits while no string is ever added
// A clear code before the table would grow past 9 bits keeps every code 9 bits wide:
// the data is not compressed, which is fine for a 32x32 animation.
const int kLiteralsPerClear = (1 << kCodeBits) - kEndCode - 2;

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

int nearest(const QVector<QRgb> &palette, QRgb c)
{
    if (qAlpha(c) < 128)
        return kTransparentIndex;
    int best = 0;
    int bestDist = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lowest index win a tie.
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

class BitPacker {
public:
    void put(int code)
    {
        // Codes are packed low bit first. Putting 256 emits byte 0x00 and keeps one bit; putting 5
        // next gives 5 * 2 + 1, emits 0x0B and keeps two zero bits.
        acc |= uint32_t(code) << nbits;
        nbits += kCodeBits;
        while (nbits >= 8) {
            bytes.append(char(acc & 0xff));
            acc >>= 8;
            nbits -= 8;
        }
    }
    QByteArray finish()
    {
        if (nbits > 0)
            bytes.append(char(acc & 0xff));
        return bytes;
    }

private:
    QByteArray bytes;
    uint32_t acc = 0;
    int nbits = 0;
};

}  // namespace

QByteArray writeAnimatedGif(const QVector<QImage> &frames, const QVector<QRgb> &palette, int delayCs)
{
    QByteArray out("GIF89a");
    // At least one frame is required, and its size is used for all of them.
    const int w = frames.first().width();
    const int h = frames.first().height();
    put16(out, w);
    put16(out, h);
    out.append(char(0xF7));  // global colour table of 256 entries, 8 bits per colour
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(255, 255, 255);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage &frameIn : frames) {
        const QImage frame = frameIn.convertToFormat(QImage::Format_ARGB32);
        // Graphic control: dispose to background, transparent index set.
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x09));
        put16(out, delayCs);
        out.append(char(kTransparentIndex));
        out.append(char(0));
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, w);
        put16(out, h);
        out.append(char(0));
        out.append(char(kMinCodeSize));
        BitPacker bits;
        bits.put(kClearCode);
        int sinceClear = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // A decoder adds one entry per literal after the first, starting at 258. After 253
                // literals its next free entry is 510, so the clear code arrives before codes
                // would widen to 10 bits.
                if (sinceClear == kLiteralsPerClear) {
                    bits.put(kClearCode);
                    sinceClear = 0;
                }
                bits.put(nearest(palette, frame.pixel(x, y)));
                ++sinceClear;
            }
        }
        bits.put(kEndCode);
        const QByteArray data = bits.finish();
        // A block's length must fit one byte. A 32x32 frame gives 1030 codes, or 1159 bytes,
        // written as four blocks of 255 and one of 139.
        for (int pos = 0; pos < data.size(); pos += 255) {
            const int n = qMin(255, data.size() - pos);
            out.append(char(n));
            out.append(data.mid(pos, n));
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}
