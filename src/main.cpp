#include "LigneDeCommande.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

// Where the installed executable finds its modules, relative to its own folder.
#ifndef ADRELO_MODULES_RELATIF
#define ADRELO_MODULES_RELATIF "."
#endif

namespace {

// The windows are in a module (ModuleFenetres.cpp) loaded only when they are wanted: the
// toolkit's GUI libraries take most of a start, and the teacher's summary printed in a
// terminal needs none of them.
int Fenetres(int argc, char* argv[])
{
    using Entree = int (*)(int, char**);
    const QDir programme = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).dir();
    QString erreur = QStringLiteral("adrelo_fenetres.so est introuvable");
    for (const QString& dossier : {programme.path(), programme.filePath(QStringLiteral(ADRELO_MODULES_RELATIF))}) {
        // An absolute file name: nothing is searched along the library path.
        const QString fichier = QDir(dossier).absoluteFilePath(QStringLiteral("adrelo_fenetres.so"));
        if (!QFileInfo(fichier).isFile())
            continue;
        QLibrary module(fichier);
        if (const auto entree = reinterpret_cast<Entree>(module.resolve("adrelo_fenetres")))
            return entree(argc, argv);
        erreur = module.errorString();
    }
    std::fprintf(stderr, "adrelo : les fenêtres ne peuvent pas être chargées (%s).\n", qPrintable(erreur));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The teacher's command line; without arguments, or for the summary's window, the
    // windows as always.
    if (argc > 1 && LigneDeCommande::Demandee(argc, argv) && !LigneDeCommande::AvecFenetre(argc, argv))
        return LigneDeCommande::Executer(argc, argv);
    return Fenetres(argc, argv);
}
