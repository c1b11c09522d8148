#include "Captures.h"
#include "FAbout.h"
#include "FEgg.h"
#include "Fenetre.h"

namespace {
const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FAbout"), [] {
        auto* f = Fenetres::Charger<FAbout>();
        f->Timer1->DefinirActive(false);
        // Mid-turn: the chosen card and one more face up, two backs still down.
        for (int i = 0; i < 14; ++i)
            f->Timer1_Timer();
        f->Afficher();
        return static_cast<QWidget*>(f);
    });
    Captures::Ajouter(QStringLiteral("FEgg"), [] {
        auto* f = Fenetres::Charger<FEgg>();
        f->Timer1->DefinirActive(false);
        f->TimerFin->DefinirActive(false);
        // Turned once, then sent up past the turning height.
        f->Timer1_Timer();
        f->Timer1_Timer();
        f->PicCarteMontante_Click();
        for (int i = 0; i < 8; ++i)
            f->Timer1_Timer();
        f->Afficher();
        return static_cast<QWidget*>(f);
    });
    return true;
}();
} // namespace
