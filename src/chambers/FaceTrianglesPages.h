#pragma once

#include "chambers/Chamber.h"
#include "platform/PrinterSteps.h"

#include <QString>
#include <functional>

// The three result captions of the main window that the triangles read.
struct FaceTriangleCaptions {
    QString Label2; // "Module d'un Triangle ou Demi-Base: 5,00 Cms"
    QString Label3; // "Base d'un Triangle: 10,00 Cms"
    QString Label4; // "Hauteur d'une Face du Triangle: 9,51 Cms"
};

namespace FaceTrianglesPages {

// The settings keys of the left and top margins (millimetres) of a sheet.
QString leftMarginKey(Chamber chamber);
QString topMarginKey(Chamber chamber);

// Reads a settings key's text ("" when missing); the print reads each
// margin again at each page and each letter.
using OptionReader = std::function<QString(const QString &key)>;

// Every printer step of the four pages, from the page set-up to EndDoc.
PageSteps steps(Chamber chamber, const FaceTriangleCaptions &captions,
                const OptionReader &readOption);

} // namespace FaceTrianglesPages
