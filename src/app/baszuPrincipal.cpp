#include "baszuPrincipal.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "FLanceur.h"
#include "FinDeSession.h"
#include "Globales.h"
#include "Programme.h"
#include "basMiseAJour.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Instance {

namespace {
// The open lock file while this process holds the lock; -1 otherwise.
int gVerrou = -1;
} // namespace

QString FichierVerrou()
{
    // Per user: two users of one lab machine do not block each other, even when the
    // program's folder is shared.
    return Dossiers::Joindre(Dossiers::DossierConfiguration(), QStringLiteral("Adrelo.lock"));
}

bool Verrouiller()
{
    if (gVerrou >= 0)
        return true;
    // An advisory lock on the file, held as long as the file stays open: the system
    // releases it when the process ends, however it ends, so a crashed program never
    // leaves a lock behind, and there is nothing to write, flush or delete.
    const QByteArray chemin = QFile::encodeName(FichierVerrou());
    const int fd = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    // A folder we cannot write at all is no reason to refuse to start.
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool tenu = errno == EWOULDBLOCK;
        ::close(fd);
        // Held by another running instance; any other failure (a file system without
        // locks) does not block the start either.
        return !tenu;
    }
    gVerrou = fd;
    return true;
}

void Liberer()
{
    if (gVerrou >= 0) {
        ::close(gVerrou);
        gVerrou = -1;
    }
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
    FinDeSession::Surveiller();
    Fenetres::Charger<FLanceur>()->AfficherModal();
    // The session may have ended while the splash showed: the windows it unloaded are
    // deleted here, since no event loop will run to do it.
    if (Programme::Termine()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return false;
    }
    return true;
}
