#pragma once

#include <QStringList>

class QLineEdit;
class QString;

// Puts the text on the clipboard and pastes it into the field through the
// field's context menu, as a user does with a right click and "Paste".
// Returns false when the menu or its paste item did not show.
bool pasteFromContextMenu(QLineEdit *field, const QString &text);

// The texts of the items of the field's context menu, as a right click shows
// them (separators as empty texts); empty when no menu showed.
QStringList contextMenuTexts(QLineEdit *field);
