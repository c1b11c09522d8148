/*
 * Builds the worked explanation of a corrected table from the model's solution texts, indexed by
 * zone number. Zone 2 holds the address as 32 binary digits, and the network, subnet and host
 * parts are cut from it by the model's three bit counts. The steps follow the order of derivation
 * rather than zone numbers. Each step's text refers only to zones already explained. The four
 * binary rows share one split into network, subnet and host parts.
 */
#include "ExplicationTableau.h"
#include "ModeleTableau.h"
#include "basZUNombre.h"

#include <array>

namespace {

// A dotted address as 32 bits.
QString BitsDe(const QString& pointee)
{
    // The octets are converted one at a time in dotted order and their bit groups joined, first
    // octet leftmost, with CompleterOctets applied to each before it is appended.
    QString bits;
    for (const QString& octet : pointee.split(u'.')) {
        QString b = DecimalVersBinaire(octet);
        CompleterOctets(b, true);
        bits += b;
    }
    return bits;
}

} // namespace

Explication Expliquer(const ModeleTableau& m)
{
    using P = Explication::Partie;
    const auto& s = m.TabSolution;
    // Example for a /27 in class C: res = 24, sr = 3 and noeud = 5, so the subnet field is bits 24
    // to 26 of the binary address and the host field bits 27 to 31.
    const int res = m.NbBitReseau;
    const int sr = m.NbBitSR;
    const int noeud = m.NbBitNoeud;
    const QString adresse = s[2];
    const QString champSR = adresse.mid(res, sr);
    const QString champNoeud = adresse.mid(res + sr, noeud);
    const QList<Explication::Morceau> decoupage{{res, P::Reseau}, {sr, P::SousReseau}, {noeud, P::Hote}};

    Explication e(QStringLiteral("Le tableau de l'adresse ") + s[1]);
    QStringList donnees;
    // Only positive zone numbers from ZonesDonnees are named as given values; when none is
    // positive the paragraph is left out.
    for (int16_t z : Tableau::ZonesDonnees(m.GenreCourant()))
        if (z > 0)
            donnees << QStringLiteral("(%1)").arg(z);
    if (!donnees.isEmpty())
        e.Paragraphe(QStringLiteral("Les valeurs données étaient ") + donnees.join(QStringLiteral(", "))
                     + QStringLiteral(" ; chaque autre valeur se déduit d'elles, comme suit."));
    if (m.CasSpecial)
        e.Paragraphe(QStringLiteral("Aucune valeur donnée ne fixe ici la partie réseau : toute adresse de la bonne classe "
                                    "convient, et le tableau ci-dessous en suit une."));

    const QString classe = s[3];
    // The first dotted octet of (1), shown next to the first 8 binary digits of (2) so that the
    // class can be read from both.
    const QString premier = s[1].section(u'.', 0, 0);
    // Each zone becomes a heading, its reasoning and its value, the value keyed "zone" plus the
    // zone number.
    auto zone = [&](int i, const QString& etape) {
        e.Etape(Tableau::Libelle(i));
        e.Paragraphe(etape);
        e.Resultat(QStringLiteral("zone%1").arg(i), Tableau::Libelle(i), s[i]);
    };

    zone(3, QStringLiteral("Le premier octet %1 (%2 en binaire) désigne la classe %3 : de 1 à 126 la classe A, de 128 "
                           "à 191 la classe B, de 192 à 223 la classe C.")
                .arg(premier, adresse.left(8), classe));
    zone(6, QStringLiteral("La classe %1 a une partie réseau de %2 bits.").arg(classe).arg(res));
    // With the /27 example: 27 - 24 = 3.
    zone(7, QStringLiteral("Les bits à 1 du masque (5) moins ceux du réseau (6) : %1 − %2 = %3.")
                .arg(res + sr)
                .arg(res)
                .arg(sr));
    // With the /27 example: 32 - 24 - 3 = 5.
    zone(8, QStringLiteral("Ce qui reste des 32 bits : 32 − %1 − %2 = %3.").arg(res).arg(sr).arg(noeud));
    zone(5, QStringLiteral("« / » suivi du nombre de bits à 1 du masque, réseau (6) et sous-réseau (7) : %1 + %2 = %3.")
                .arg(res)
                .arg(sr)
                .arg(res + sr));
    zone(4, QStringLiteral("%1 bits à 1 puis %2 bits à 0, chaque octet en décimal.").arg(res + sr).arg(noeud));
    // With the /27 example: 2^3 - 2 = 6 subnets; the value shown is the solution's own zone 9.
    zone(9, QStringLiteral("2^(7) − 2 = 2^%1 − 2 = %2 : les combinaisons « Full 0 » et « Full 1 » de la partie "
                           "sous-réseau sont interdites (RFC 1860).")
                .arg(sr)
                .arg(s[9]));
    // With the /27 example: 2^5 - 2 = 30 hosts.
    zone(10, QStringLiteral("2^(8) − 2 = 2^%1 − 2 = %2 : la partie hôte ne peut être ni toute à 0 (l'adresse du "
                            "sous-réseau) ni toute à 1 (sa diffusion).")
                 .arg(noeud)
                 .arg(s[10]));
    zone(13, QStringLiteral("La partie sous-réseau de l'adresse, %1, vaut %2 en décimal.")
                 .arg(champSR, BinaireVersDecimal(champSR).trimmed()));
    zone(14, QStringLiteral("La partie hôte de l'adresse, %1, vaut %2 en décimal.")
                 .arg(champNoeud, BinaireVersDecimal(champNoeud).trimmed()));
    zone(2, QStringLiteral("La partie réseau, puis le rang (13) en binaire sur %1 bits (%2), puis le rang (14) en "
                           "binaire sur %3 bits (%4) ; ci-dessous chaque partie sur son fond.")
                .arg(sr)
                .arg(champSR)
                .arg(noeud)
                .arg(champNoeud));
    // The mask, network and broadcast rows are rebuilt from their dotted texts, while the address
    // row reuses zone 2 directly; decoupage colours the same three parts on every row.
    e.Binaire({{QStringLiteral("binMasque"), Tableau::Libelle(4), BitsDe(s[4]), s[4]},
               {QStringLiteral("binAdresse"), Tableau::Libelle(1), adresse, s[1]},
               {QStringLiteral("binReseau"), Tableau::Libelle(11), BitsDe(s[11]), s[11]},
               {QStringLiteral("binDiffusion"), Tableau::Libelle(12), BitsDe(s[12]), s[12]}},
              decoupage);
    zone(1, QStringLiteral("Les quatre octets de (2), chacun en décimal, séparés par des points."));
    zone(11, QStringLiteral("L'adresse (1) avec tous les bits de la partie hôte à 0 : c'est le ET logique de (1) et "
                            "du masque (4)."));
    zone(12, QStringLiteral("L'adresse (1) avec tous les bits de la partie hôte à 1."));
    return e;
}
