#include "Lanceur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <dlfcn.h>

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
        // dlopen itself rather than QLibrary: it is on the way of every start, and
        // QLibrary's bookkeeping cost about 0.8 ms of it (a twentieth of a bare Qt start).
        // The module stays loaded for the rest of the run.
        void* bibliotheque = dlopen(QFile::encodeName(fichier).constData(), RTLD_LAZY);
        if (const auto entree = bibliotheque ? reinterpret_cast<Entree>(dlsym(bibliotheque, "adrelo_fenetres")) : nullptr)
            return entree(argc, argv);
        erreur = QString::fromLocal8Bit(dlerror());
    }
    std::fprintf(stderr, "adrelo : les fenêtres ne peuvent pas être chargées (%s).\n", qPrintable(erreur));
    return 1;
}

} // namespace Lanceur
