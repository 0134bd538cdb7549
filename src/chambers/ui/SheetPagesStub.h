#pragma once

class FeuilleChambre;

// Stand-ins for the printed net and face triangles pages, until those pages
// exist: they print nothing and succeed.
bool printSheetNetPage(const FeuilleChambre &sheet, bool endDocument);
bool printSheetTriangles(const FeuilleChambre &sheet);
