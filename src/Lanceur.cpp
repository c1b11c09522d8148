#include "Lanceur.h"
#include "Dossiers.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <dlfcn.h>

namespace Lanceur {

int Fenetres(const char* module, int argc, char* argv[])
{
    using Entree = int (*)(int, char**);
    QString erreur = QStringLiteral("%1.so est introuvable").arg(QString::fromUtf8(module));
    for (const QString& fichier : Dossiers::FichiersModule(QString::fromUtf8(module))) {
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
