// The subnet exercise: any classful network and subnet choice the window can show, then any
// texts in the nine answer boxes. The solution's own texts must score nine out of nine.
#include "Entree.h"
#include "ExerciceSousReseau.h"
#include "basIPv4code.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    ExerciceSousReseau exercice;
    // The drawn address, any four octets: a class D or E draw keeps no network.
    std::array<int16_t, 5> adresse {};
    for (int i = 1; i <= 4; ++i)
        adresse[i] = donnees.ConsumeIntegral<uint8_t>();
    exercice.DefinirTirage([&adresse] { OctetCourant = adresse; });
    exercice.GenerationAdresseReseau();
    const int n = donnees.ConsumeIntegralInRange(-1, 31);
    const int k = donnees.ConsumeIntegralInRange(-1, 1 << 12);
    if (!exercice.CalculerSolution(n, k))
        return 0;
    VERIFIER(exercice.NbBitsReseau + exercice.NbBitsSousReseau + exercice.NbBitsPoste == 32);

    ReponseSousReseau juste;
    juste.NbSousReseau = exercice.SolNbSousReseau;
    juste.srOctet = exercice.SolsrOctet;
    juste.broadcastOctet = exercice.SolBroadcastOctet;
    VERIFIER(exercice.CorrectionSR(juste).Erreurs == 0);
    VERIFIER(exercice.Note == 9);

    ReponseSousReseau reponse;
    reponse.NbSousReseau = Fuzz::Texte(donnees, 16);
    for (int i = 1; i <= 4; ++i) {
        reponse.srOctet[i] = Fuzz::Texte(donnees, 8);
        reponse.broadcastOctet[i] = Fuzz::Texte(donnees, 8);
    }
    const CorrectionSousReseau c = exercice.CorrectionSR(reponse);
    int marques = c.NbSousReseauFaux;
    for (int i = 1; i <= 4; ++i)
        marques += c.srOctetFaux[i] + c.broadcastOctetFaux[i];
    VERIFIER(c.Erreurs == marques);
    VERIFIER(exercice.Note == 9 - marques && exercice.NbErreurs == marques);
    return 0;
}
