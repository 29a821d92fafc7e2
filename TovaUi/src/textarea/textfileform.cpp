#include "textfileform.h"

#include "support/filenamecodec.h"
#include "textarea/rawtextpieces.h"

#include <QVector>

#include <QTextCodec>

#include <climits>

namespace {

// A valid multi-byte character for every this many invalid bytes, at
// least, makes a file UTF-8 with a few stray bytes rather than GBK (whose
// Chinese text reads as UTF-8 with about one valid character in seven).
constexpr int validPerInvalid = 8;

// The escapes of bytes that are not UTF-8.
constexpr ushort firstEscape = 0xdc80;
constexpr ushort lastEscape = 0xdcff;

QTextCodec* codecOf(TextFileForm::Encoding encoding)
{
    switch (encoding) {
    case TextFileForm::Encoding::Utf8:
        return QTextCodec::codecForName("UTF-8");
    // GB18030 reads GBK's bytes and can write any character a writer types.
    case TextFileForm::Encoding::Gbk:
        return QTextCodec::codecForName("GB18030");
    case TextFileForm::Encoding::Utf16Le:
        return QTextCodec::codecForName("UTF-16LE");
    case TextFileForm::Encoding::Utf16Be:
        return QTextCodec::codecForName("UTF-16BE");
    case TextFileForm::Encoding::Utf32Le:
        return QTextCodec::codecForName("UTF-32LE");
    case TextFileForm::Encoding::Utf32Be:
        return QTextCodec::codecForName("UTF-32BE");
    }
    return nullptr;
}

// Characters the document would take for frame marks of its own: in a
// UTF-8 file they are kept as the bytes they are, as invalid bytes are. A
// paragraph separator is the line break it is, ending its line as a line
// end of its own kind.
bool isFrameMark(uint c)
{
    return c == 0xfdd0 || c == 0xfdd1;
}

bool holdsFrameMarks(const QString& text)
{
    const ushort* data = text.utf16();
    const int size = text.size();
    bool found = false;
    for (int i = 0; i < size; ++i)
        found |= isFrameMark(data[i]);
    return found;
}

// UTF-8 with every invalid byte kept as its escape (and the bytes of
// frame marks); counts the valid multi-byte
// characters and the invalid bytes.
QString readUtf8Escaped(const QByteArray& bytes, int from, int* valid, int* invalid)
{
    QString text;
    text.reserve(bytes.size() - from);
    const uchar* const begin = reinterpret_cast<const uchar*>(bytes.constData());
    const Utf8Counts counts = appendUtf8Keeping(begin + from, begin + bytes.size(), text, [](uint c) { return isFrameMark(c); },
                                                [](uchar byte) { return QChar(ushort(0xdc00 | byte)); });
    *valid = counts.valid;
    *invalid = counts.invalid;
    return text;
}

// Bytes that are no GBK character: neither ASCII nor a lead byte followed
// by a trail byte (nor a four-byte GB18030 character).
int invalidGbk(const QByteArray& bytes)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = p + bytes.size();
    int invalid = 0;
    while (p < end) {
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
        } else if (c == 0x80 || c == 0xff || end - p < 2) {
            ++invalid;
            ++p;
        } else if (p[1] >= 0x40 && p[1] != 0x7f && p[1] != 0xff) {
            p += 2;
        } else if (p[1] >= 0x30 && p[1] <= 0x39 && end - p >= 4 && p[2] >= 0x81 && p[2] <= 0xfe && p[3] >= 0x30 && p[3] <= 0x39) {
            p += 4;
        } else {
            ++invalid;
            ++p;
        }
    }
    return invalid;
}

TextFileForm::LineEnd lineEndOf(const QString& text, bool* mixed)
{
    *mixed = false;
    // Most files have no carriage return at all: one fast search.
    const int cr = text.indexOf(QLatin1Char('\r'));
    if (cr < 0)
        return TextFileForm::LineEnd::Lf;
    const int lf = text.indexOf(QLatin1Char('\n'));
    const QChar* data = text.constData();
    const int size = text.size();
    int counts[3] = { 0, 0, 0 }; // LF, CR LF, CR
    int first = -1;
    for (int i = lf >= 0 ? qMin(cr, lf) : cr; i < size; ++i) {
        int kind = -1;
        if (data[i] == QLatin1Char('\n')) {
            kind = 0;
        } else if (data[i] == QLatin1Char('\r')) {
            kind = i + 1 < size && data[i + 1] == QLatin1Char('\n') ? 1 : 2;
            i += kind == 1;
        }
        if (kind >= 0) {
            ++counts[kind];
            if (first < 0)
                first = kind;
        }
    }
    int most = first;
    for (int kind = 0; kind < 3; ++kind) {
        if (counts[kind] > counts[most])
            most = kind;
    }
    *mixed = (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0) > 1;
    return TextFileForm::LineEnd(most);
}

QString decoded(QTextCodec* codec, const QByteArray& bytes, int from)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->toUnicode(bytes.constData() + from, bytes.size() - from, &state);
}

} // namespace

TextFileForm::TextFileForm(Encoding encoding, LineEnd lineEnd, bool mark)
    : m_encoding(encoding)
    , m_lineEnd(lineEnd)
    , m_mark(mark)
{
}

TextFileForm::Read TextFileForm::read(const QByteArray& bytes)
{
    Read read;
    TextFileForm& form = read.form;
    // The byte order marks, the longest first (UTF-32 LE begins like UTF-16 LE).
    static const struct {
        QByteArray mark;
        Encoding encoding;
    } marks[] = {
        { QByteArray("\xff\xfe\x00\x00", 4), Encoding::Utf32Le },
        { QByteArray("\x00\x00\xfe\xff", 4), Encoding::Utf32Be },
        { QByteArray("\xef\xbb\xbf"), Encoding::Utf8 },
        { QByteArray("\xff\xfe"), Encoding::Utf16Le },
        { QByteArray("\xfe\xff"), Encoding::Utf16Be },
    };
    int from = 0;
    for (const auto& mark : marks) {
        if (bytes.startsWith(mark.mark)) {
            form.m_encoding = mark.encoding;
            form.m_mark = true;
            from = mark.mark.size();
            break;
        }
    }
    if (form.m_encoding == Encoding::Utf8) {
        // Valid UTF-8, as most files are: one pass of Qt's decoder.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        read.text = codecOf(Encoding::Utf8)->toUnicode(bytes.constData() + from, bytes.size() - from, &state);
        if (state.invalidChars != 0 || state.remainingChars != 0 || holdsFrameMarks(read.text)) {
            int valid = 0;
            int invalid = 0;
            read.text = readUtf8Escaped(bytes, from, &valid, &invalid);
            if (!form.m_mark && valid < validPerInvalid * invalid && invalidGbk(bytes) < invalid) {
                form.m_encoding = Encoding::Gbk;
                read.text.clear();
            }
        }
    }
    if (form.m_encoding != Encoding::Utf8) {
        read.text = decoded(codecOf(form.m_encoding), bytes, from);
        // What the codec read only approximately does not come back.
        form.m_exact = form.encodeOther(read.text.constData(), read.text.size(), false) == bytes.mid(from);
    }
    form.m_lineEnd = lineEndOf(read.text, &form.m_mixed);
    // A UTF-8 file's paragraph separators are written back as they are,
    // each line with its own end.
    form.m_mixed |= form.m_encoding == Encoding::Utf8 && read.text.contains(QChar::ParagraphSeparator);
    return read;
}

QString TextFileForm::shown(QString text)
{
    QChar* data = text.data();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        if (data[i].unicode() >= firstEscape && data[i].unicode() <= lastEscape && (i == 0 || !data[i - 1].isHighSurrogate()))
            data[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString TextFileForm::encodingName() const
{
    switch (m_encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Gbk:
        return QStringLiteral("GBK");
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return QStringLiteral("UTF-16");
    case Encoding::Utf32Le:
    case Encoding::Utf32Be:
        return QStringLiteral("UTF-32");
    }
    return QString();
}

bool TextFileForm::operator==(const TextFileForm& other) const
{
    return m_encoding == other.m_encoding && m_lineEnd == other.m_lineEnd && m_mark == other.m_mark && m_exact == other.m_exact
        && m_mixed == other.m_mixed;
}

QByteArray TextFileForm::mark() const
{
    if (!m_mark)
        return QByteArray();
    switch (m_encoding) {
    case Encoding::Utf8:
        return QByteArray("\xef\xbb\xbf");
    case Encoding::Gbk:
        return QByteArray();
    case Encoding::Utf16Le:
        return QByteArray("\xff\xfe");
    case Encoding::Utf16Be:
        return QByteArray("\xfe\xff");
    case Encoding::Utf32Le:
        return QByteArray("\xff\xfe\x00\x00", 4);
    case Encoding::Utf32Be:
        return QByteArray("\x00\x00\xfe\xff", 4);
    }
    return QByteArray();
}

QByteArray TextFileForm::encode(const QString& text) const
{
    QByteArray bytes;
    RawTextPieces pieces(text, qMax(2, text.size()), 0, *this);
    QByteArray piece;
    while (pieces(piece))
        bytes += piece;
    return bytes;
}

QByteArray TextFileForm::lineEnds(const QString& text) const
{
    QByteArray ends;
    const QChar* data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        if (data[i] == QLatin1Char('\n')) {
            ends.append(char(LineEnd::Lf));
        } else if (data[i] == QLatin1Char('\r')) {
            const bool pair = i + 1 < size && data[i + 1] == QLatin1Char('\n');
            ends.append(char(pair ? LineEnd::CrLf : LineEnd::Cr));
            i += pair;
        } else if (data[i] == QChar::ParagraphSeparator) {
            ends.append(char(LineEnd::ParagraphSeparator));
        }
    }
    ends.append(char(m_lineEnd));
    return ends;
}

QByteArray TextFileForm::encodeLines(const QString& text, const QByteArray& ends) const
{
    // A paragraph separator of a UTF-8 file as its bytes (held as the
    // escapes of bytes that are no UTF-8); other encodings write it as the
    // usual line end.
    static const QChar separatorBytes[] = { QChar(ushort(0xdce2)), QChar(ushort(0xdc80)), QChar(ushort(0xdca9)) };
    const QString endTexts[4] = { QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
        m_encoding == Encoding::Utf8 ? QString(separatorBytes, 3) : QString(QChar::ParagraphSeparator) };
    // The ends written out; a line feed then stays one, a carriage return
    // is written as it is.
    QString lines;
    lines.reserve(text.size() + ends.size());
    int line = 0;
    int from = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QChar::ParagraphSeparator && c != QLatin1Char('\n'))
            continue;
        lines.append(text.constData() + from, i - from);
        lines += endTexts[line < ends.size() ? int(ends.at(line)) : int(m_lineEnd)];
        ++line;
        from = i + 1;
    }
    lines.append(text.constData() + from, size - from);
    return TextFileForm(m_encoding, LineEnd::Lf, m_mark).encode(lines);
}

QByteArray TextFileForm::encodeOther(const QChar* text, int count, bool first) const
{
    QString lines;
    lines.reserve(count + count / 16);
    const QString lineEnd = m_lineEnd == LineEnd::Lf ? QStringLiteral("\n") : m_lineEnd == LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\r");
    for (int i = 0; i < count; ++i) {
        const QChar c = text[i];
        if (c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) {
            lines += lineEnd;
        } else if (c.isSurrogate()) {
            // A lone surrogate becomes '?', as in UTF-8 (codecs would keep
            // one at the end of a piece back for the next).
            const bool paired = c.isHighSurrogate() ? i + 1 < count && text[i + 1].isLowSurrogate() : i > 0 && text[i - 1].isHighSurrogate();
            lines += paired ? c : QChar(QLatin1Char('?'));
        } else {
            lines += c;
        }
    }
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codecOf(m_encoding)->fromUnicode(lines.constData(), lines.size(), &state);
    return first ? mark() + bytes : bytes;
}
