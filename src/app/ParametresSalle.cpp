/*
 * Reads the lab settings from the system files before falling back to the user's file, and turns
 * them into decisions: where results go, whether an exam may start, whether the teacher's buttons
 * show. Every lookup uses gNomProgram as the section, and the first system file with a non-empty
 * value wins, so an empty value there counts as unset.
 */
#include "ParametresSalle.h"
#include "Dossiers.h"
#include "Globales.h"
#include "Ini.h"
#include "basMiseAJour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace ParametresSalle {

QString LireSysteme(const QString& cle)
{
    for (const QString& fichier : Dossiers::FichiersParametresSysteme()) {
        const QString valeur = LireIni(fichier, gNomProgram, cle);
        if (!valeur.isEmpty())
            return valeur;
    }
    return QString();
}

QString Lire(const QString& cle)
{
    const QString systeme = LireSysteme(cle);
    return systeme.isEmpty() ? LireIni(FichierParametres(), gNomProgram, cle) : systeme;
}

DossierDevoirs DossierResultats()
{
    const QString administre = LireSysteme(QString::fromUtf16(CleResultats));
    if (!administre.isEmpty())
        return {administre, GenreDossier::Administre};
    return {Dossiers::DossierResultats(), GenreDossier::Ordinaire};
}

QString ObstacleDossierResultats()
{
    const DossierDevoirs dossier = DossierResultats();
    if (dossier.genre == GenreDossier::Ordinaire)
        return QString();
    const QString nom = QDir::toNativeSeparators(dossier.chemin);
    const QString suite = CRLF + QStringLiteral("Le devoir ne peut pas commencer : prévenez votre enseignant.");
    // A share that is not mounted leaves its mount point empty or absent: only the folder
    // itself tells, so nothing here creates it.
    if (!QFileInfo(dossier.chemin).isDir())
        return QStringLiteral("Le dossier des devoirs ") + nom
            + QStringLiteral(" est introuvable (partage réseau non monté ?).") + suite;
    // AT_EACCESS checks with the effective user and group; both write and search permission are
    // needed to create a file inside the folder.
    if (::faccessat(AT_FDCWD, QFile::encodeName(dossier.chemin).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return QStringLiteral("Le dossier des devoirs ") + nom + QStringLiteral(" n'est pas accessible en écriture.")
            + suite;
    return QString();
}

bool BoutonsEnseignant()
{
    // Surrounding spaces and case are ignored, so " Non " hides the buttons; any other value,
    // unset included, shows them.
    return Lire(QString::fromUtf16(CleEnseignant)).trimmed().compare(QLatin1String("non"), Qt::CaseInsensitive) != 0;
}

} // namespace ParametresSalle
