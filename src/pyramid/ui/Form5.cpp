#include "pyramid/ui/Form5.h"

#include "platform/ui/Printer.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/RichTextBoxPrint.h"

namespace {

const HelpViewer::Layout kLayout{
    QStringLiteral("Comment Positionner La Zuzezizu !"),
    false,
    9345,
    7860,
    9375,
    7335,
    7200,
    8280,
    7440,
    QStringLiteral("Tableau.RTF"),
};

} // namespace

Form5::Form5() : HelpViewer(kLayout)
{
    RichTextBox2 = box();
    setBoxRightMargin(kShownMargin);
}

void Form5::Command1_Click()
{
    // A failing step (no printer) is passed over without a message.
    Printer &printer = Printer::instance();
    RichTextBox &box = *RichTextBox2;
    printer.setDocName(QStringLiteral("Zuzezizu de Tesmor - Positionner la Zuzezizu"));
    printer.Print(QString()); // opens the document and its page
    setBoxRightMargin(kPrintMargin);
    SelPrint(box, printer); // the selection, or the whole text
    printer.EndDoc();
    setBoxRightMargin(kMarginAfterPrint);
}
