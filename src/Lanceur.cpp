#include "Lanceur.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

// Where the installed executable finds its modules, relative to its own folder.
#ifndef ADRELO_MODULES_RELATIF
#define ADRELO_MODULES_RELATIF "."
#endif

namespace Lanceur {

int Fenetres(const char* module, int argc, char* argv[])
{
    using Entree = int (*)(int, char**);
    // No application object exists yet to say where the executable is.
    const QDir programme = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).dir();
    const QString nom = QString::fromUtf8(module) + QStringLiteral(".so");
    QString erreur = QStringLiteral("%1 est introuvable").arg(nom);
    for (const QString& dossier : {programme.path(), programme.filePath(QStringLiteral(ADRELO_MODULES_RELATIF))}) {
        // An absolute file name: nothing is searched along the library path.
        const QString fichier = QDir(dossier).absoluteFilePath(nom);
        if (!QFileInfo(fichier).isFile())
            continue;
        QLibrary bibliotheque(fichier);
        if (const auto entree = reinterpret_cast<Entree>(bibliotheque.resolve("adrelo_fenetres")))
            return entree(argc, argv);
        erreur = bibliotheque.errorString();
    }
    std::fprintf(stderr, "adrelo : les fenêtres ne peuvent pas être chargées (%s).\n", qPrintable(erreur));
    return 1;
}

} // namespace Lanceur
