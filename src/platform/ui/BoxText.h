#pragma once

#include <QString>
#include <vector>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

// The text of a rich-text box as its users count it: every paragraph break
// is the two characters CR LF, a line break inside a paragraph is one LF,
// every other character is one. Positions (selection start and length) are
// indexes into that text, the first character at 0.
namespace BoxText {

QString text(const QTextDocument &document);

// Inserts text at the cursor with the format given: CR LF and a lone CR end
// a paragraph, a lone LF or a vertical tab is a line break. Inserting what
// text() returned gives back the same text.
void insert(QTextCursor &cursor, const QString &text, const QTextCharFormat &format);

// Converts between box positions and document (QTextCursor) positions.
class Positions {
public:
    explicit Positions(const QTextDocument &document);

    int length() const { return total; }

    int fromDocument(int documentPosition) const;

    // A box position that falls between the CR and the LF of a paragraph
    // break goes back to the CR when roundUp is false (a selection start
    // takes in the whole break) and past the LF when it is true (a selection
    // end takes in the whole break). Positions outside the text are clamped.
    int toDocument(int boxPosition, bool roundUp) const;

private:
    struct Block {
        int documentStart;
        int boxStart;
        int length; // characters of the block's text, without the break
    };
    const QTextDocument &document;
    std::vector<Block> blocks;
    int total = 0;
};

} // namespace BoxText
