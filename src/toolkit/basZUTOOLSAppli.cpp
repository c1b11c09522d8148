#include "basZUTOOLSAppli.h"
#include "Aleatoire.h"
#include "Globales.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

void MelangerOrdre(int16_t n, bool baseZero)
{
    // Reuses gOrdre's buffer when it is large enough: the supernet window calls this on
    // every tick of its generator.
    const int taille = std::max<int>(n, -1) + 1;
    gOrdre.resize(taille);
    int16_t* ordre = gOrdre.data();
    std::fill(ordre, ordre + taille, int16_t(0));
    if (n < 1)
        return;

    const int premier = baseZero ? 0 : 1;
    const int dernier = baseZero ? n - 1 : n;
    for (int i = premier; i <= dernier; ++i)
        ordre[i] = static_cast<int16_t>(i);

    Aleatoire::ReensemencerHorloge();
    for (int passe = 0; passe < 10; ++passe) {
        for (int i = premier; i <= dernier; ++i) {
            // Computed in double so that r x dernier stays below dernier: j is 1 to dernier
            // (1 when dernier is 0, which is element n, still inside the array).
            const int j = static_cast<int>(double(Aleatoire::Tirer()) * dernier) + 1;
            std::swap(ordre[i], ordre[j]);
        }
    }
}

void Attendre(int n)
{
    const int fois = std::max(n, 1);
    for (int k = 0; k < fois; ++k)
        QCoreApplication::processEvents();
}
