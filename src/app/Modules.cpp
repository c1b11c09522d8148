#include "Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QStringList>

// Where the installed executable finds its plugins, relative to its own folder.
#ifndef ADRELO_MODULES_RELATIF
#define ADRELO_MODULES_RELATIF "."
#endif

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

    QStringList dossiers;
    if (!gDossier.isEmpty()) {
        dossiers << gDossier;
    } else {
        const QDir programme(QCoreApplication::applicationDirPath());
        dossiers << programme.path() << programme.filePath(QStringLiteral(ADRELO_MODULES_RELATIF));
    }
    QObject* racine = nullptr;
    for (const QString& dossier : std::as_const(dossiers)) {
        // An absolute file name: nothing is searched along the library path.
        const QString fichier = QDir(dossier).absoluteFilePath(nom + QStringLiteral(".so"));
        if (!QFileInfo(fichier).isFile())
            continue;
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
