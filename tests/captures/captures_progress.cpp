#include "Captures.h"
#include "Essais.h"
#include "FProgression.h"
#include "Fenetre.h"
#include "Progression.h"
#include "SuiviProgression.h"

#include <QDir>

namespace {

// A fresh record in the scratch data folder.
Progression& RecordVide()
{
    SuiviProgression::Oublier();
    QDir donnees(Essais::DossierDonnees());
    donnees.removeRecursively();
    donnees.mkpath(donnees.path());
    return SuiviProgression::DeLaSession();
}

// Ten days of a learner who decodes a little better each day, and a few subnets and
// tables on the way: the same every time.
void Remplir(Progression& p)
{
    const QDate debut(2026, 11, 27);
    for (int jour = 0; jour < 10; ++jour) {
        const int exercices = 3 + jour % 3;
        for (int i = 0; i < exercices; ++i) {
            const QDateTime moment(debut.addDays(jour), QTime(14, 5 * i));
            // The mask is missed often at first, the type now and then.
            const bool masque = (i * 10 + jour * 7) % 12 >= 10 - jour;
            const bool type = (i + jour) % 5 != 0;
            const bool classe = jour > 2 || i != 1;
            const QList<bool> justes{classe, type, masque};
            p.Enregistrer({moment, GenreExercice::Decodage, int(justes.count(false)), justes});
        }
        if (jour % 3 == 1) {
            const QList<bool> justes{true, true, true, jour > 5, true, true, true, jour > 2, false};
            p.Enregistrer({QDateTime(debut.addDays(jour), QTime(16, 0)), GenreExercice::SousReseau,
                           int(justes.count(false)), justes});
        }
    }
}

const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FProgression-vide"), [] {
        RecordVide();
        auto* f = Fenetres::Charger<FProgression>();
        f->Afficher();
        return static_cast<QWidget*>(f);
    });
    Captures::Ajouter(QStringLiteral("FProgression"), [] {
        Remplir(RecordVide());
        auto* f = Fenetres::Charger<FProgression>();
        f->Afficher();
        return static_cast<QWidget*>(f);
    });
    return true;
}();

} // namespace
