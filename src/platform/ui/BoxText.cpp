/*
 * Translates between a QTextDocument and the box's flat text, both for content and for positions.
 * The two count differently: a paragraph break is one position in the document but two characters
 * in the box. text() and insert() convert the content, while Positions records where each block
 * starts in both counts and converts from that record.
 */
#include "platform/ui/BoxText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace BoxText {

QString text(const QTextDocument &document)
{
    QString out;
    // characterCount() includes one separator per block; one more per block leaves room for CR LF.
    out.reserve(document.characterCount() + document.blockCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            out.append(u"\r\n");
        const qsizetype start = out.size();
        out.append(block.text());
        std::replace(out.begin() + start, out.end(), QChar(QChar::LineSeparator), QChar(u'\n'));
    }
    return out;
}

void insert(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    QString line;
    auto flush = [&] {
        if (!line.isEmpty())
            cursor.insertText(line, format);
        line.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            flush();
            cursor.insertBlock(cursor.blockFormat(), format);
        } else if (c == u'\n' || c == u'\v') {
            // insertText() would start a new block at a plain LF, so a line break goes in as
            // LineSeparator.
            line.append(QChar::LineSeparator);
        } else if (c == QChar::ParagraphSeparator) {
            flush();
            cursor.insertBlock(cursor.blockFormat(), format);
        } else {
            line.append(c);
        }
    }
    flush();
}

// A snapshot: after an edit to the document a new one is needed. The paragraphs "ab" and "cd" give
// starts 0 and 3 in the document, 0 and 4 in the box, and a total of 6.
Positions::Positions(const QTextDocument &document) : document(document)
{
    blocks.reserve(document.blockCount());
    int box = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!blocks.empty())
            box += 2;
        // block.length() counts the separator too.
        const int length = block.length() - 1;
        blocks.push_back({block.position(), box, length});
        box += length;
    }
    total = box;
}

int Positions::fromDocument(int documentPosition) const
{
    const QTextBlock block = document.findBlock(documentPosition);
    if (!block.isValid() || block.blockNumber() >= int(blocks.size()))
        return documentPosition <= 0 ? 0 : total;
    const Block &b = blocks[block.blockNumber()];
    return b.boxStart + std::clamp(documentPosition - b.documentStart, 0, b.length);
}

int Positions::toDocument(int boxPosition, bool roundUp) const
{
    if (blocks.empty())
        return 0;
    boxPosition = std::clamp(boxPosition, 0, total);
    // Finds the first block that starts after the position. The first block starts at 0 and the
    // position is at least 0, so there is always a block before it. With "ab" and "cd", position 3
    // has offset 3 in a block of length 2: it goes to 2, or to 3 when rounded up.
    auto it = std::upper_bound(blocks.begin(), blocks.end(), boxPosition,
                               [](int pos, const Block &b) { return pos < b.boxStart; });
    const Block &b = *(it - 1);
    const int offset = boxPosition - b.boxStart;
    if (offset <= b.length)
        return b.documentStart + offset;
    // Between the CR and the LF of this block's break.
    if (roundUp && it != blocks.end())
        return it->documentStart;
    return b.documentStart + b.length;
}

} // namespace BoxText
