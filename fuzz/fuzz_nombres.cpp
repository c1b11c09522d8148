// The number converters and the address splitter, fed any text. Besides not crashing,
// the converters must agree with each other: they share one reading of a decimal text.
#include "Entree.h"
#include "basZUNombre.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

bool QueDes(const QString& texte, const QString& chiffres)
{
    for (QChar c : texte)
        if (!chiffres.contains(c))
            return false;
    return !texte.isEmpty();
}

QString SansZerosDeTete(QString bits)
{
    while (bits.size() > 1 && bits.front() == u'0')
        bits.remove(0, 1);
    return bits;
}

void Decimal(const QString& texte)
{
    double x = 0.0;
    const bool lu = LireDecimal(texte, x);
    VERIFIER(!lu || std::isfinite(x));
    // Below 0 is any negative value, even one too small for a double (read as -0).
    const QString mantisse = texte.trimmed().section(QRegularExpression(QStringLiteral("[eE]")), 0, 0);
    const bool negatif = mantisse.startsWith(u'-') && mantisse.contains(QRegularExpression(QStringLiteral("[1-9]")));
    const bool dansLimite = lu && !negatif && x <= 2147483647.0;

    const QString binaire = DecimalVersBinaire(texte);
    const QString hexa = DecimalVersHexa(texte);
    VERIFIER((binaire == QLatin1String("Erreur")) == !dansLimite);
    VERIFIER((hexa == QLatin1String("Erreur")) == !dansLimite);
    if (dansLimite) {
        VERIFIER(QueDes(binaire, QStringLiteral("01")));
        VERIFIER(QueDes(hexa, QStringLiteral("0123456789ABCDEF")));
        // Both come from the same rounded value.
        VERIFIER(SansZerosDeTete(HexaVersBinaire(hexa)) == binaire);
        const double arrondi = std::nearbyint(x); // the default mode rounds halves to even
        VERIFIER(BinaireVersDecimal(binaire) == QString::number(arrondi, 'f', 0));
    }

    const QString hexaLong = DecimalVersHexaLong(texte);
    VERIFIER(hexaLong == QLatin1String("Erreur") || QueDes(hexaLong, QStringLiteral("0123456789ABCDEF")));
    VERIFIER(hexaLong == QLatin1String("Erreur") || hexaLong.size() <= 8);
    // A text that is not a number is refused by every converter alike.
    VERIFIER(lu || hexaLong == QLatin1String("Erreur"));
    // Away from the exact limits and halves, the exact reading meets the double one.
    if (dansLimite && std::fabs(x - std::nearbyint(x)) < 0.49)
        VERIFIER(hexaLong == hexa);
}

void Binaire(const QString& texte)
{
    const QString decimal = BinaireVersDecimal(texte);
    VERIFIER(decimal == QLatin1String("Erreur") || QueDes(decimal, QStringLiteral("0123456789")));
    const QString bits = HexaVersBinaire(texte);
    VERIFIER(bits.size() % 4 == 0 && bits.size() <= 4 * texte.size());
    VERIFIER(bits.isEmpty() || QueDes(bits, QStringLiteral("01")));

    for (bool aGauche : {true, false}) {
        QString complete = texte;
        CompleterOctets(complete, aGauche);
        VERIFIER(complete.size() % 8 == 0 && complete.size() - texte.size() < 8);
        VERIFIER(aGauche ? complete.endsWith(texte) : complete.startsWith(texte));
    }
}

void Motif(FuzzedDataProvider& donnees)
{
    QString texte = Fuzz::Texte(donnees, 16);
    const QString avant = texte;
    const auto nombre = donnees.ConsumeIntegral<int16_t>();
    const QString motif = Fuzz::Texte(donnees, 8);
    const bool aGauche = donnees.ConsumeBool();
    RepeterMotif(texte, nombre, motif, aGauche);
    const qsizetype ajout = nombre < 1 ? 0 : nombre * motif.size();
    VERIFIER(texte.size() == avant.size() + ajout);
    VERIFIER(aGauche ? texte.endsWith(avant) : texte.startsWith(avant));
}

void Adresse(const QString& texte)
{
    QString o[4];
    DecouperAdresse(texte, o[0], o[1], o[2], o[3]);
    const qsizetype points = texte.count(u'.');
    for (int i = 0; i < 3; ++i)
        VERIFIER(!o[i].contains(u'.'));
    if (points >= 3) {
        VERIFIER(o[0] + u'.' + o[1] + u'.' + o[2] + u'.' + o[3] == texte);
    } else {
        // The parts found, then empty ones.
        QStringList trouvees;
        for (qsizetype i = 0; i <= points; ++i)
            trouvees.append(o[i]);
        VERIFIER(trouvees.join(u'.') == texte);
        for (qsizetype i = points + 1; i < 4; ++i)
            VERIFIER(o[i].isEmpty());
    }
    // The text may be one of the parts it is cut into.
    QString meme = texte, b, c, d;
    DecouperAdresse(meme, meme, b, c, d);
    VERIFIER(meme == o[0] && b == o[1] && c == o[2] && d == o[3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    switch (donnees.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        Decimal(Fuzz::Texte(donnees));
        break;
    case 1:
        Binaire(Fuzz::Texte(donnees, 2048));
        break;
    case 2:
        Motif(donnees);
        break;
    default:
        Adresse(Fuzz::Texte(donnees));
        break;
    }
    return 0;
}
