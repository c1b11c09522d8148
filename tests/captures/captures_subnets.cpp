#include "Captures.h"
#include "FSousReseau.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The generator stopped on an exercise, with the learner's answers typed in: the first
// three right, then a slip on the subnet and the broadcast address.
FSousReseau* exerciceRempli()
{
    auto* f = Fenetres::Charger<FSousReseau>();
    f->Afficher();
    f->Timer1->DefinirActive(false);
    f->bArreter_Click();
    const ExerciceSousReseau& e = f->Modele();
    auto taper = [f](const QString& nom, const QString& texte) {
        f->findChild<QLineEdit*>(nom)->setText(texte);
    };
    taper(QStringLiteral("TNbSousReseau"), e.SolNbSousReseau);
    for (int i = 1; i <= 4; ++i) {
        taper(QStringLiteral("TsrOctet_%1").arg(i), e.SolsrOctet[i]);
        taper(QStringLiteral("TbroadcastOctet_%1").arg(i), e.SolBroadcastOctet[i]);
    }
    taper(QStringLiteral("TsrOctet_4"), QStringLiteral("1"));
    taper(QStringLiteral("TbroadcastOctet_3"), QStringLiteral("0") + e.SolBroadcastOctet[3]);
    return f;
}

const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FSousReseau"), [] {
        return static_cast<QWidget*>(exerciceRempli());
    });
    Captures::Ajouter(QStringLiteral("FSousReseau-corrige"), [] {
        FSousReseau* f = exerciceRempli();
        f->BReponse_Click();
        return static_cast<QWidget*>(f);
    });
    return true;
}();

} // namespace
