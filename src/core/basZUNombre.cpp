#include "basZUNombre.h"
#include "Aleatoire.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

const QString kErreur = QStringLiteral("Erreur");

// A decimal text taken apart without any rounding: value = 0.chiffres x 10^pointe, with
// no leading or trailing zero in chiffres (empty for zero).
struct DecimalExact {
    bool negatif = false;
    std::string chiffres;
    int64_t pointe = 0;
};

// Exponents are capped far beyond anything a double can hold, so that an absurd exponent
// cannot overflow the arithmetic on pointe.
constexpr int64_t kExposantMax = 1'000'000'000;

// Accepted: blanks, optional sign, digits with at most one ".", at least one digit,
// optional exponent (e or E, optional sign, digits), blanks. Nothing else: no "inf",
// "nan", hexadecimal or group separators.
std::optional<DecimalExact> analyserDecimal(const QString& texte)
{
    const QString t = texte.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    DecimalExact d;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        d.negatif = t[i] == u'-';
        ++i;
    }
    std::string chiffres;
    int64_t chiffresEntiers = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            chiffres.push_back(static_cast<char>(c));
            if (!point)
                ++chiffresEntiers;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (chiffres.empty())
        return std::nullopt;
    int64_t exposant = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool exposantNegatif = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            exposantNegatif = t[i] == u'-';
            ++i;
        }
        const qsizetype debut = i;
        for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i) {
            if (exposant < kExposantMax)
                exposant = exposant * 10 + (t[i].unicode() - u'0');
        }
        if (i == debut)
            return std::nullopt;
        exposant = std::min(exposant, kExposantMax);
        if (exposantNegatif)
            exposant = -exposant;
    }
    if (i != n)
        return std::nullopt;

    const size_t premier = chiffres.find_first_not_of('0');
    if (premier == std::string::npos)
        return d; // zero, whatever its sign
    const size_t dernier = chiffres.find_last_not_of('0');
    d.chiffres = chiffres.substr(premier, dernier - premier + 1);
    d.pointe = chiffresEntiers - static_cast<int64_t>(premier) + exposant;
    return d;
}

// Rounds to the nearest whole number, halves to the even neighbour, without depending on
// the floating-point rounding mode. x is finite, non-negative and below 2^52.
double arrondirPair(double x)
{
    const double entier = std::floor(x);
    const double reste = x - entier;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(entier, 2.0) != 0.0))
        return entier + 1.0;
    return entier;
}

// Digits of n in base 2 or 16, each new digit in front.
QString chiffresEnBase(uint64_t n, unsigned base)
{
    static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
    char16_t tampon[64];
    int debut = 64;
    do {
        tampon[--debut] = kChiffres[n % base];
        n /= base;
    } while (n != 0);
    return QString(reinterpret_cast<const QChar*>(tampon + debut), 64 - debut);
}

// Shared path of DecimalVersBinaire and DecimalVersHexa: read as a double, refuse above
// the limit, round, convert.
QString convertirDouble(const QString& texte, unsigned base)
{
    double x = 0.0;
    if (!LireDecimal(texte, x) || x < 0.0 || !(x <= 2147483647.0))
        return kErreur;
    // A negative value too small for a double reads as -0, yet it lies below 0.
    if (std::signbit(x) && !analyserDecimal(texte)->chiffres.empty())
        return kErreur;
    return chiffresEnBase(static_cast<uint64_t>(arrondirPair(x)), base);
}

} // namespace

std::optional<uint32_t> LireEntier(const QString& texte, uint32_t maxi)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    uint64_t valeur = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valeur = valeur * 10 + (c.unicode() - u'0');
        // Leading zeros never make it grow, so any length of them is fine.
        if (valeur > maxi)
            return std::nullopt;
    }
    return static_cast<uint32_t>(valeur);
}

double LireNombreEnTete(const QString& texte)
{
    QString sans;
    for (QChar c : texte)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            sans += c;

    // Longest prefix of the form [sign] digits [. digits] [exponent].
    qsizetype i = 0;
    const qsizetype n = sans.size();
    auto chiffre = [&](qsizetype k) { return k < n && sans[k] >= u'0' && sans[k] <= u'9'; };
    if (i < n && (sans[i] == u'+' || sans[i] == u'-'))
        ++i;
    const qsizetype debutChiffres = i;
    while (chiffre(i))
        ++i;
    bool desChiffres = i > debutChiffres;
    if (i < n && sans[i] == u'.') {
        ++i;
        while (chiffre(i)) {
            ++i;
            desChiffres = true;
        }
    }
    if (!desChiffres)
        return 0.0;
    qsizetype fin = i;
    if (i < n && (sans[i] == u'E' || sans[i] == u'e' || sans[i] == u'D' || sans[i] == u'd')) {
        qsizetype j = i + 1;
        if (j < n && (sans[j] == u'+' || sans[j] == u'-'))
            ++j;
        if (chiffre(j)) {
            while (chiffre(j))
                ++j;
            fin = j;
        }
    }
    QString nombre = sans.left(fin);
    nombre.replace(u'D', u'E').replace(u'd', u'e');
    if (nombre.endsWith(u'.'))
        nombre.chop(1);
    bool ok = false;
    const double valeur = QLocale::c().toDouble(nombre, &ok);
    if (ok)
        return valeur;
    // Out of range for a double: an infinite value, which no range accepts.
    return nombre.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

bool LireDecimal(const QString& texte, double& valeur)
{
    const auto d = analyserDecimal(texte);
    if (!d)
        return false;
    // The syntax is already checked; from_chars does not take a leading "+" or blanks.
    QByteArray ascii = texte.trimmed().toLatin1();
    if (ascii.startsWith('+'))
        ascii.remove(0, 1);
    double x = 0.0;
    const auto [fin, erreur] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(),
                                               x, std::chars_format::general);
    if (erreur == std::errc::result_out_of_range) {
        if (d->pointe > 0)
            return false; // beyond the largest double
        x = d->negatif ? -0.0 : 0.0; // below the smallest one
    } else if (erreur != std::errc() || fin != ascii.constData() + ascii.size() || !std::isfinite(x)) {
        return false;
    }
    valeur = x;
    return true;
}

QString DecimalVersBinaire(const QString& texte)
{
    return convertirDouble(texte, 2);
}

QString DecimalVersHexa(const QString& texte)
{
    return convertirDouble(texte, 16);
}

QString DecimalVersHexaLong(const QString& texte)
{
    constexpr uint64_t kLimite = 4294967295u;
    const auto d = analyserDecimal(texte);
    if (!d)
        return kErreur;
    if (d->chiffres.empty())
        return QStringLiteral("0");
    if (d->negatif || d->pointe > 10)
        return kErreur;

    uint64_t entier = 0;
    for (int64_t k = 0; k < d->pointe; ++k) {
        const size_t pos = static_cast<size_t>(k);
        entier = entier * 10 + (pos < d->chiffres.size() ? unsigned(d->chiffres[pos] - '0') : 0u);
    }
    // Fraction digits; when pointe < 0 they sit behind further zeros, below one half.
    const size_t debutFraction = d->pointe > 0 ? static_cast<size_t>(d->pointe) : 0;
    const bool aFraction = debutFraction < d->chiffres.size();
    if (entier > kLimite || (entier == kLimite && aFraction))
        return kErreur;
    if (aFraction && d->pointe >= 0) {
        const char premier = d->chiffres[debutFraction];
        const bool plusDeLaMoitie =
            premier > '5' || (premier == '5' && debutFraction + 1 < d->chiffres.size());
        const bool moitie = premier == '5' && debutFraction + 1 == d->chiffres.size();
        if (plusDeLaMoitie || (moitie && entier % 2 == 1))
            ++entier;
    }
    return chiffresEnBase(entier, 16);
}

QString BinaireVersDecimal(const QString& texte)
{
    double total = 0.0;
    const qsizetype n = texte.size();
    for (qsizetype i = 1; i <= n; ++i) {
        if (texte[n - i] == u'1')
            total += std::ldexp(1.0, static_cast<int>(std::min<qsizetype>(i - 1, 2000)));
    }
    if (!std::isfinite(total))
        return kErreur;
    return QString::number(total, 'f', 0);
}

QString HexaVersBinaire(const QString& texte)
{
    static constexpr const char16_t* kGroupes[16] = {
        u"0000", u"0001", u"0010", u"0011", u"0100", u"0101", u"0110", u"0111",
        u"1000", u"1001", u"1010", u"1011", u"1100", u"1101", u"1110", u"1111"};
    QString resultat;
    resultat.reserve(texte.size() * 4);
    int precedent = -1;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        int valeur = -1;
        if (u >= u'0' && u <= u'9')
            valeur = u - u'0';
        else if (u >= u'A' && u <= u'F')
            valeur = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            valeur = u - u'a' + 10;
        if (valeur < 0)
            valeur = precedent; // not a hexadecimal digit: the previous group again
        if (valeur >= 0)
            resultat.append(reinterpret_cast<const QChar*>(kGroupes[valeur]), 4);
        precedent = valeur;
    }
    return resultat;
}

void CompleterOctets(QString& texte, bool aGauche)
{
    const qsizetype n = texte.size();
    if (n % 8 == 0)
        return;
    const QString zeros(8 - n % 8, u'0');
    if (aGauche)
        texte.prepend(zeros);
    else
        texte.append(zeros);
}

void RepeterMotif(QString& texte, int16_t nombre, const QString& motif, bool aGauche)
{
    if (nombre < 1 || motif.isEmpty())
        return;
    const QString ajout = motif.repeated(nombre);
    if (aGauche)
        texte.prepend(ajout);
    else
        texte.append(ajout);
}

void DecouperAdresse(const QString& texte, QString& o1, QString& o2, QString& o3, QString& o4)
{
    const QString source = texte; // texte may be one of the parts
    QString* parts[4] = {&o1, &o2, &o3, &o4};
    qsizetype debut = 0;
    int k = 0;
    for (; k < 3; ++k) {
        const qsizetype point = source.indexOf(u'.', debut);
        if (point < 0)
            break;
        *parts[k] = source.mid(debut, point - debut);
        debut = point + 1;
    }
    // The rest after the last dot found (the whole text when there is none).
    *parts[k] = source.mid(debut);
    for (++k; k < 4; ++k)
        parts[k]->clear();
}

double NombreAleatoire(double mini, double maxi)
{
    if (mini == 0)
        Aleatoire::ReensemencerHorloge();
    const double r = Aleatoire::Tirer();
    return std::floor((maxi - mini + 1) * r + mini);
}
