// The class exercise in both modes, each caught after a corrected answer.
#include "Captures.h"
#include "Aleatoire.h"
#include "FClasses.h"
#include "Globales.h"
#include "basIPv4code.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

FClasses* Ouvrir(int exercice)
{
    gExercice = static_cast<int16_t>(exercice);
    gModeDevoir = false;
    auto* f = Fenetres::Charger<FClasses>();
    f->Afficher();
    Aleatoire::Semer(2026);
    f->bArreter_Click();
    return f;
}

void Cocher(FClasses* f, const QString& option)
{
    f->findChild<QAbstractButton*>(option)->setChecked(true);
}

const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FClasses-decodage"), [] {
        FClasses* f = Ouvrir(1);
        // Class and mask right, type wrong: the type's solution turns red.
        Cocher(f, QStringLiteral("OptClasse_%1").arg(ClasseCourante));
        Cocher(f, QStringLiteral("OptType_%1").arg(TypeCourant == TypeUnicast ? TypeBroadcast : TypeUnicast));
        Cocher(f, QStringLiteral("OptMasque_%1").arg(MasqueCourant));
        f->BReponse_Click();
        return static_cast<QWidget*>(f);
    });
    Captures::Ajouter(QStringLiteral("FClasses-proposition"), [] {
        FClasses* f = Ouvrir(2);
        const char* octets[] = {"172", "16", "255", "255"};
        for (int k = 1; k <= 4; ++k)
            f->findChild<QLineEdit*>(QStringLiteral("TOctet_%1").arg(k))->setText(QLatin1String(octets[k - 1]));
        f->BReponse_Click();
        return static_cast<QWidget*>(f);
    });
    // An exam under way, at its third exercise: the progress and the cost of leaving early.
    Captures::Ajouter(QStringLiteral("FClasses-devoir"), [] {
        gExercice = 1;
        gModeDevoir = true;
        gCandidat = QStringLiteral("Zoé Martin");
        JournalExercices.clear();
        auto* f = Fenetres::Charger<FClasses>();
        f->Afficher();
        Aleatoire::Semer(2026);
        for (int i = 0; i < 2; ++i) {
            f->bArreter_Click();
            f->BReponse_Click();
            f->Bcommencer_Click();
        }
        f->bArreter_Click();
        return static_cast<QWidget*>(f);
    });
    return true;
}();

} // namespace
