#pragma once

#include "chambers/ChamberNetPage.h"
#include "chambers/FaceTrianglesPages.h"
#include "platform/ui/PrinterStepRunner.h"

#include <QString>

// The printed pages of the chamber sheets, run on the program's printer.
//
// Each print stops at its first failure (a printer step that fails, or a
// caption or settings key that holds no number) and cancels the document it
// started, so that no page at scale comes out with lines missing or
// misplaced; the printer settings made before the failure stay. Nothing is
// shown to the user here: on false the caller reports the failure (the
// sheet shows "Impossible d'imprimer la feuille.").

// The net page of a chamber sheet: `captions` are the sheet's measure
// captions as shown, `totalHeightCaption` the caption of Form2's Label8.
// The key "Méthode Warin" is read from "Options.ini" when the header needs it.
struct ChamberNetInputs {
    Chamber chamber = Chamber::King;
    ChamberNetCaptions captions;
    QString totalHeightCaption;
    NetPageEnding ending = NetPageEnding::EndDocument; // NewPage before the window image
};

// The four face triangles: the result captions Label2, Label3 and Label4 of
// Form1; the margins are read from "Options.ini" with the keys of `chamber`.
struct FaceTriangleInputs {
    Chamber chamber = Chamber::King;
    FaceTriangleCaptions captions;
};

// The captions the pages read from other windows, each window loaded
// hidden when it is not loaded: Label8 of the assembly plan (Form2), and
// Label2, Label3 and Label4 of the main window (Form1).
QString planTotalHeightCaption();
FaceTriangleCaptions resultCaptions();

// True when every step was printed; otherwise the document is cancelled and
// `failure` (when given) says what stopped the print.
bool printChamberNet(const ChamberNetInputs &inputs, PrinterStepFailure *failure = nullptr);
bool printFaceTriangles(const FaceTriangleInputs &inputs, PrinterStepFailure *failure = nullptr);
