/*
 * Registers three table captures built on one sequence. TableauEnCours draws a table of an
 * ordinary kind and types the solution into up to four blank zones. TableauCorrige continues that
 * table: it writes zones 4 and 10 with a leading zero, finishes it and corrects it. The report
 * capture takes the text of that corrected table and shows it in FRapport.
 */
#include "Captures.h"
#include "FRapport.h"
#include "FTableau.h"

#include <QPushButton>

namespace {

// A table in progress: an ordinary kind, a few zones already answered.
FTableau* TableauEnCours()
{
    auto* f = Fenetres::Charger<FTableau>();
    f->Afficher();
    do
        f->Bcommencer_Click();
    while (f->Modele().GenreCourant() == Tableau::GenreSpecial);
    int remplies = 0;
    // Only zones that are neither given nor already filled are counted, so at most four answers
    // are typed, taken in zone order.
    for (int i = 1; i <= Tableau::NbZones && remplies < 4; ++i) {
        if (!f->Modele().EstDonnee(i) && f->Modele().Cellule(i).isEmpty()) {
            f->EcrireUneValeurDuTableauDansFormulaire(i, f->Modele().TabSolution[i]);
            ++remplies;
        }
    }
    return f;
}

// The same table finished with two mistakes, then corrected.
FTableau* TableauCorrige()
{
    FTableau* f = TableauEnCours();
    f->Bzu_Click();
    // The leading zero makes these entries differ as text from the solution string. Zones that the
    // table itself gives are left alone.
    const int zones[] = {4, 10};
    for (int i : zones)
        if (!f->Modele().EstDonnee(i))
            f->EcrireUneValeurDuTableauDansFormulaire(i, QStringLiteral("0") + f->Modele().TabSolution[i]);
    f->BFini_Click();
    f->BCorriger_Click();
    return f;
}

const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FTableau"), [] { return static_cast<QWidget*>(TableauEnCours()); });
    Captures::Ajouter(QStringLiteral("FTableau-corrige"), [] { return static_cast<QWidget*>(TableauCorrige()); });
    Captures::Ajouter(QStringLiteral("FRapport"), [] {
        FTableau* tableau = TableauCorrige();
        // The text is read before the table is hidden and FRapport is loaded, because it comes
        // from the corrected model.
        const QString texte = tableau->Modele().TexteRapport();
        tableau->hide();
        auto* f = Fenetres::Charger<FRapport>();
        f->DefinirTexte(texte);
        f->Afficher();
        return static_cast<QWidget*>(f);
    });
    return true;
}();

} // namespace
