/*
 * Reads and rewrites INI settings as text in the system encoding. Ini::Valeur finds a key's value,
 * and Ini::AvecValeur returns the content with one key set; both work over the lines that Lignes
 * splits. LireIni and EcrireIni add the file side, and reads stop at Ini::TailleMaxLue. A file
 * longer than that is not rewritten: its new values go into a table kept for the session, which
 * LireIni checks before the file.
 */
#include "Ini.h"
#include "Dialogues.h"
#include "Fichiers.h"
#include "Globales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringConverter>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Decoder(const QByteArray& octets)
{
    auto decodeur = QStringDecoder(QStringConverter::System);
    return decodeur(octets);
}

QByteArray Encoder(const QString& texte)
{
    auto encodeur = QStringEncoder(QStringConverter::System);
    return encodeur(texte);
}

QStringList Lignes(const QByteArray& contenu)
{
    // Both LF and CRLF endings are taken, and a final line break leaves no empty last line, so
    // "a=1\r\n" gives one line.
    QStringList lignes = Decoder(contenu).split(QLatin1Char('\n'));
    for (QString& l : lignes)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// "[nom]" gives nom, anything else an empty optional.
std::optional<QString> Section(const QString& ligne)
{
    // A header may have text after its bracket: " [Reseau] x" gives "Reseau", while "[Reseau" is
    // not a header.
    const QString t = ligne.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const auto fin = t.indexOf(QLatin1Char(']'));
    if (fin < 0)
        return std::nullopt;
    return t.mid(1, fin - 1).trimmed();
}

bool EstCle(const QString& ligne, const QString& cle)
{
    const auto egal = ligne.indexOf(QLatin1Char('='));
    return egal >= 0 && ligne.left(egal).trimmed().compare(cle.trimmed(), Qt::CaseInsensitive) == 0;
}

bool MemeNom(const QString& a, const QString& b)
{
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace Ini {

QString Valeur(const QByteArray& contenu, const QString& section, const QString& cle)
{
    bool dansSection = false;
    // Only the first matching key counts, and a section name seen again later reopens the search.
    for (const QString& ligne : Lignes(contenu)) {
        if (const auto nom = Section(ligne)) {
            dansSection = MemeNom(*nom, section);
            continue;
        }
        if (dansSection && EstCle(ligne, cle)) {
            QString valeur = ligne.mid(ligne.indexOf(QLatin1Char('=')) + 1).trimmed();
            // One pair of surrounding double quotes is removed, so a quoted value keeps its inner
            // spaces.
            if (valeur.size() >= 2 && valeur.startsWith(QLatin1Char('"')) && valeur.endsWith(QLatin1Char('"')))
                valeur = valeur.mid(1, valeur.size() - 2);
            return valeur.left(LongueurMaxValeur);
        }
    }
    return QString();
}

QByteArray AvecValeur(const QByteArray& contenu, const QString& section, const QString& cle,
                      const QString& valeur)
{
    QStringList lignes = Lignes(contenu);
    const QString nouvelle = cle + QLatin1Char('=') + valeur;
    qsizetype debut = -1;      // line of the section header
    qsizetype derniere = -1;   // last non-blank line of the section
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (const auto nom = Section(lignes[i])) {
            // Only the first section of that name is edited: the next header ends the scan.
            if (debut >= 0)
                break;
            if (MemeNom(*nom, section)) {
                debut = derniere = i;
            }
            continue;
        }
        if (debut < 0)
            continue;
        if (EstCle(lignes[i], cle)) {
            lignes[i] = nouvelle;
            debut = -2; // replaced
            break;
        }
        // The new key goes after the last non-blank line. For "[A]", "x=1", "", "[B]" it lands at
        // index 2, so the blank line still separates the sections.
        if (!lignes[i].trimmed().isEmpty())
            derniere = i;
    }
    // No section of that name was found: both the header and the key are added at the end.
    if (debut == -1) {
        lignes.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lignes.append(nouvelle);
    } else if (debut >= 0) {
        lignes.insert(derniere + 1, nouvelle);
    }
    // Always written with CRLF endings and a final line break, whatever endings the file had.
    return Encoder(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace Ini

namespace {
QByteArray LireFichier(const QString& fichier)
{
    // Only a regular file: opening a named pipe would wait for a writer for ever.
    if (!QFileInfo(fichier).isFile())
        return QByteArray();
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(Ini::TailleMaxLue);
}

// Values the file could not take (it is larger than what is read of it), kept until the
// program ends.
QHash<QString, QString>& ValeursDeSession()
{
    static QHash<QString, QString> valeurs;
    return valeurs;
}

QString CleDeSession(const QString& fichier, const QString& section, const QString& cle)
{
    // The NUL characters keep the three parts apart, and lower case matches the file lookups,
    // which ignore case in section and key.
    return QFileInfo(fichier).absoluteFilePath() + QChar(u'\0') + section.trimmed().toLower() + QChar(u'\0')
         + cle.trimmed().toLower();
}

enum class Existant { Absent, Lu, TropGrand, Intouchable };

// What stands at the name, read without following a link: only a regular file of the
// user's own is ever rewritten.
Existant LireAvantReecriture(const QString& fichier, QByteArray* contenu)
{
    // O_NONBLOCK keeps the open of a named pipe from waiting, and O_NOFOLLOW makes a link fail,
    // which counts as untouchable.
    Fichiers::Descripteur f(::open(QFile::encodeName(fichier).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (f.fd < 0)
        return errno == ENOENT ? Existant::Absent : Existant::Intouchable;
    struct stat etat {};
    if (::fstat(f.fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid())
        return Existant::Intouchable;
    QFile lecteur;
    if (!lecteur.open(f.fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return Existant::Intouchable;
    *contenu = lecteur.read(Ini::TailleMaxLue + 1);
    // One byte past the limit is asked for, so a file of exactly TailleMaxLue bytes still counts
    // as read whole.
    if (contenu->size() > Ini::TailleMaxLue) {
        contenu->truncate(Ini::TailleMaxLue);
        return Existant::TropGrand;
    }
    return Existant::Lu;
}

// Rewriting a file larger than what is read of it would lose the rest: the value is kept
// for this session instead, and the user is told once.
bool GarderPourLaSession(const QString& fichier, const QString& section, const QString& cle, const QString& valeur)
{
    // Nothing needs keeping when reading already gives this value, so it counts as written.
    if (LireIni(fichier, section, cle) == valeur)
        return true;
    // Kept as it would read back from the file.
    ValeursDeSession().insert(CleDeSession(fichier, section, cle),
                              Ini::Valeur(Ini::AvecValeur(QByteArray(), section, cle, valeur), section, cle));
    // Static, so the message appears at most once per run.
    static bool dit = false;
    if (!dit) {
        dit = true;
        Dialogues::MsgBox(QStringLiteral("Le fichier de paramètres ") + QDir::toNativeSeparators(fichier)
                              + QStringLiteral(" est trop volumineux pour être réécrit sans perte.") + CRLF
                              + QStringLiteral("Les réglages modifiés ne vaudront que jusqu'à la fermeture du programme."),
                          Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation, QStringLiteral("Paramètres"));
    }
    return false;
}
} // namespace

QString LireIni(const QString& fichier, const QString& section, const QString& cle)
{
    // A value kept for the session wins over what the file says.
    const auto session = ValeursDeSession().constFind(CleDeSession(fichier, section, cle));
    if (session != ValeursDeSession().cend())
        return *session;
    return Ini::Valeur(LireFichier(fichier), section, cle);
}

bool EcrireIni(const QString& fichier, const QString& section, const QString& cle, const QString& valeur)
{
    QByteArray contenu;
    switch (LireAvantReecriture(fichier, &contenu)) {
    // Nothing is written when the name is present but is not a regular file owned by the user, or
    // cannot be opened or read.
    case Existant::Intouchable:
        return false;
    case Existant::TropGrand:
        return GarderPourLaSession(fichier, section, cle, valeur);
    // An absent file gives empty content, so what is written holds only this section and key.
    case Existant::Absent:
    case Existant::Lu:
        break;
    }
    return Fichiers::RemplacerFichier(fichier, Ini::AvecValeur(contenu, section, cle, valeur));
}
