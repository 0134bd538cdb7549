#pragma once

#include "chambers/ui/FeuilleChambre.h"

// The queen's chamber sheet.
class Form9 : public FeuilleChambre {
    Q_OBJECT
public:
    Form9();
};
