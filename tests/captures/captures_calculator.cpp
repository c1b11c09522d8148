/*
 * Registers the calculator picture: the pause is set to zero before loading, then a decimal value
 * is typed into TDec and converted through BDec2Ipv4_Click.
 */
#include "Captures.h"
#include "FCalculatrice.h"

#include <QLineEdit>

namespace {
const bool enregistree = [] {
    Captures::Ajouter(QStringLiteral("FCalculatrice"), [] {
        FCalculatrice::DefinirDureePause(0);
        auto* f = Fenetres::Charger<FCalculatrice>();
        f->Afficher();
        f->findChild<QLineEdit*>(QStringLiteral("TDec"))->setText(QStringLiteral("3232235777"));
        f->BDec2Ipv4_Click();
        return static_cast<QWidget*>(f);
    });
    return true;
}();
} // namespace
