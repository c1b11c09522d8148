// Adrelo's start-up, then every window of this build opened once, one after the other,
// the way a learner goes through them: each is loaded, shown, painted and unloaded before
// the next; the main window hides while an exercise or the calculator is open and comes
// back after it, as the program does. bench/mesurer reads the peak resident memory of the whole process.
//
//   banc_fenetres [scratch folder]     prints the windows it opened; exit status 0 when
//                                      every one of them was painted

#include "Banc.h"
#include "FAuRevoir.h"
#include "FAvertissement.h"
#include "FLanceur.h"
#include "FMessage.h"
#include "FPrincipal.h"
#include "Fenetres.h"
#include "Globales.h"
#include "baszuPrincipal.h"

#include "FRapport.h"
#include "ModeleTableau.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <functional>

namespace {

QString TexteRapport()
{
    ModeleTableau tableau;
    tableau.Ouvrir();
    tableau.Commencer([](const QString&, const QString&) { return std::optional<QString>(); });
    tableau.RemplirAvecSolution();
    tableau.Corriger();
    return tableau.TexteRapport();
}

struct Etape
{
    QString nom;
    int exercice;
    std::function<Fenetre*()> charger;
    // The exercises and the calculator are opened by the main window, which hides itself
    // until they end (the report window opens over the table, the main window still hidden).
    bool principaleCachee = false;
};

Etape parNom(const char* nom, int exercice = 0, bool principaleCachee = false)
{
    const QString n = QLatin1String(nom);
    return {n, exercice, [n] { return Fenetres::Charger(n); }, principaleCachee};
}

} // namespace

extern "C" Q_DECL_EXPORT int adrelo_fenetres(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Banc::Preparer(QApplication::arguments().value(1));
    // Gives way from the splash to the main window as soon as the splash has been painted,
    // as its "&Ok" button does (the update check is off).
    Banc::ApresPeintureDuLanceur([](FLanceur* splash) {
        if (splash)
            splash->BOk_Click();
    });
    if (!Main())
        return 1;

    FPrincipal* principale = Fenetres::Existante<FPrincipal>();
    if (!principale || !principale->isVisible() || !Banc::AttendrePeinture(principale)) {
        std::fputs("banc_fenetres: the main window was not shown\n", stderr);
        return 1;
    }
    QStringList ouvertes{QStringLiteral("FLanceur"), QStringLiteral("FPrincipal")};
    QStringList manquees;

    const QList<Etape> etapes = {
        parNom("FClasses", 1, true),
        parNom("FSousReseau", 3, true),
        parNom("FSurReseau", 4, true),
        parNom("FTableau", 5, true),
        parNom("FCalculatrice", 1, true),
        {QStringLiteral("FRapport"), 5,
         [] {
             FRapport* r = Fenetres::Charger<FRapport>();
             r->DefinirTexte(TexteRapport());
             return r;
         },
         true},
        parNom("FAbout"),
        parNom("FEgg"),
        parNom("FInfosWeb"),
        {QStringLiteral("FMessage"), 0,
         [] {
             FMessage* m = Fenetres::Charger<FMessage>();
             m->Remplir(QStringLiteral("Vous avez fait 0 erreur"), 1, QString(), QString());
             return m;
         }},
        {QStringLiteral("FAvertissement"), 0, [] { return Fenetres::Charger<FAvertissement>(); }},
        {QStringLiteral("FAuRevoir"), 0, [] { return Fenetres::Charger<FAuRevoir>(); }},
    };
    for (const Etape& etape : etapes) {
        gExercice = static_cast<int16_t>(etape.exercice);
        QPointer<Fenetre> f = etape.charger();
        if (!f)
            continue; // not part of this build
        if (etape.principaleCachee)
            principale->hide();
        f->Afficher();
        if (f && Banc::AttendrePeinture(f))
            ouvertes << etape.nom;
        else
            manquees << etape.nom;
        if (f)
            f->Decharger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (etape.principaleCachee && !principale->isVisible()) {
            FPrincipal::Revenir();
            if (!Banc::AttendrePeinture(principale))
                manquees << QStringLiteral("FPrincipal");
        }
    }
    std::printf("%lld %s\n", static_cast<long long>(ouvertes.size()), qPrintable(ouvertes.join(QLatin1Char(' '))));
    if (!manquees.isEmpty()) {
        std::fprintf(stderr, "banc_fenetres: not painted: %s\n", qPrintable(manquees.join(QLatin1Char(' '))));
        return 1;
    }
    return 0;
}
