#include "pyramid/MeasureValidation.h"

#include "platform/NumberText.h"

MeasureRefusal validateMeasure(const QString &text)
{
    if (text.isEmpty())
        return MeasureRefusal::Empty;
    if (text == u"0" || text == u"0,")
        return MeasureRefusal::Zero;
    if (text.startsWith(u"00"))
        return MeasureRefusal::LeadingZeros;
    if (!NumberText::read(text))
        return MeasureRefusal::NotANumber;
    return MeasureRefusal::None;
}

QString refusalMessage(MeasureRefusal refusal)
{
    switch (refusal) {
    case MeasureRefusal::None:
        return QString();
    case MeasureRefusal::Empty:
        return QStringLiteral("Veuillez entrer un chiffre avant de cliquer sur le bouton Calcul");
    case MeasureRefusal::Zero:
        return QStringLiteral("Veuillez entrer un chiffre supérieur à zéro avant de cliquer sur "
                              "le bouton Calcul");
    case MeasureRefusal::LeadingZeros:
        return QStringLiteral("Veuillez entrer des nombres supérieur à zéro avant de cliquer sur "
                              "le bouton Calcul");
    case MeasureRefusal::NotANumber:
        return QStringLiteral("Veuillez entrer un nombre écrit avec des chiffres et une seule "
                              "virgule avant de cliquer sur le bouton Calcul");
    }
    return QString();
}
