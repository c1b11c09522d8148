#include "Captures.h"
#include "FInfosWeb.h"
#include "basMiseAJour.h"

namespace {
const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FInfosWeb"), [] {
        // A first start's settings: the automatic check is on. Opening the window reads
        // them and touches no network.
        CreerFichierParametres();
        auto* f = Fenetres::Charger<FInfosWeb>();
        f->Afficher();
        return static_cast<QWidget*>(f);
    });
    return true;
}();
} // namespace
