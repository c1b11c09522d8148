/*
 * Builds the worked steps of a corrected subnet exercise from the model's solution fields: the
 * mask, the subnet count, the subnet field in binary, then the subnet and broadcast addresses. It
 * only reads what CalculerSolution filled in, so its numbers are the ones the answer was checked
 * against. Each step pairs paragraphs with Resultat lines. Each bit row is split into network,
 * subnet and host parts by the same three widths.
 */
#include "ExplicationSousReseau.h"
#include "ExerciceSousReseau.h"
#include "basZUNombre.h"

namespace {

// Joins elements premier to 4 of a 1-based array; an empty separator glues binary octets into one
// 32-bit string.
QString Joindre(const std::array<QString, 5>& textes, int premier, const QString& separateur = QStringLiteral("."))
{
    QStringList morceaux;
    for (int i = premier; i <= 4; ++i)
        morceaux << textes[i];
    return morceaux.join(separateur);
}

QString Pointee(const ExerciceSousReseau::Octets& octets)
{
    // Dotted decimal of octets 1 to 4; element 0 is left out.
    return QStringLiteral("%1.%2.%3.%4").arg(octets[1]).arg(octets[2]).arg(octets[3]).arg(octets[4]);
}

} // namespace

Explication Expliquer(const ExerciceSousReseau& x)
{
    using P = Explication::Partie;
    const int n = x.NbBitsSousReseau;
    const QString reseau = Pointee(x.AdresseReseau);
    std::array<QString, 5> masqueDecimal;
    for (int i = 1; i <= 4; ++i)
        masqueDecimal[i] = BinaireVersDecimal(x.MasqueBinaire[i]).trimmed();
    const QString masque = Joindre(masqueDecimal, 1);
    const QString binMasque = Joindre(x.MasqueBinaire, 1, QString());
    // The three widths add up to 32, as CalculerSolution derives the host bits, so every Binaire
    // row is cut at the same places.
    const QList<Explication::Morceau> decoupage{{x.NbBitsReseau, P::Reseau}, {n, P::SousReseau}, {x.NbBitsPoste, P::Hote}};

    Explication e(QStringLiteral("Le sous-réseau n° %1 du réseau %2").arg(x.NumSousReseau).arg(reseau));

    e.Etape(QStringLiteral("1. Le réseau et son masque"));
    e.Paragraphe(QStringLiteral("Le réseau %1 est de classe %2 : sa partie réseau compte %3 bits.")
                     .arg(reseau, QString(QChar(u"XABC"[x.Classe])))
                     .arg(x.NbBitsReseau));
    e.Paragraphe(QStringLiteral("Le masque %1 a %2 bits à 1 : les %3 bits du réseau, puis %4 bits empruntés à la "
                                "partie hôte pour numéroter les sous-réseaux. Il reste %5 bits pour les hôtes.")
                     .arg(masque)
                     .arg(x.NbBitsReseau + n)
                     .arg(x.NbBitsReseau)
                     .arg(n)
                     .arg(x.NbBitsPoste));
    e.Binaire({{QStringLiteral("binMasque"), QStringLiteral("Masque"), binMasque, masque}}, decoupage);
    e.Resultat(QStringLiteral("masque"), QStringLiteral("Masque en décimal"), masque);

    e.Etape(QStringLiteral("2. Le nombre de sous-réseaux"));
    // With n = 3: 2^3 = 8, Full 0 is 000 and Full 1 is 111, and 8 − 2 = 6 comes from
    // SolNbSousReseau.
    e.Paragraphe(QStringLiteral("Avec %1 bits on écrit 2^%1 = %2 combinaisons. On retire « Full 0 » (%3, tous les bits "
                                "à 0 : il se confond avec l'adresse du réseau) et « Full 1 » (%4, tous les bits à 1 : "
                                "il se confond avec sa diffusion), interdits par la RFC 1860 : %2 − 2 = %5.")
                     .arg(n)
                     .arg(1 << n)
                     .arg(QString(n, u'0'), QString(n, u'1'))
                     .arg(x.SolNbSousReseau));
    e.Resultat(QStringLiteral("nbSousReseaux"), QStringLiteral("Nombre de sous-réseaux"), x.SolNbSousReseau);

    e.Etape(QStringLiteral("3. Le numéro du sous-réseau en binaire"));
    // PartieSousReseau already holds n bits, so k = 5 with n = 4 reads 0101.
    e.Paragraphe(QStringLiteral("Le sous-réseau n° %1 porte le nombre %1 écrit en binaire sur %2 bits dans sa partie "
                                "sous-réseau : %3.")
                     .arg(x.NumSousReseau)
                     .arg(n)
                     .arg(x.PartieSousReseau));
    e.Resultat(QStringLiteral("champSousReseau"), QStringLiteral("Partie sous-réseau"), x.PartieSousReseau);

    e.Etape(QStringLiteral("4. L'adresse du sous-réseau et sa diffusion"));
    e.Paragraphe(QStringLiteral("L'adresse du sous-réseau : la partie réseau, puis %1, puis les %2 bits d'hôte à 0. C'est "
                                "le ET logique du masque avec n'importe quelle adresse de ce sous-réseau. Sa diffusion "
                                "(broadcast) : les mêmes bits, mais ceux d'hôte tous à 1.")
                     .arg(x.PartieSousReseau)
                     .arg(x.NbBitsPoste));
    // These are the same decimal texts Verifier compared the answers with.
    const QString sousReseau = Joindre(x.SolsrOctet, 1);
    const QString diffusion = Joindre(x.SolBroadcastOctet, 1);
    // Both addresses share one bit table, so their host bits, all 0 and then all 1, line up under
    // the same split.
    e.Binaire({{QStringLiteral("binSousReseau"), QStringLiteral("Adresse du sous-réseau"),
                Joindre(x.SolsrOctetBin, 1, QString()), sousReseau},
               {QStringLiteral("binDiffusion"), QStringLiteral("Adresse de diffusion"),
                Joindre(x.SolBroadcastOctetBin, 1, QString()), diffusion}},
              decoupage);
    e.Resultat(QStringLiteral("sousReseau"), QStringLiteral("Adresse du sous-réseau n° %1").arg(x.NumSousReseau), sousReseau);
    e.Resultat(QStringLiteral("diffusion"), QStringLiteral("Adresse de diffusion"), diffusion);
    return e;
}
