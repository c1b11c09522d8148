// The calculator's entries: a decimal value and a dotted address, as typed. An accepted
// entry must convert there and back to the same value.
#include "Entree.h"
#include "basCalculatrice.h"
#include "basZUNombre.h"

using namespace Calculatrice;

namespace {

// QueDesChiffres is true only for a non-empty text made solely of the digits 0 to 9, so an empty
// text fails even though the loop finds no bad character.
bool QueDesChiffres(const QString& texte)
{
    for (QChar c : texte)
        if (c < u'0' || c > u'9')
            return false;
    return !texte.isEmpty();
}

void Entier(FuzzedDataProvider& donnees)
{
    // The bound can be any 32-bit value, from 0 to 4294967295, so the checks below also cover a
    // bound of zero.
    const auto maxi = donnees.ConsumeIntegral<uint32_t>();
    const QString texte = Fuzz::Texte(donnees);
    const auto valeur = LireEntier(texte, maxi);
    if (valeur) {
        VERIFIER(*valeur <= maxi);
        // An accepted text may carry blanks around it, but once trimmed it holds digits only, with
        // no sign and no decimal point.
        VERIFIER(QueDesChiffres(texte.trimmed()));
    }
}

void VersIpv4(const QString& texte)
{
    const auto e = DecimalVersIpv4(texte);
    if (!e)
        return;
    VERIFIER(e->DecIpv4 == texte);
    VERIFIER(e->BinIpv4[0].size() == 32);
    const auto retour = Ipv4VersDecimal(e->AdresseIpv4);
    VERIFIER(retour.has_value());
    // The address read back is compared with the canonical reading of the typed text, so a typed
    // "007" must come back as "7", not as typed.
    VERIFIER(retour->DecIpv4 == QString::number(*LireEntier(texte, 4294967295u)));
    VERIFIER(retour->BinIpv4[0] == e->BinIpv4[0]);
}

void VersDecimal(const QString& texte)
{
    const auto e = Ipv4VersDecimal(texte);
    if (!e) {
        // A refusal needs at least one of the four dotted parts to be missing or outside 0 to 255;
        // section(u'.', 3) keeps everything after the third dot, so for "1.2.3.4.5" the tested
        // last part is "4.5".
        VERIFIER(texte.count(u'.') < 3 || !LireEntier(texte.section(u'.', 0, 0), 255)
                 || !LireEntier(texte.section(u'.', 1, 1), 255) || !LireEntier(texte.section(u'.', 2, 2), 255)
                 || !LireEntier(texte.section(u'.', 3), 255));
        return;
    }
    VERIFIER(e->AdresseIpv4 == texte);
    VERIFIER(e->BinIpv4[0].size() == 32);
    const auto retour = DecimalVersIpv4(e->DecIpv4);
    VERIFIER(retour.has_value());
    // Index 0 of BinIpv4 holds the 32 bits of the address, and indices 1 to 4 hold 8 bits each;
    // each octet read back is the canonical decimal of its typed octet, so "010" comes back as
    // "10".
    for (int i = 1; i <= 4; ++i) {
        VERIFIER(e->BinIpv4[i].size() == 8);
        VERIFIER(retour->OctetIpv4[i] == QString::number(*LireEntier(e->OctetIpv4[i], 255)));
    }
}

void Resumer(FuzzedDataProvider& donnees)
{
    Affichage a;
    a.Tipv4 = Fuzz::Texte(donnees);
    for (int i = 0; i <= 4; ++i) {
        a.LOctet[i] = Fuzz::Texte(donnees, 8);
        a.LBin[i] = Fuzz::Texte(donnees, 8);
    }
    a.LDec = Fuzz::Texte(donnees);
    // Whatever the texts, the summary still holds at least four CRLF line ends.
    VERIFIER(Resume(a).count(QStringLiteral("\r\n")) >= 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    switch (donnees.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        Entier(donnees);
        break;
    case 1:
        VersIpv4(Fuzz::Texte(donnees));
        break;
    case 2:
        VersDecimal(Fuzz::Texte(donnees));
        break;
    default:
        Resumer(donnees);
        break;
    }
    return 0;
}
