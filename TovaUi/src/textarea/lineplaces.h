#ifndef LINEPLACES_H
#define LINEPLACES_H

#include <QString>
#include <QVector>

// Carries a place in one version of a text to another version of it, line by
// line, as a diff of the two versions' lines sees them (the lines both hold,
// found by Myers' algorithm; the lines between two held ones form a changed
// hunk). Texts have "\n" between lines; places are character offsets, a line
// break counting one.
//
// A place in a line both versions hold keeps its line and column. A place in
// a line the other version changed stays in that line's successor: the line
// of the hunk's new lines at the same index as the old one (the last when
// there are fewer), its column kept, clamped to the line, or the line's end
// when it was at its end. Only a place in a line removed outright (a hunk
// with no new lines) goes to the end of the nearest line before it that both
// hold, the start of the text when none does, where keys typed make a line
// of their own (Place::newLine): never into another paragraph.
class LinePlaces
{
public:
    LinePlaces(const QString& before, const QString& after);

    struct Place {
        int at = 0; // in after
        // Where keys typed there make a line of their own: in front of the
        // line at the start of after, or after the line ending at the place.
        enum class NewLine { None, InFront, After };
        NewLine newLine = NewLine::None;
    };
    // Where the place at (in before) is in after.
    Place place(int at) const;
    int carry(int at) const { return place(at).at; }
    // The line of after that holds line `line` of before; -1 for none.
    int lineAfter(int line) const;

private:
    static QVector<int> lineStarts(const QString& text);
    int lineOf(const QVector<int>& starts, int at) const;
    int lineLength(const QVector<int>& starts, int total, int line) const;

    QString m_before;
    QString m_after;
    QVector<int> m_beforeStarts;
    QVector<int> m_afterStarts;
    // Lines both hold at the start and the end; between them, for each line
    // of before, its line in after (-1 when after does not hold it).
    int m_head = 0;
    int m_tail = 0;
    QVector<int> m_middle;
};

#endif
