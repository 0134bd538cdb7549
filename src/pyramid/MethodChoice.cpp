/*
 * Picks the results header's wording; a method other than Warin gets the common text.
 */
#include "pyramid/MethodChoice.h"

QString methodHeader(CalculationMethod method)
{
    return method == CalculationMethod::Warin
               ? QStringLiteral("Résultats des calculs Avec Méthode Warin:")
               : QStringLiteral("Résultats des calculs Avec Méthode la Plus Courante:");
}
