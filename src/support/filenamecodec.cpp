#include "filenamecodec.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr ushort kHeldBase = 0xf700;
constexpr ushort kFirstHeld = 0xf780;
constexpr ushort kLastHeld = 0xf7ff;

bool isHeld(ushort c) { return c >= kFirstHeld && c <= kLastHeld; }

} // namespace

int utf8Length(const uchar* p, const uchar* end)
{
    const uchar c = *p;
    if (c < 0x80)
        return 1;
    const int length = c < 0xc2 ? 0 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : c < 0xf5 ? 4 : 0;
    if (length == 0 || end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xc0) != 0x80)
            return 0;
    }
    if ((c == 0xe0 && p[1] < 0xa0) || (c == 0xed && p[1] >= 0xa0) || (c == 0xf0 && p[1] < 0x90) || (c == 0xf4 && p[1] >= 0x90))
        return 0;
    return length;
}

void FileNameCodec::install()
{
    QTextCodec* locale = QTextCodec::codecForLocale();
    if (locale && locale->mibEnum() == 106) // UTF-8
        QTextCodec::setCodecForLocale(new FileNameCodec); // Qt keeps every codec until it ends
}

QString FileNameCodec::shown(const QString& name)
{
    // Each name of a path on its own: a name that is not UTF-8 holds all
    // of its bytes beyond ASCII, read together.
    QStringList parts = name.split(QLatin1Char('/'));
    for (QString& part : parts) {
        if (std::none_of(part.cbegin(), part.cend(), [](QChar c) { return isHeld(c.unicode()); }))
            continue;
        QByteArray bytes;
        for (const QChar c : qAsConst(part))
            bytes += isHeld(c.unicode()) ? QByteArray(1, char(c.unicode() - kHeldBase)) : QString(c).toUtf8();
        // A valid character of the held range, held for its bytes.
        QTextCodec::ConverterState utf8;
        const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &utf8);
        if (utf8.invalidChars == 0 && utf8.remainingChars == 0) {
            part = text;
            continue;
        }
        // GBK as a whole: also its last byte (a lead byte left over is
        // dropped silently), so the text must give back every byte.
        QTextCodec* const codec = QTextCodec::codecForName("GBK");
        QTextCodec::ConverterState state;
        const QString gbk = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars == 0 && state.remainingChars == 0 && codec->fromUnicode(gbk) == bytes) {
            part = gbk;
            continue;
        }
        for (QChar& c : part) {
            if (isHeld(c.unicode()))
                c = QChar::ReplacementCharacter;
        }
    }
    return parts.join(QLatin1Char('/'));
}

QByteArray FileNameCodec::name() const { return QByteArrayLiteral("UTF-8 file names"); }

int FileNameCodec::mibEnum() const { return -106; }

QString FileNameCodec::convertToUnicode(const char* in, int length, ConverterState* state) const
{
    // Names come whole: nothing is held over between calls.
    Q_UNUSED(state);
    QString out;
    out.reserve(length);
    const uchar* p = reinterpret_cast<const uchar*>(in);
    const uchar* const end = p + length;
    // A name is read as one text: valid UTF-8 as a whole, or all of its
    // bytes beyond ASCII held (a GBK pair can also be a UTF-8 character,
    // and must not be read as one). Each name of a path on its own.
    while (p < end) {
        const uchar* stop = std::find(p, end, uchar('/'));
        bool valid = true;
        for (const uchar* q = p; q < stop && valid;) {
            const int n = utf8Length(q, stop);
            valid = n > 0;
            q += n;
        }
        if (valid) {
            appendUtf8Keeping(p, stop, out, [](uint c) { return c >= kFirstHeld && c <= kLastHeld; },
                              [](uchar byte) { return QChar(ushort(kHeldBase + byte)); });
        } else {
            for (const uchar* q = p; q < stop; ++q)
                out += *q < 0x80 ? QChar(ushort(*q)) : QChar(ushort(kHeldBase + *q));
        }
        p = stop;
        if (p < end)
            out += QChar(ushort(*p++));
    }
    return out;
}

QByteArray FileNameCodec::convertFromUnicode(const QChar* in, int length, ConverterState* state) const
{
    Q_UNUSED(state);
    QByteArray out;
    out.reserve(length * 3);
    for (int start = 0, i = 0; i <= length; ++i) {
        if (i < length && !isHeld(in[i].unicode()))
            continue;
        out += QString::fromRawData(in + start, i - start).toUtf8();
        if (i < length)
            out += char(in[i].unicode() - kHeldBase);
        start = i + 1;
    }
    return out;
}
