/*
 * Hands the printer a temporary copy of what the box would print, with its right margin.
 */
#include "platform/ui/RichTextBoxPrint.h"

#include "platform/ui/Printer.h"
#include "platform/ui/RichTextBox.h"

#include <QTextDocument>

bool SelPrint(const RichTextBox &box, Printer &printer)
{
    const std::unique_ptr<QTextDocument> part = box.selectionDocument();
    return printer.PrintTextDocument(*part, box.RightMargin());
}
