#include "platform/ui/MessageBox.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace {

// The widest box: half the screen, and never wider than Qt lets a box grow
// before it breaks lines inside words (1000 pixels, less on a screen under
// 1480 pixels wide).
int widestBox(const QScreen &screen)
{
    const int screenWidth = screen.availableGeometry().width();
    const int qtLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    return std::min(screenWidth / 2, qtLimit);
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
