/*
 * Registers the explanation captures. Each builds one model (classful decode or propose, subnet,
 * supernet, table) from fixed inputs and computes its solution. Expliquer turns that model into an
 * Explication, and Montrer shows it in FExplication. The help window is the exception: it is
 * opened through Aide::Ouvrir and then fetched as the existing FAide.
 */
#include "Captures.h"
#include "ExerciceSousReseau.h"
#include "ExplicationClasses.h"
#include "ExplicationSousReseau.h"
#include "ExplicationSurReseau.h"
#include "ExplicationTableau.h"
#include "FAide.h"
#include "FExplication.h"
#include "Fenetres.h"
#include "ModeleClasses.h"
#include "ModeleSurReseau.h"
#include "ModeleTableau.h"
#include "basIPv4code.h"

namespace {

// Returns the window after Afficher has run, so the capture loop's show step is skipped and it
// only processes events and grabs.
QWidget* Montrer(const Explication& e)
{
    auto* f = Fenetres::Charger<FExplication>();
    f->Montrer(e);
    f->Afficher();
    return f;
}

const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FExplication-decoder"), [] {
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Decoder);
        // Place 0 is unused and the octets sit at 1-4. AnalyserAdresse must run after setting them
        // so ClasseCourante, TypeCourant and MasqueCourant describe this address.
        OctetCourant = {0, 172, 16, 255, 255};
        AnalyserAdresse();
        return Montrer(Expliquer(m));
    });
    Captures::Ajouter(QStringLiteral("FExplication-proposer"), [] {
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Proposer);
        m.ClasseChoisie = ClasseB;
        m.TypeChoisi = TypeBroadcast;
        m.Verifier({QStringLiteral("172"), QStringLiteral("16"), QStringLiteral("255"), QStringLiteral("254")});
        return Montrer(Expliquer(m));
    });
    Captures::Ajouter(QStringLiteral("FExplication-sousreseau"), [] {
        ExerciceSousReseau x;
        x.AdresseReseau = {0, 192, 168, 5, 0};
        x.CalculerSolution(3, 5);
        return Montrer(Expliquer(x));
    });
    Captures::Ajouter(QStringLiteral("FExplication-supernet"), [] {
        ModeleSurReseau m;
        m.DefinirSujet(8, {200, 10, 16, 0});
        m.CalculerDerniereAdresse();
        return Montrer(Expliquer(m));
    });
    Captures::Ajouter(QStringLiteral("FExplication-tableau"), [] {
        ModeleTableau m;
        m.CalculerSolution(3, 3, 5, 9, {200, 17, 40});
        return Montrer(Expliquer(m));
    });
    Captures::Ajouter(QStringLiteral("FAide"), [] {
        Aide::Ouvrir(QStringLiteral("sousreseaux"));
        // A null result is reported by the capture loop as a failed capture rather than grabbed.
        return static_cast<QWidget*>(Fenetres::Existante<FAide>());
    });
    return true;
}();

} // namespace
