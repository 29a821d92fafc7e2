#ifndef ODTREADER_H
#define ODTREADER_H

#include "boundedxmlreader.h"
#include "formatreader.h"
#include "stylechain.h"

#include <QHash>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <vector>

// Reads OpenDocument text, as a ZIP package or a flat XML file, with a
// small subset of paragraph and text properties. Paragraphs and headings in
// lists and table cells come in as paragraphs of their own.
class OdtReader : public FormatReader
{
public:
    OdtReader();

    static bool canRead(QIODevice* device);
    int type() const override;
    void readData(QIODevice* device) override;

private:
    using Style = StyleChain::Formats;

    void readDocument();
    void readStyleGroup();
    void readStyle();
    void readParagraphProperties(QTextBlockFormat& format);
    void readTextProperties(QTextCharFormat& format);
    void readBody();
    void readBodyText();
    void readParagraph();

    void startRow();
    void startCell(bool covered);
    void endCoveredCell();

    // Where the reading stands in an open table. A cell that a cell above
    // covers by its row span reads as an empty line, as LibreOffice and the
    // DOCX and RTF forms have an empty cell there; one covered by a column
    // span reads as nothing.
    struct TableGrid {
        int row = -1;
        int nextRow = 0;
        qint64 column = 0;
        // The last row each cell spanning rows covers, by its column.
        std::vector<int> coveredUntil;
        // The covered cell being read: the empty lines it owes, and the
        // paragraphs read before it (its own paragraphs pay them).
        int owed = 0;
        qint64 paragraphsBefore = 0;
    };

    BoundedXmlReader m_xml;
    StyleChain m_paragraphStyles;
    StyleChain m_textStyles;
    bool m_inBlock = false;
    std::vector<TableGrid> m_tables;
    qint64 m_paragraphsRead = 0;
};

#endif
