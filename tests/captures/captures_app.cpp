/*
 * Registers five start-up and message windows for the screenshot run while statics are
 * initialized; the bool exists only so the lambda runs once. Each preparer loads its window
 * through Fenetres::Charger and returns it as a QWidget, and windows driven by Timer1 have it
 * stopped so nothing moves between loading and the grab.
 */
#include "Captures.h"
#include "Dialogues.h"
#include "FAuRevoir.h"
#include "FAvertissement.h"
#include "FLanceur.h"
#include "FMessage.h"
#include "FPrincipal.h"

namespace {
const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FPrincipal"), [] {
        auto* f = Fenetres::Charger<FPrincipal>();
        f->Afficher();
        return static_cast<QWidget*>(f);
    });
    Captures::Ajouter(QStringLiteral("FLanceur"), [] {
        auto* f = Fenetres::Charger<FLanceur>();
        // The window is not shown here: the capture loop shows any returned window that is still
        // hidden before processing events.
        f->Timer1->DefinirActive(false);
        return static_cast<QWidget*>(f);
    });
    Captures::Ajouter(QStringLiteral("FAuRevoir"), [] {
        auto* f = Fenetres::Charger<FAuRevoir>();
        f->Timer1->DefinirActive(false);
        return static_cast<QWidget*>(f);
    });
    Captures::Ajouter(QStringLiteral("FMessage"), [] {
        auto* f = Fenetres::Charger<FMessage>();
        f->Remplir(QStringLiteral("Une seule instance de programme doit être active"), 3, QString(), QString());
        return static_cast<QWidget*>(f);
    });
    Captures::Ajouter(QStringLiteral("FAvertissement"), [] {
        return static_cast<QWidget*>(Fenetres::Charger<FAvertissement>());
    });
    return true;
}();
} // namespace
