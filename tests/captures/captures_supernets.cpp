#include "Captures.h"
#include "FSurReseau.h"

#include <QLineEdit>

namespace {

// The generator stopped on the block of 8 networks from 200.10.16.0, with the learner's
// answers typed in: the last address and the supernet right, a slip in the mask.
FSurReseau* exerciceRempli()
{
    auto* f = Fenetres::Charger<FSurReseau>();
    f->Afficher();
    f->ArreterSur(8, {200, 10, 16, 0});
    const char* cases[] = {"TIpOctet", "TMasqueOctet", "TsrOctet"};
    const char* reponses[][4] = {{"200", "10", "23", "0"}, {"255", "255", "240", "0"}, {"200", "10", "16", "0"}};
    for (int rangee = 0; rangee < 3; ++rangee)
        for (int i = 1; i <= 4; ++i)
            f->findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(QLatin1String(cases[rangee])).arg(i))
                ->setText(QLatin1String(reponses[rangee][i - 1]));
    return f;
}

const bool enregistrees = [] {
    Captures::Ajouter(QStringLiteral("FSurReseau"), [] {
        return static_cast<QWidget*>(exerciceRempli());
    });
    Captures::Ajouter(QStringLiteral("FSurReseau-corrige"), [] {
        FSurReseau* f = exerciceRempli();
        f->BReponse_Click();
        return static_cast<QWidget*>(f);
    });
    return true;
}();

} // namespace
