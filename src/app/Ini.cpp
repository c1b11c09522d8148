#include "Ini.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>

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
    for (const QString& ligne : Lignes(contenu)) {
        if (const auto nom = Section(ligne)) {
            dansSection = MemeNom(*nom, section);
            continue;
        }
        if (dansSection && EstCle(ligne, cle)) {
            QString valeur = ligne.mid(ligne.indexOf(QLatin1Char('=')) + 1).trimmed();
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
        if (!lignes[i].trimmed().isEmpty())
            derniere = i;
    }
    if (debut == -1) {
        lignes.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lignes.append(nouvelle);
    } else if (debut >= 0) {
        lignes.insert(derniere + 1, nouvelle);
    }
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
} // namespace

QString LireIni(const QString& fichier, const QString& section, const QString& cle)
{
    return Ini::Valeur(LireFichier(fichier), section, cle);
}

bool EcrireIni(const QString& fichier, const QString& section, const QString& cle, const QString& valeur)
{
    const QByteArray contenu = Ini::AvecValeur(LireFichier(fichier), section, cle, valeur);
    QSaveFile f(fichier);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(contenu);
    return f.commit();
}
