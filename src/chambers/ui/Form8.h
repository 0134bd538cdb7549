#pragma once

#include "chambers/ui/FeuilleChambre.h"

// The king's chamber sheet.
class Form8 : public FeuilleChambre {
    Q_OBJECT
public:
    Form8();

    // Centres `frm` on the screen.
    void CenterForm(QWidget &frm);
};
