#include "basVerificationMAJ.h"
#include "Dialogues.h"
#include "Globales.h"
#include "Ini.h"
#include "basMiseAJour.h"
#include "basZUPresentation.h"
#include "basConnexionWeb.h"

#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr int LongueurTampon = 14;

const QString MessageNonConnecte = QStringLiteral("Vous n'êtes pas connecté à internet, vérification impossible.");
const QString MessageAucuneVersion = QStringLiteral("Aucune nouvelle version n'est disponible.");
const QString MessageErreurLecture = QStringLiteral("Erreur lors de la lecture du fichier distant.");

// The file in the system's code page, whatever code page the server wrote it in: UTF-8
// when it is valid UTF-8, otherwise the 8-bit Latin text older servers hold.
QByteArray EnCodeSysteme(const QByteArray& contenu)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texte = utf8(contenu);
    if (utf8.hasError())
        texte = QString::fromLatin1(contenu);
    QStringEncoder systeme(QStringEncoder::System);
    return systeme(texte);
}

void OffrirTelechargement(const VersionDistante& distante)
{
    if (Dialogues::MsgBox(QuestionNouvelleVersion(gVersionLocale, distante), Dialogues::Boutons::OuiNon,
                          Dialogues::Icone::Question)
        != Dialogues::Reponse::Oui)
        return;
    // The address comes from the network: only a web address goes to the browser, never a
    // local file or program.
    if (!Web::AdresseWebValide(distante.URL)) {
        Dialogues::MsgBox(QStringLiteral("L'adresse de téléchargement proposée n'est pas valide :") + CRLF
                              + distante.URL,
                          Dialogues::Boutons::Ok, Dialogues::Icone::Critique);
        return;
    }
    if (!Bureau::Ouvrir(QUrl(distante.URL, QUrl::StrictMode)))
        Dialogues::MsgBox(QStringLiteral("Le navigateur Web n'a pas pu être ouvert à l'adresse :") + CRLF
                              + distante.URL,
                          Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation);
}

// The network part, with the hourglass while it waits. Nothing when the file could not be
// fetched or read; sets `connecte` to whether the server could be reached at all.
std::optional<VersionDistante> InterrogerServeur(bool& connecte)
{
    DefinirPointeur(Pointeur::Sablier);
    std::optional<VersionDistante> distante;
    connecte = Web::TesterConnexion();
    if (connecte) {
        const QUrl adresse = Web::DossierTelechargement().resolved(QUrl(QStringLiteral("versions.ini")));
        if (const auto contenu = Web::TelechargerFichier(adresse))
            distante = LireFichierVersions(*contenu, gSectionIni);
    }
    DefinirPointeur(Pointeur::Defaut);
    return distante;
}

} // namespace

bool VersionPlusRecente(const QString& locale, const QString& distante)
{
    return locale.left(LongueurTampon).compare(distante.left(LongueurTampon), Qt::CaseInsensitive) < 0;
}

std::optional<VersionDistante> LireFichierVersions(const QByteArray& contenu, const QString& section)
{
    if (contenu.contains('\0'))
        return std::nullopt;
    const QByteArray texte = EnCodeSysteme(contenu);
    return VersionDistante{Ini::Valeur(texte, section, QStringLiteral("Version")),
                           Ini::Valeur(texte, section, QStringLiteral("Infos")),
                           Ini::Valeur(texte, section, QStringLiteral("URL"))};
}

QString QuestionNouvelleVersion(const QString& versionLocale, const VersionDistante& distante)
{
    return QStringLiteral("Vous disposez actuellement de la version : ") + versionLocale + CRLF + CRLF
        + QStringLiteral("Une nouvelle version du logiciel est disponible :") + CRLF
        + QStringLiteral("Il s'agit de la version ") + distante.Version + CRLF + CRLF
        + QStringLiteral("Les nouveautés de cette version :") + CRLF + distante.Infos + CRLF + CRLF
        + QStringLiteral("Souhaitez-vous télécharger cette nouvelle version ?");
}

void VerifierMiseAJour(const QString& mode)
{
    // The network wait lets timers run; a second check must not start inside the first.
    static bool enCours = false;
    if (enCours)
        return;
    enCours = true;
    const auto fin = qScopeGuard([] { enCours = false; });

    LireParametresMAJ();
    if (mode.toUpper() == QLatin1String("AUTO") && gModeMAJ.toUpper() == QLatin1String("MANUEL"))
        return;

    bool connecte = false;
    const std::optional<VersionDistante> distante = InterrogerServeur(connecte);
    if (!connecte) {
        if (mode == QLatin1String("manuel"))
            Dialogues::MsgBox(MessageNonConnecte, Dialogues::Boutons::Ok, Dialogues::Icone::Critique);
        return;
    }
    if (!distante) {
        Dialogues::MsgBox(MessageErreurLecture, Dialogues::Boutons::Ok, Dialogues::Icone::Critique);
        return;
    }
    if (VersionPlusRecente(gVersionLocale, distante->Version))
        OffrirTelechargement(*distante);
    else if (mode.toUpper() == QLatin1String("MANUEL"))
        Dialogues::MsgBox(MessageAucuneVersion, Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation);
}
