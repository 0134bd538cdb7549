#include "platform/QtTranslations.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"

#include <QLibraryInfo>
#include <QTest>

#include "support/FieldMenu.h"
#include "support/ProgramSandbox.h"

// What Qt itself draws in the program: the menus in French.
class TestQtTexts : public QObject {
    Q_OBJECT
    bool french = false;

    void skipWithoutFrench()
    {
        if (!french)
            QSKIP(qPrintable("Qt's French translations (qtbase_fr.qm, Debian's "
                             "qt6-translations-l10n) are not in " +
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }

private slots:
    void initTestCase() { french = QtTranslations::installFrench(); }

    // The measure field's right-click menu, the one a user opens to paste.
    void measureFieldMenuIsFrench()
    {
        skipWithoutFrench();
        ProgramSandbox sandbox;
        Form1 &f = Windows::get<Form1>();
        QStringList items;
        for (const QString &text : contextMenuTexts(f.Text1))
            items.append(text.section(u'\t', 0, 0));
        QCOMPARE(items, QStringList({"&Annuler", "&Rétablir", "", "Co&uper", "Cop&ier", "Co&ller",
                                     "Supprimer", "", "Tout sélectionner"}));
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
