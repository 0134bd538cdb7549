#include "platform/ui/MessageBox.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace {

// The widest box: half the screen, and never past 1000 pixels, where Qt
// starts to break lines inside words.
int widestBox(const QScreen &screen)
{
    return std::min(screen.availableGeometry().width() / 2, 1000);
}

} // namespace

void MessageBox::showEvent(QShowEvent *event)
{
    fitText();
    // Qt sizes the box to the text's width and centres it here.
    QMessageBox::showEvent(event);
}

void MessageBox::fitText()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QLayout *grid = layout();
    if (!label || !grid)
        return;
    // The text and the box with every line whole.
    label->setMinimumWidth(0);
    label->setWordWrap(false);
    grid->activate();
    const int text = label->minimumSizeHint().width();
    const int box = grid->totalMinimumSize().width();
    // Qt breaks the lines at the label's width, which it keeps at least as
    // wide as this.
    label->setMinimumWidth(std::max(0, std::min(text, text - box + widestBox(*screen()))));
}
