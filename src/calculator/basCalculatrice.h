#pragma once
// The calculator's conversions between a dotted-decimal address and its value as one
// 32-bit decimal number, with every intermediate form the window shows, and its summary
// text. No window here: the calculator window reads its text boxes into these functions
// and shows the results one step at a time.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace Calculatrice {

// Messages shown when an entry is refused.
QString MessageDecimalIncorrect(); // "Valeur Décimale incorrecte, veuillez recommencer"
QString MessageIpv4Incorrect();    // "Valeur IPV4 incorrecte, veuillez recommencer"

// Every form of one address, as the window shows them. Index 0 of OctetIpv4 is unused;
// BinIpv4[0] is the 32-character binary string, BinIpv4[1..4] the octets' 8-bit groups.
struct Etapes
{
    QString AdresseIpv4;
    QString DecIpv4;
    std::array<QString, 5> OctetIpv4;
    std::array<QString, 5> BinIpv4;
};

// Decimal value to dotted address. DecIpv4 and AdresseIpv4 are set; the octets are written
// as plain digits. Nothing when the text is not a whole number from 0 to 4294967295.
std::optional<Etapes> DecimalVersIpv4(const QString& decimal);

// Dotted address to decimal value. The text is split at its first three dots; each part
// must be a whole number from 0 to 255 (checked in order, the first bad one refuses the
// entry). OctetIpv4 keeps the parts as typed (010 stays 010), AdresseIpv4 the text as
// typed; DecIpv4 is plain digits. Nothing when the entry is refused.
std::optional<Etapes> Ipv4VersDecimal(const QString& adresse);

// What the calculator shows, read back from its controls to build the summary.
struct Affichage
{
    QString Tipv4;
    std::array<QString, 5> LOctet; // 1 to 4
    std::array<QString, 5> LBin;   // 0 to 4
    QString LDec;
};

// Five lines joined by CR LF, no line end after the last.
QString Resume(const Affichage& affichage);

} // namespace Calculatrice
