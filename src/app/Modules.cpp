#include "Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QStringList>

// Where the installed executable finds the modules, relative to its own folder.
#ifndef ADRELO_MODULES_RELATIF
#define ADRELO_MODULES_RELATIF "."
#endif

namespace Modules {

namespace {

QString gDossier;

struct Essai
{
    QString dossier; // the test folder in force when the module was looked for
    void* fonction = nullptr;
};

QHash<QByteArray, Essai>& essais()
{
    static QHash<QByteArray, Essai> e;
    return e;
}

} // namespace

void* Fonction(const char* nom, const char* symbole)
{
    const QByteArray cle = QByteArray(nom) + '/' + symbole;
    auto it = essais().find(cle);
    if (it != essais().end() && it->dossier == gDossier)
        return it->fonction;

    QStringList dossiers;
    if (!gDossier.isEmpty()) {
        dossiers << gDossier;
    } else {
        const QDir programme(QCoreApplication::applicationDirPath());
        dossiers << programme.path() << programme.filePath(QStringLiteral(ADRELO_MODULES_RELATIF));
    }
    void* fonction = nullptr;
    for (const QString& dossier : dossiers) {
        // An absolute file name: nothing is searched along the library path.
        QLibrary module(QDir(dossier).absoluteFilePath(QLatin1String(nom) + QStringLiteral(".so")));
        if (!QFileInfo(module.fileName()).isFile() || !module.load())
            continue;
        fonction = reinterpret_cast<void*>(module.resolve(symbole));
        if (fonction)
            break;
    }
    essais().insert(cle, Essai{gDossier, fonction});
    return fonction;
}

void DefinirDossier(const QString& dossier)
{
    gDossier = dossier;
}

} // namespace Modules
