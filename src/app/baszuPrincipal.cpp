#include "baszuPrincipal.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "FLanceur.h"
#include "Globales.h"
#include "basMiseAJour.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace Instance {

namespace {
std::unique_ptr<QLockFile> gVerrou;
}

QString FichierVerrou()
{
    // Per user: two users of one lab machine do not block each other, even when the
    // program's folder is shared.
    return Dossiers::Joindre(Dossiers::DossierConfiguration(), QStringLiteral("Adrelo.lock"));
}

bool Verrouiller()
{
    if (gVerrou && gVerrou->isLocked())
        return true;
    auto verrou = std::make_unique<QLockFile>(FichierVerrou());
    // Never stale by age: only a lock whose process has gone is taken over.
    verrou->setStaleLockTime(0);
    if (!verrou->tryLock(0)) {
        // A folder we cannot write at all is no reason to refuse to start.
        if (verrou->error() != QLockFile::LockFailedError)
            return true;
        return false;
    }
    gVerrou = std::move(verrou);
    return true;
}

void Liberer()
{
    gVerrou.reset();
}

} // namespace Instance

bool Main()
{
    Identite::InitialiserIdentite();
    LireParametresMAJ();
    if (!Instance::Verrouiller()) {
        Dialogues::AfficherMessage(QStringLiteral("Une seule instance de programme doit être active"), 3,
                                   QString(), QString());
        return false;
    }
    CreerFichierParametres();
    Fenetres::Charger<FLanceur>()->AfficherModal();
    return true;
}
