/*
 * Builds the written correction of a supernet exercise from the model's solution texts, in four
 * steps: the last network of the block, the common prefix, the supernet mask and the supernet
 * address. Each step has a paragraph and a result, and steps 2 to 4 add binary rows coloured by
 * the split between prefix and rest. Pointee and Bits turn the model's four octet texts into
 * dotted or concatenated form. The model's complement lines are appended at the end.
 */
#include "ExplicationSurReseau.h"
#include "ModeleSurReseau.h"

namespace {

QString Pointee(const ModeleSurReseau::Textes& textes)
{
    return textes[0] + u'.' + textes[1] + u'.' + textes[2] + u'.' + textes[3];
}

QString Bits(const ModeleSurReseau::Textes& textes)
{
    // Joins the four octet texts with no separator, giving the binary string that step 2 and the
    // prefix use.
    return textes[0] + textes[1] + textes[2] + textes[3];
}

} // namespace

Explication Expliquer(const ModeleSurReseau& m)
{
    using P = Explication::Partie;
    const ModeleSurReseau::TextesSolution& s = m.Solution();
    const int l = s.longueurCommune;
    const QString premiere = Pointee(m.TextesPremiereAdresse());
    const QString derniere = Pointee(s.derniere);
    const QString masque = Pointee(s.masque);
    const QString supernet = Pointee(s.supernet);
    const QString commune = Bits(m.Solution().binDebut).left(l);
    // For l = 22: twenty-two 1s followed by ten 0s.
    const QString binMasque = QString(l, u'1') + QString(32 - l, u'0');
    // Colours the first l bits as common and the rest plainly. The same split is reused for the
    // address, mask and supernet rows so they line up.
    const QList<Explication::Morceau> decoupage{{l, P::Commune}, {32 - l, P::Aucune}};
    const int n = m.TailleBloc();

    Explication e(QStringLiteral("Le supernet d'un bloc de %1 réseaux de classe C").arg(n));

    e.Etape(QStringLiteral("1. Le dernier réseau du bloc"));
    if (n < 256)
        e.Paragraphe(QStringLiteral("Le bloc compte %1 réseaux de classe C à partir de %2 : chaque réseau suivant ajoute 1 "
                                    "au troisième octet, le dernier lui ajoute donc %1 − 1 = %3.")
                         .arg(n)
                         .arg(premiere)
                         .arg(n - 1));
    else
        e.Paragraphe(QStringLiteral("Le bloc compte %1 réseaux de classe C à partir de %2, soit %3 fois 256 : le dernier "
                                    "ajoute %3 − 1 = %4 au deuxième octet et son troisième octet vaut 255.")
                         .arg(n)
                         .arg(premiere)
                         .arg(n / 256)
                         .arg(n / 256 - 1));
    e.Resultat(QStringLiteral("derniere"), QStringLiteral("Dernière adresse réseau du bloc"), derniere);

    e.Etape(QStringLiteral("2. Le préfixe commun"));
    e.Paragraphe(QStringLiteral("La première et la dernière adresse, l'une sous l'autre en binaire, ont leurs %1 premiers "
                                "bits en commun : %2. Tous les réseaux du bloc, entre les deux, les ont aussi.")
                     .arg(l)
                     .arg(commune));
    e.Binaire({{QStringLiteral("binDebut"), QStringLiteral("Première adresse"), Bits(s.binDebut), premiere},
               {QStringLiteral("binFin"), QStringLiteral("Dernière adresse"), Bits(s.binFin), derniere}},
              decoupage);
    e.Resultat(QStringLiteral("longueur"), QStringLiteral("Longueur du préfixe commun"), QString::number(l));

    e.Etape(QStringLiteral("3. Le masque du supernet"));
    e.Paragraphe(QStringLiteral("Un bit à 1 pour chaque bit du préfixe commun, puis %1 bits à 0.").arg(32 - l));
    e.Binaire({{QStringLiteral("binMasque"), QStringLiteral("Masque"), binMasque, masque}}, decoupage);
    e.Resultat(QStringLiteral("masque"), QStringLiteral("Masque du supernet"), masque);

    e.Etape(QStringLiteral("4. L'adresse du supernet"));
    e.Paragraphe(QStringLiteral("Le ET logique de la première adresse avec le masque : le préfixe commun, puis des 0."));
    // The common prefix followed by 32 − l zeros, which is the first address ANDed with the mask.
    e.Binaire({{QStringLiteral("binSupernet"), QStringLiteral("Supernet"), commune + QString(32 - l, u'0'), supernet}},
              decoupage);
    e.Resultat(QStringLiteral("supernet"), QStringLiteral("Adresse réseau du supernet"), supernet);
    for (const QString& ligne : m.LignesComplement())
        e.Paragraphe(ligne);
    return e;
}
