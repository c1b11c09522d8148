// The supernet exercise: any block the window can hold, then any texts in the twelve
// answer boxes. The solution's own texts, blanks around them or not, score twelve.
#include "Entree.h"
#include "ModeleSurReseau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    // The block size is a power of two from 2 (1 << 1) to 4096 (1 << 12).
    const int16_t tailleBloc = static_cast<int16_t>(1 << donnees.ConsumeIntegralInRange(1, 12));
    ModeleSurReseau::Octets premiere {};
    premiere[0] = donnees.ConsumeIntegralInRange<int16_t>(194, 207);
    if (tailleBloc < 256) {
        premiere[1] = donnees.ConsumeIntegral<uint8_t>();
        // A block smaller than 256 stays within the third octet: its start is at most 256 - size,
        // so with 64 addresses the start ranges from 0 to 192.
        premiere[2] = donnees.ConsumeIntegralInRange<int16_t>(0, 256 - tailleBloc);
    } else {
        // A larger block spans whole third octets, which limits the second octet; for 4096
        // addresses, 4096 / 256 = 16, so the second octet goes up to 240.
        premiere[1] = donnees.ConsumeIntegralInRange<int16_t>(0, 256 - tailleBloc / 256);
    }

    ModeleSurReseau modele;
    modele.DefinirSujet(tailleBloc, premiere);
    modele.CalculerDerniereAdresse();
    const ModeleSurReseau::TextesSolution solution = modele.Solution();
    VERIFIER(solution.longueurCommune >= 0 && solution.longueurCommune <= 32);

    ModeleSurReseau::Reponse juste {solution.derniere, solution.masque, solution.supernet};
    // Blanks are added around the first box to show that the correction trims what is typed before
    // comparing it.
    juste.derniere[0] = QStringLiteral("  ") + juste.derniere[0] + QStringLiteral(" ");
    VERIFIER(modele.Corriger(juste).erreurs == 0);
    VERIFIER(modele.Note() == ModeleSurReseau::ChampsReponse);

    // The exercise is emptied here so that the error count and the note checked below come from
    // the fuzzed answer alone, not from the full marks above.
    modele.ViderExercice();
    ModeleSurReseau::Reponse reponse;
    for (int i = 0; i < 4; ++i) {
        reponse.derniere[i] = Fuzz::Texte(donnees, 8);
        reponse.masque[i] = Fuzz::Texte(donnees, 8);
        reponse.supernet[i] = Fuzz::Texte(donnees, 8);
    }
    const ModeleSurReseau::Correction c = modele.Corriger(reponse);
    int marques = 0;
    for (int i = 0; i < 4; ++i)
        marques += c.derniereFausse[i] + c.masqueFaux[i] + c.supernetFaux[i];
    VERIFIER(c.erreurs == marques && modele.NbErreursExercice() == marques);
    VERIFIER(modele.Note() == ModeleSurReseau::ChampsReponse - marques);
    return 0;
}
