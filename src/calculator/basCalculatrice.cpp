/*
 * Converts between a dotted address and its decimal value through a fixed chain of text forms,
 * filling an Etapes at each stage. Both conversions return nothing on a refused entry, and Resume
 * formats what the window currently shows rather than an Etapes.
 */
#include "basCalculatrice.h"
#include "Globales.h"
#include "basZUNombre.h"

#include <QStringList>

namespace Calculatrice {

QString MessageDecimalIncorrect()
{
    return QStringLiteral("Valeur Décimale incorrecte, veuillez recommencer");
}

QString MessageIpv4Incorrect()
{
    return QStringLiteral("Valeur IPV4 incorrecte, veuillez recommencer");
}

std::optional<Etapes> DecimalVersIpv4(const QString& decimal)
{
    // The bound is the largest 32-bit value; an empty optional ends the conversion before any step
    // is filled.
    const auto valeur = LireEntier(decimal, 4294967295u);
    if (!valeur)
        return std::nullopt;
    Etapes e;
    e.DecIpv4 = decimal;
    // The parsed value, not the typed text, goes down the chain, so the binary form depends on the
    // number alone while DecIpv4 keeps the text as typed.
    QString binaire = HexaVersBinaire(DecimalVersHexaLong(QString::number(*valeur)));
    RepeterMotif(binaire, static_cast<int16_t>(32 - binaire.size()), QStringLiteral("0"), true);
    e.BinIpv4[0] = binaire;
    QStringList octets;
    for (int i = 1; i <= 4; ++i) {
        // Group i is characters 8(i-1) to 8i-1 of the padded string: group 1 holds characters 0 to
        // 7, group 4 characters 24 to 31.
        e.BinIpv4[i] = binaire.mid(8 * (i - 1), 8);
        e.OctetIpv4[i] = BinaireVersDecimal(e.BinIpv4[i]);
        octets.append(e.OctetIpv4[i]);
    }
    e.AdresseIpv4 = octets.join(u'.');
    return e;
}

std::optional<Etapes> Ipv4VersDecimal(const QString& adresse)
{
    // Fewer than three dots cannot give four parts.
    if (adresse.count(u'.') < 3)
        return std::nullopt;
    Etapes e;
    e.AdresseIpv4 = adresse;
    DecouperAdresse(adresse, e.OctetIpv4[1], e.OctetIpv4[2], e.OctetIpv4[3], e.OctetIpv4[4]);
    std::array<uint32_t, 5> valeurs{};
    // Every part is checked before any binary form is built, so a refused entry never leaves a
    // half-filled result.
    for (int i = 1; i <= 4; ++i) {
        const auto v = LireEntier(e.OctetIpv4[i], 255);
        if (!v)
            return std::nullopt;
        valeurs[i] = *v;
    }
    for (int i = 1; i <= 4; ++i) {
        e.BinIpv4[i] = DecimalVersBinaire(QString::number(valeurs[i]));
        CompleterOctets(e.BinIpv4[i], true);
        // BinIpv4[0] starts empty and receives the four groups in order, octet 1 leftmost.
        e.BinIpv4[0] += e.BinIpv4[i];
    }
    e.DecIpv4 = BinaireVersDecimal(e.BinIpv4[0]);
    return e;
}

QString Resume(const Affichage& a)
{
    // Index 0 of LOctet is left out; the summary lists octets and groups 1 to 4, joined by dashes.
    const QStringList octets{a.LOctet[1], a.LOctet[2], a.LOctet[3], a.LOctet[4]};
    const QStringList groupes{a.LBin[1], a.LBin[2], a.LBin[3], a.LBin[4]};
    return QStringLiteral("Adresse ipv4 : ") + a.Tipv4 + CRLF
        + QStringLiteral("Octet ipv4   : ") + octets.join(u'-') + CRLF
        + QStringLiteral("Bin ipv4     : ") + groupes.join(u'-') + CRLF
        + QStringLiteral("Binaire ipv4 : ") + a.LBin[0] + CRLF
        + QStringLiteral("Déc ipv4 : ") + a.LDec;
}

} // namespace Calculatrice
