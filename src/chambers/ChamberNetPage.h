#pragma once

#include "chambers/Chamber.h"
#include "platform/PrinterSteps.h"

#include <QString>
#include <optional>

// The captions of a chamber sheet that the net page reads, as they are
// shown (each a measure followed by " Cms"). Names are those of the sheet's
// labels: P is on Label14, Label16, Label17, Label19, Label25; Q on Label13,
// Label15, Label18, Label20, Label26; C on Label21; G on Label12; W on
// Label10; N on Label11; the chamber outline on Label5, Label6, Label7 and
// Label31.
struct ChamberNetCaptions {
    QString Label5, Label6, Label7;
    QString Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18,
        Label19, Label20, Label21;
    QString Label25, Label26;
    QString Label31;
};

// The measure texts of the net, each as cut from its caption ("3,99").
struct ChamberNetMeasures {
    QString P, Q, C, G, W, N;
    QString D, E, F; // king's chamber rectangle and edge line depth
    QString S;       // queen's chamber square
    QString A;       // the 13.3 % figure (Label6)
};

// How the net page ends: the end of the document (the net alone) or a new
// page (the net followed by the sheet's window image).
enum class NetPageEnding { EndDocument, NewPage };

struct ChamberNetPageInputs {
    Chamber chamber = Chamber::King;
    ChamberNetCaptions captions;
    QString totalHeightCaption; // caption of the assembly plan's Label8, "HTPF= 146,45 Cms"
    QString methodKeyText;      // text of the key "Méthode Warin"
    NetPageEnding ending = NetPageEnding::EndDocument;
};

namespace ChamberNetPage {

// The pyramid's name and the maker's notice, header line 1.
QString headerLine1();
// Header line 2: the chamber's height sentence with the total height text.
QString headerLine2(Chamber chamber, const QString &totalHeight);
// Header line 3 for the text of the key "Méthode Warin"; no value when the
// key is empty or not a number.
std::optional<QString> headerLine3(const QString &methodKeyText);

// The eighteen captions read in their order (Label5, Label6, Label7,
// Label10 to Label21, Label25, Label26, Label31); no value, and the name of
// the first caption without a measure in `badCaption`, when one holds none.
std::optional<ChamberNetMeasures> readMeasures(Chamber chamber, const ChamberNetCaptions &captions,
                                               QString *badCaption = nullptr);

// Every printer step of the page: set-up, header, net, chamber outline and
// ending, in centimetres from the net start point (0.5, 2.5).
PageSteps steps(const ChamberNetPageInputs &inputs);

} // namespace ChamberNetPage
