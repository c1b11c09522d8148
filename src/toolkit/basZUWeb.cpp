#include "basZUWeb.h"
#include "Globales.h"
#include "Horloge.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
struct Descripteur {
    int fd = -1;
    ~Descripteur()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool toutEcrire(int fd, const char* donnees, qsizetype taille)
{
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

int fsyncSansInterruption(int fd)
{
    int r;
    do {
        r = ::fsync(fd);
    } while (r < 0 && errno == EINTR);
    return r;
}

// A newly created file is only durable once its folder entry is on disk too.
void synchroniserDossier(const QString& fichier)
{
    const QByteArray dossier = QFile::encodeName(QFileInfo(fichier).absolutePath());
    Descripteur d;
    d.fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd >= 0)
        fsyncSansInterruption(d.fd);
}

} // namespace

bool EcrireRapport(const QString& fichier, const QString& texte)
{
    if (fichier.isEmpty() || fichier.contains(QChar(u'\0')))
        return false;

    const QString bloc = QStringLiteral("Auteur : ") + gAuteur + QStringLiteral(" - Date : ")
                         + Horloge::DateCourte() + CRLF + CRLF + texte + CRLF;
    QStringEncoder encodeur(QStringConverter::System, QStringConverter::Flag::Stateless);
    const QByteArray octets = encodeur.encode(bloc);

    // O_NOFOLLOW: a symbolic link planted under the expected name is refused, not
    // followed. O_NONBLOCK: opening a FIFO without a reader must not hang the exam.
    const QByteArray chemin = QFile::encodeName(fichier);
    Descripteur f;
    do {
        f.fd = ::open(chemin.constData(),
                      O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (f.fd < 0 && errno == EINTR);
    if (f.fd < 0)
        return false;

    struct stat etat {};
    if (::fstat(f.fd, &etat) != 0 || !S_ISREG(etat.st_mode))
        return false;
    const int drapeaux = ::fcntl(f.fd, F_GETFL);
    if (drapeaux < 0 || ::fcntl(f.fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0)
        return false;

    if (!toutEcrire(f.fd, octets.constData(), octets.size())) {
        // Take back a partial block so that the file stays as it was.
        if (::ftruncate(f.fd, etat.st_size) == 0)
            fsyncSansInterruption(f.fd);
        return false;
    }
    if (fsyncSansInterruption(f.fd) != 0)
        return false;
    if (etat.st_size == 0)
        synchroniserDossier(fichier);
    return true;
}
