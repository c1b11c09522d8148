/*
 * Builds the worked explanation of a corrected class exercise from the shared current values
 * (OctetCourant, ClasseCourante, TypeCourant, MasqueCourant). Expliquer chooses the path from the
 * model's mode. Decoding runs Decoder for three numbered steps. Proposing first restates the
 * request through Demande, then either stops on a rejected entry or decodes the typed address and
 * ends with Verdict. kPlages gives each class's leading bits and first-octet range, and index 0
 * serves as the fallback for any class outside 1 to 6.
 */
#include "ExplicationClasses.h"
#include "ModeleClasses.h"
#include "basIPv4code.h"

namespace {

struct Plage
{
    const char* bits; // leading bits of the first octet
    // Lowest and highest first octet for those leading bits; both are 0 in the fallback entry at
    // index 0.
    int premier;
    int dernier;
};

// By class number 1 to 6: the leading bits and the range of the first octet they give.
constexpr Plage kPlages[7] = {
    {"", 0, 0},       {"0", 0, 127},     {"10", 128, 191}, {"110", 192, 223},
    {"1110", 224, 239}, {"11110", 240, 247}, {"11111", 248, 255},
};

QString Nom(int16_t classe)
{
    // Reserved addresses read "réservée"; every other class reads "classe " followed by the letter
    // that LettreClasse gives.
    return classe == ClasseReservee ? QStringLiteral("réservée") : QStringLiteral("classe ") + LettreClasse(classe);
}

// Octets 2 to 4 that make the host part of a class A, B or C address, as "octets 3 et 4".
QString OctetsHote(int16_t classe)
{
    switch (classe) {
    case ClasseA: return QStringLiteral("octets 2, 3 et 4");
    case ClasseB: return QStringLiteral("octets 3 et 4");
    // Class C and any other value land here. RaisonType reaches this function only for classes A,
    // B and C.
    default: return QStringLiteral("octet 4");
    }
}

QString ValeursHote(int16_t classe)
{
    QStringList valeurs;
    for (int k = classe + 1; k <= 4; ++k)
        valeurs << QString::number(OctetCourant[k]);
    return valeurs.join(u'.');
}

QString RaisonType(int16_t classe, int16_t type)
{
    // Classes D, E and reserved are answered before any host part is built, because their type
    // does not depend on one.
    if (classe == ClasseD)
        return QStringLiteral("Les adresses de classe D désignent un groupe de machines : le type est Multicast.");
    if (classe == ClasseE || classe == ClasseReservee)
        return QStringLiteral("Les adresses de classe E et les adresses réservées ne sont pas attribuées aux machines : "
                              "le type est « Non concerné ».");
    const QString hote = QStringLiteral("La partie hôte (") + OctetsHote(classe) + QStringLiteral(" : ")
        + ValeursHote(classe) + QStringLiteral(")");
    QString raison;
    switch (type) {
    case TypeBroadcast:
        raison = hote + QStringLiteral(" a tous ses bits à 1 : c'est l'adresse de diffusion (Broadcast) du réseau.");
        break;
    case TypeAdresseReseau:
        raison = hote + QStringLiteral(" a tous ses bits à 0 : c'est l'adresse du réseau lui-même (Adresse réseau).");
        break;
    case TypeLoopBack:
        // The host phrase is reused mid-sentence, so its first letter is lowered: "La partie hôte"
        // becomes "la partie hôte".
        raison = QStringLiteral("Le premier octet 127 est réservé au bouclage de la machine sur elle-même, et ")
            + hote.front().toLower() + hote.mid(1) + QStringLiteral(" n'est ni toute à 0 ni toute à 1 : LoopBack.");
        break;
    default:
        raison = hote + QStringLiteral(" n'est ni toute à 0 ni toute à 1 : c'est l'adresse d'une machine (Unicast).");
        break;
    }
    // A 127 address whose host part is all 0 or all 1 was classed as network or broadcast, not
    // LoopBack. The added sentence states that order of tests.
    if (OctetCourant[1] == 127 && (type == TypeBroadcast || type == TypeAdresseReseau))
        raison += QStringLiteral(" La diffusion et l'adresse réseau se reconnaissent avant le bouclage, même pour 127.");
    return raison;
}

QString RaisonMasque(int16_t classe)
{
    switch (classe) {
    case ClasseA: return QStringLiteral("En classe A la partie réseau est le premier octet : 8 bits à 1.");
    case ClasseB: return QStringLiteral("En classe B la partie réseau est faite des deux premiers octets : 16 bits à 1.");
    case ClasseC: return QStringLiteral("En classe C la partie réseau est faite des trois premiers octets : 24 bits à 1.");
    default: return QStringLiteral("Les classes D, E et réservées n'ont pas de masque par défaut.");
    }
}

// The three steps that decode the current address, numbered from `premiere`.
void Decoder(Explication& e, int premiere)
{
    // Step numbers start at premiere, so the same three steps serve as 1–3 when decoding and as
    // 3–5 after a proposal.
    const int16_t classe = ClasseCourante;
    const QString bits = ModeleClasses::IndiceBinaire();
    // A class outside 1 to 6 falls back to the empty entry, so tete is 0 and the whole octet is
    // drawn unmarked.
    const Plage& plage = kPlages[classe >= 1 && classe <= 6 ? classe : 0];
    const int tete = int(qstrlen(plage.bits));

    e.Etape(QStringLiteral("%1. La classe : le premier octet en binaire").arg(premiere));
    e.Paragraphe(QStringLiteral("Le premier octet vaut %1, soit %2 en binaire.").arg(OctetCourant[1]).arg(bits));
    // The first tete bits are marked as the class part and the rest are left plain: class C
    // ("110") marks 3 bits and leaves 5.
    e.Binaire({{QStringLiteral("octet1"), QStringLiteral("Premier octet"), bits, QString::number(OctetCourant[1])}},
              {{tete, Explication::Partie::Classe}, {8 - tete, Explication::Partie::Aucune}});
    e.Paragraphe(QStringLiteral("Il commence par %1 : c'est la %2, dont le premier octet va de %3 à %4.")
                     .arg(QString::fromLatin1(plage.bits), Nom(classe))
                     .arg(plage.premier)
                     .arg(plage.dernier));
    e.Resultat(QStringLiteral("classe"), QStringLiteral("Classe"), LibelleClasse(classe));

    e.Etape(QStringLiteral("%1. Le type").arg(premiere + 1));
    e.Paragraphe(RaisonType(classe, TypeCourant));
    e.Resultat(QStringLiteral("type"), QStringLiteral("Type"), LibelleType(TypeCourant));

    e.Etape(QStringLiteral("%1. Le masque par défaut").arg(premiere + 2));
    e.Paragraphe(RaisonMasque(classe));
    e.Resultat(QStringLiteral("masque"), QStringLiteral("Masque par défaut"), LibelleMasque(MasqueCourant));
}

// Restates the request: the chosen class's first-octet range and leading bits, then the rule its
// type must meet. The default branch covers « Non concerné » and any other type value.
QString Demande(int16_t classe, int16_t type)
{
    const Plage& plage = kPlages[classe >= 1 && classe <= 6 ? classe : 0];
    QString texte = QStringLiteral("Une adresse de %1 a un premier octet de %2 à %3 (bits de tête %4)")
                        .arg(Nom(classe))
                        .arg(plage.premier)
                        .arg(plage.dernier)
                        .arg(QString::fromLatin1(plage.bits));
    switch (type) {
    case TypeUnicast:
        texte += QStringLiteral(" ; Unicast : sa partie hôte (") + OctetsHote(classe)
            + QStringLiteral(") n'est ni toute à 0 ni toute à 1");
        break;
    case TypeBroadcast:
        texte += QStringLiteral(" ; Broadcast : sa partie hôte (") + OctetsHote(classe)
            + QStringLiteral(") est toute à 1, chaque octet à 255");
        break;
    case TypeAdresseReseau:
        texte += QStringLiteral(" ; Adresse réseau : sa partie hôte (") + OctetsHote(classe)
            + QStringLiteral(") est toute à 0");
        break;
    case TypeLoopBack:
        texte += QStringLiteral(" ; LoopBack : son premier octet est 127, sa partie hôte ni toute à 0 ni toute à 1");
        break;
    case TypeMulticast:
        texte += QStringLiteral(" ; Multicast : toute adresse de classe D l'est");
        break;
    default:
        texte += QStringLiteral(" ; « Non concerné » : toute adresse de classe E ou réservée l'est");
        break;
    }
    return texte + u'.';
}

QString Verdict(const QString& quoi, const QString& demande, const QString& obtenu)
{
    // Compares the displayed labels, so "juste" means the requested and obtained texts are
    // identical.
    return QStringLiteral("%1 demandé : %2 ; votre adresse : %3 — %4.")
        .arg(quoi, demande, obtenu, demande == obtenu ? QStringLiteral("juste") : QStringLiteral("faux"));
}

} // namespace

Explication Expliquer(const ModeleClasses& modele)
{
    // In decoding mode the explanation is a title with the current address plus steps 1 to 3, and
    // nothing more.
    if (modele.ModeCourant() == ModeleClasses::Decoder) {
        Explication e(QStringLiteral("Décoder l'adresse ") + ModeleClasses::AdresseCourante());
        Decoder(e, 1);
        return e;
    }

    Explication e(QStringLiteral("Proposer une adresse de classe %1, de type %2")
                      .arg(LibelleClasse(modele.ClasseChoisie), LibelleType(modele.TypeChoisi)));
    e.Etape(QStringLiteral("1. Ce qui était demandé"));
    e.Paragraphe(Demande(modele.ClasseChoisie, modele.TypeChoisi));
    e.Resultat(QStringLiteral("classeDemandee"), QStringLiteral("Classe demandée"), LibelleClasse(modele.ClasseChoisie));
    e.Resultat(QStringLiteral("typeDemande"), QStringLiteral("Type demandé"), LibelleType(modele.TypeChoisi));
    // A rejected entry has no address to decode, so the explanation stops after step 2 with the
    // three-error rule.
    if (modele.PropositionRejetee) {
        e.Etape(QStringLiteral("2. Votre réponse"));
        e.Paragraphe(QStringLiteral("Les quatre cases ne forment pas une adresse IP : chaque octet s'écrit en chiffres, "
                                    "de 0 à 255, et aucune case ne reste vide. La réponse compte pour 3 erreurs."));
        return e;
    }
    e.Etape(QStringLiteral("2. Votre adresse : ") + ModeleClasses::AdresseCourante());
    // Steps 3 to 5 decode the typed address. Step 6 then compares only class and type; the mask is
    // not judged.
    Decoder(e, 3);
    e.Etape(QStringLiteral("6. Le verdict"));
    e.Paragraphe(Verdict(QStringLiteral("Classe"), LibelleClasse(modele.ClasseChoisie), LibelleClasse(ClasseCourante)));
    e.Paragraphe(Verdict(QStringLiteral("Type"), LibelleType(modele.TypeChoisi), LibelleType(TypeCourant)));
    return e;
}
