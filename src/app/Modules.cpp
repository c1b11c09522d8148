/*
 * Loads a named Qt plugin on demand and caches the outcome per name, a failure included, so later
 * calls return the same root object or the same nullptr without searching again. The cache entry
 * records the test folder in force, so after DefinirDossier changes it the next call searches
 * afresh in that one folder.
 */
#include "Modules.h"
#include "Dossiers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QStringList>

namespace Modules {

namespace {

QString gDossier;

struct Essai
{
    QString dossier; // the test folder in force when the plugin was looked for
    QObject* racine = nullptr;
};

QHash<QString, Essai>& essais()
{
    static QHash<QString, Essai> e;
    return e;
}

} // namespace

QObject* Charger(const QString& nom)
{
    auto it = essais().find(nom);
    if (it != essais().end() && it->dossier == gDossier)
        return it->racine;

    const QStringList fichiers = gDossier.isEmpty()
        ? Dossiers::FichiersModule(nom)
        : QStringList{QDir(gDossier).absoluteFilePath(nom + QStringLiteral(".so"))};
    QObject* racine = nullptr;
    for (const QString& fichier : fichiers) {
        if (!QFileInfo(fichier).isFile())
            continue;
        // The loader may go out of scope here: destroying a QPluginLoader does not unload the
        // plugin, so the root object stays valid.
        QPluginLoader chargeur(fichier);
        racine = chargeur.instance();
        if (racine)
            break;
        qWarning("%s: %s", qPrintable(fichier), qPrintable(chargeur.errorString()));
    }
    essais().insert(nom, Essai{gDossier, racine});
    return racine;
}

void DefinirDossier(const QString& dossier)
{
    gDossier = dossier;
}

} // namespace Modules
