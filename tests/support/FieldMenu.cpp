#include "FieldMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// Right-clicks the middle of the field; the menu it opens, or none.
QMenu *openContextMenu(QLineEdit *field)
{
    const QPoint at = field->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &click);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

bool pasteFromContextMenu(QLineEdit *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QMenu *menu = openContextMenu(field);
    if (!menu)
        return false;
    // The menu's item as the field names it, before the tab and its key.
    const QString pasteItem = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == pasteItem)
            paste = action;
    const bool shown = paste && paste->isEnabled();
    if (shown)
        paste->trigger();
    menu->close();
    return shown;
}

QStringList contextMenuTexts(QLineEdit *field)
{
    QMenu *menu = openContextMenu(field);
    if (!menu)
        return {};
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    menu->close();
    return texts;
}
