/*
 * Builds the report's file name and comment block, saves a report through
 * Fichiers::RemplacerFichier, and prints reports and formatted pages through the functions of
 * Impression.h. Every print call passes the same gFabrique, which starts empty and is replaced
 * only by DefinirImprimante. SignalerImpression turns a print result and its error text into a
 * message box.
 */
#include "Rapport.h"

#include "Dialogues.h"
#include "Fichiers.h"
#include "Globales.h"
#include "Impression.h"
#include "basZUPresentation.h"

#include <QStringEncoder>

namespace {

Rapport::FabriqueImprimante gFabrique;

QString DeuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace Rapport {

QString NomFichier(const QDateTime& instant)
{
    const QDate jour = instant.date();
    const QTime heure = instant.time();
    // Each field is zero-padded to a fixed width (day, month, hours, minutes and seconds to two
    // digits, the year to four), so the name always has the same length and shape; at 9:05:03 on 6
    // January 2026 the date part reads 06012026_09H05M03S.
    return DeuxChiffres(jour.day()) + DeuxChiffres(jour.month()) + QStringLiteral("%1").arg(jour.year(), 4, 10, QLatin1Char('0'))
         + QStringLiteral("_") + DeuxChiffres(heure.hour()) + QStringLiteral("H") + DeuxChiffres(heure.minute())
         + QStringLiteral("M") + DeuxChiffres(heure.second()) + QStringLiteral("S-") + gNomProgram
         + QStringLiteral(".txt");
}

QString AvecCommentaire(const QString& texte, const QString& commentaire)
{
    const QString trait(84, u'-');
    return texte + CRLF + trait + CRLF + commentaire + CRLF + trait + CRLF;
}

bool Enregistrer(const QString& chemin, const QString& texte, QString* erreur)
{
    QStringEncoder encodeur(QStringConverter::System);
    // The CR LF is added here, so the saved file ends with a line end even when the text does not.
    const QByteArray octets = encodeur.encode(texte + CRLF);
    return Fichiers::RemplacerFichier(chemin, octets, erreur);
}

Impression Imprimer(const QString& texte, QString* erreur)
{
    return ImprimerTexte(texte, QStringLiteral("Rapport ") + gNomProgram, PoliceCourier(10), gFabrique, erreur);
}

Impression ImprimerPage(const QString& html, const QString& nomDocument, QString* erreur)
{
    return ImprimerHtml(html, nomDocument, gFabrique, erreur);
}

void SignalerImpression(Impression resultat, const QString& erreur, const QString& titre)
{
    // Faite shows nothing; the other two results each raise one message box under `titre`.
    switch (resultat) {
    case Impression::Faite:
        break;
    case Impression::AucuneImprimante:
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée."), Dialogues::Boutons::Ok,
                          Dialogues::Icone::Exclamation, titre);
        break;
    case Impression::Echec:
        Dialogues::MsgBox(QStringLiteral("L'impression n'a pas pu se faire : ") + erreur, Dialogues::Boutons::Ok,
                          Dialogues::Icone::Critique, titre);
        break;
    }
}

void DefinirImprimante(FabriqueImprimante fabrique)
{
    gFabrique = std::move(fabrique);
}

} // namespace Rapport
