#pragma once
// Number routines shared by every exercise and the calculator: conversions between
// decimal, binary and hexadecimal text, padding of bit strings, splitting of a dotted
// address, and the bounded random draw. Text in, text out; no state, no window.
//
// None of them can fail on any text: a decimal text that is not a finite, non-negative
// number within the converter's limit gives "Erreur".

#include <QString>
#include <cstdint>
#include <optional>

// Reads a decimal text the way the converters do: blanks around it are ignored, "." is
// the decimal point, an exponent is allowed; NaN and infinity are refused. Returns false
// when the text is not such a number. Windows use it to check an entry first.
bool LireDecimal(const QString& texte, double& valeur);

// The two ways a typed number is read.
// The whole text: a whole number written with plain digits 0-9 only, blanks around
// allowed, no larger than maxi. Signs, decimal points, exponents, group separators and
// other scripts' digits are refused; leading zeros are fine ("010" is 10). The class
// exercise's proposed octets and the calculator's entries.
std::optional<uint32_t> LireEntier(const QString& texte, uint32_t maxi);
// The number at the start of the text: blanks anywhere are skipped, "." is the decimal
// point, an exponent (E or D) is allowed, whatever follows is ignored; 0 when the text
// does not start with a number, an infinite value beyond the range of a double. The
// table's answers.
double LireNombreEnTete(const QString& texte);

// Binary digits of a whole number (rounded, halves to even), most significant first,
// no leading zero. "Erreur" above 2147483647, below 0 or when the text is not a number.
QString DecimalVersBinaire(const QString& texte);

// Value of a bit string as decimal digits. Characters other than "1" count as zero bits;
// "" gives "0". Exact up to 53 bits (so for any address); "Erreur" only when the value
// no longer fits a double (a "1" beyond the 1024th bit from the right).
QString BinaireVersDecimal(const QString& texte);

// Upper-case hexadecimal digits, no leading zero. Same rules as DecimalVersBinaire.
QString DecimalVersHexa(const QString& texte);

// Same result as DecimalVersHexa for 0 to 4294967295, read exactly from the decimal text
// (no double rounding at the limit): above 4294967295 gives "Erreur".
QString DecimalVersHexaLong(const QString& texte);

// Four bits per hexadecimal digit (either case), leading zeros kept. A character that is
// not a hexadecimal digit repeats the group of the previous one (nothing when first).
QString HexaVersBinaire(const QString& texte);

// Pads with "0" to a whole number of octets, in front when aGauche, behind otherwise.
void CompleterOctets(QString& texte, bool aGauche);

// Adds motif nombre times, in front when aGauche, behind otherwise; nothing when nombre < 1.
void RepeterMotif(QString& texte, int16_t nombre, const QString& motif, bool aGauche);

// Splits a dotted text at its first three dots; o4 keeps everything after the third
// (1.2.3.4.5 gives o4 = "4.5"). With fewer dots the text is split at the dots it has and
// the missing parts are empty: "192.168.1" gives "192", "168", "1", "".
void DecouperAdresse(const QString& texte, QString& o1, QString& o2, QString& o3, QString& o4);

// Whole number from mini to maxi inclusive: floor((maxi - mini + 1) * r + mini), r the next
// draw of the shared generator. When mini is 0 the generator is reseeded from the clock first.
double NombreAleatoire(double mini, double maxi);
