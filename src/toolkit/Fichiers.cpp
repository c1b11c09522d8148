/*
 * Replaces a file in one atomic step. It first checks the name with lstat, then creates a randomly
 * named hidden file in the same folder with O_EXCL and O_NOFOLLOW. It copies the former file's
 * permissions onto it, writes every byte, syncs and closes it, renames it over the name, and
 * finally syncs the folder. Descripteur closes the descriptor on every early return, and each
 * failure after the hidden file exists unlinks it, so only the former file or the complete new one
 * remains.
 */
#include "Fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fichiers {

Descripteur::~Descripteur()
{
    if (fd >= 0)
        ::close(fd);
}

bool ToutEcrire(int fd, const char* donnees, qsizetype taille)
{
    // Short writes move the pointer forward: for 10000 bytes, a write that returns 4096 leaves
    // 5904 for the next pass. EINTR retries without moving forward.
    while (taille > 0) {
        const ssize_t ecrit = ::write(fd, donnees, static_cast<size_t>(taille));
        if (ecrit < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        donnees += ecrit;
        taille -= ecrit;
    }
    return true;
}

int Synchroniser(int fd)
{
    int r;
    do {
        r = ::fsync(fd);
    } while (r < 0 && errno == EINTR);
    return r;
}

void SynchroniserDossier(const QString& dossier)
{
    const Descripteur d(::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd >= 0)
        Synchroniser(d.fd);
}

namespace {

bool Echouer(QString* erreur, const QString& raison)
{
    if (erreur)
        *erreur = raison;
    return false;
}

QString RaisonSysteme(int code)
{
    return qt_error_string(code);
}

// Why the name may not be replaced, or an empty text when it may (free, or a regular
// file of the user's own).
QString NomIndisponible(const QByteArray& chemin, struct stat* existant, bool* existe)
{
    *existe = false;
    // lstat, not stat, so that a symbolic link is seen as a link and not as its target. ENOENT
    // means the name is free, so it is not an error.
    if (::lstat(chemin.constData(), existant) != 0)
        return errno == ENOENT ? QString() : RaisonSysteme(errno);
    *existe = true;
    if (S_ISLNK(existant->st_mode))
        return QStringLiteral("ce nom est celui d'un lien symbolique, laissé tel quel");
    if (!S_ISREG(existant->st_mode))
        return QStringLiteral("ce nom est déjà pris par autre chose qu'un fichier");
    // The owner is compared with the effective uid, the account that the new file will belong to.
    if (existant->st_uid != ::geteuid())
        return QStringLiteral("ce nom est déjà pris par le fichier d'un autre compte");
    return QString();
}

} // namespace

bool RemplacerFichier(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    // An empty path, or one holding a NUL, fails at once with ENOENT's text; a NUL would end the C
    // string early and name a different file.
    if (chemin.isEmpty() || chemin.contains(QChar(u'\0')))
        return Echouer(erreur, RaisonSysteme(ENOENT));
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat existant {};
    bool existe = false;
    if (const QString raison = NomIndisponible(nom, &existant, &existe); !raison.isEmpty())
        return Echouer(erreur, raison);

    // A hidden name beside the file: the rename stays within one file system.
    const QFileInfo info(chemin);
    QByteArray temporaire;
    Descripteur f;
    // Up to 100 names, each with a random 8-hex-digit part. Only EEXIST leads to another try; any
    // other error stops at once, and 100 collisions end with EEXIST.
    for (int essai = 0; essai < 100 && f.fd < 0; ++essai) {
        temporaire = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                       + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                       QLatin1Char('0')));
        do {
            f.fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (f.fd < 0 && errno == EINTR);
        if (f.fd < 0 && errno != EEXIST)
            return Echouer(erreur, RaisonSysteme(errno));
    }
    if (f.fd < 0)
        return Echouer(erreur, RaisonSysteme(EEXIST));

    // The descriptor is closed here and set to -1 so that Descripteur's destructor does not close
    // it a second time.
    const auto abandonner = [&](int code) {
        ::close(f.fd);
        f.fd = -1;
        ::unlink(temporaire.constData());
        return Echouer(erreur, RaisonSysteme(code));
    };
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
    // A new name keeps 0666 less the umask.
    if (existe && ::fchmod(f.fd, existant.st_mode & 07777) != 0)
        return abandonner(errno);
    if (!ToutEcrire(f.fd, octets.constData(), octets.size()) || Synchroniser(f.fd) != 0)
        return abandonner(errno);
    // The fd is taken out of Descripteur before close, so it is never closed twice whatever close
    // returns. EINTR from close is not counted as a failure.
    const int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        const int code = errno;
        ::unlink(temporaire.constData());
        return Echouer(erreur, RaisonSysteme(code));
    }
    // rename() replaces the name itself: a link planted meanwhile is replaced, never
    // followed.
    if (::rename(temporaire.constData(), nom.constData()) != 0) {
        const int code = errno;
        ::unlink(temporaire.constData());
        return Echouer(erreur, RaisonSysteme(code));
    }
    // A failure to sync the folder is ignored: the rename has already taken effect.
    SynchroniserDossier(info.absolutePath());
    return true;
}

} // namespace Fichiers
