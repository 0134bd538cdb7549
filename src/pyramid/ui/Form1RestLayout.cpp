// The rest layout of the main window's explanation diagram: the face
// triangle drawn whole in the window-text colour, the chamber square hidden.
#include "pyramid/ui/Form1.h"

void Form1::restoreDiagramRestLayout()
{
    Line[1]->setEnds(6360, 1320, 5280, 3360);
    Line[2]->setEnds(7320, 3360, 6360, 1320);
    Line[3]->setX1(7320);
    Line[3]->setX2(5280);
    Line[4]->setY1(3360);
    Line[4]->setY2(1320);
    Line[5]->setY1(3360);
    Line[5]->setY2(2999);
    Line[6]->setY1(3360);
    Line[6]->setY2(3000);
    Line[7]->setX1(6720);
    Line[7]->setX2(6000);
    for (int n = 1; n <= 4; ++n)
        Line[n]->setVisible(true);
    for (int n = 5; n <= 7; ++n)
        Line[n]->setVisible(false);
    const QColor windowText = palette().color(QPalette::WindowText);
    for (int n : {3, 1, 2, 4})
        Line[n]->setBorderColor(windowText);
}
