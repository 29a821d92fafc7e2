#ifndef LINEPLACES_H
#define LINEPLACES_H

#include <QString>
#include <QVector>

// Carries a place in one version of a text to another version of it, line by
// line, as a diff of the two versions' lines sees them (the lines both hold,
// found by Myers' algorithm). Texts have "\n" between lines; places are
// character offsets, a line break counting one.
//
// A place in a line both versions hold keeps its line and column. A place in
// a line the other version does not hold goes to the end of the nearest line
// before it that both hold, the start of the text when none does (a line of
// its own to be made there, see Place::newLine): never into
// a line only the other version holds, never after a line end the text does
// not have, never in front of the next line's indentation. One exception
// keeps the writer's own typing, which the other version has not got: when
// that version holds the lines around the place as they are but for one run
// of text ending at the place (words typed, perhaps after an Enter), the
// place goes where that run began, and the run is told. A run that would
// hold another line's words is that line removed by the other program.
class LinePlaces
{
public:
    LinePlaces(const QString& before, const QString& after);

    struct Place {
        int at = 0; // in after
        // The writer's own run, when the place is in such a line: where it
        // begins in before (-1 for none) and its length.
        int runFrom = -1;
        int runLength = 0;
        // Where keys there make a line of their own (with the run, when
        // there is one): in front of the line at the start of after, when
        // no line before the place is held by both, or after the line
        // ending at the place.
        enum class NewLine { None, InFront, After };
        NewLine newLine = NewLine::None;
    };
    // Where the place at (in before) is in after. typedFrom: where the
    // writer's run of typing ending at the place began (-1 for none); in a
    // line the other version changed or removed, what of it that version
    // has not got (from the start of its word) is the run, to go whole into
    // a line of its own.
    Place place(int at, int typedFrom = -1) const;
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
