#include "basZUWeb.h"
#include "Dossiers.h"
#include "Fichiers.h"
#include "Globales.h"
#include "Horloge.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using Fichiers::Descripteur;

namespace {

enum class Issue {
    Ecrit,
    Pris,   // a regular file that may not be appended to: another name will do
    Refuse, // a link, a pipe, a folder, or the system said no
};

QByteArray Bloc(const QString& texte)
{
    const QString bloc = QStringLiteral("Auteur : ") + gAuteur + QStringLiteral(" - Date : ")
                         + Horloge::DateCourte() + CRLF + CRLF + texte + CRLF;
    QStringEncoder encodeur(QStringConverter::System, QStringConverter::Flag::Stateless);
    return encodeur.encode(bloc);
}

// Opens the folder that holds the results; every name is then looked up in it, so that a
// folder swapped meanwhile does not matter.
int OuvrirDossier(const QString& dossier)
{
    if (dossier.contains(QChar(u'\0')))
        return -1;
    return ::open(QFile::encodeName(dossier.isEmpty() ? QStringLiteral(".") : dossier).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whether the owner of a file in this folder has to be checked: where another account
// can write, it could have made the file.
bool ProprietaireAVerifier(int dossier, GenreDossier genre)
{
    if (genre == GenreDossier::Administre)
        return false;
    struct stat etat {};
    if (::fstat(dossier, &etat) != 0)
        return true;
    return etat.st_uid != ::geteuid() || (etat.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Waits for the write lock on the whole file. An fcntl lock is the one that NFS and SMB
// mounts pass on to the server, so that machines sharing a result folder take turns.
bool Verrouiller(int fd)
{
    struct flock verrou {};
    verrou.l_type = F_WRLCK;
    verrou.l_whence = SEEK_SET; // from the start, l_len 0: the whole file, however it grows
    int r;
    do {
        r = ::fcntl(fd, F_SETLKW, &verrou);
    } while (r < 0 && errno == EINTR);
    return r == 0;
}

// Appends to `nom` in the folder, creating it when free. O_NOFOLLOW: a symbolic link is
// refused, not followed. O_NONBLOCK: opening a named pipe without a reader must not hang
// the exam. The checks are made on the opened file itself (fstat), so nothing can be
// swapped under the name between the check and the write.
// The block goes in one write() under the file's lock, then fsync, before the lock is let
// go (at close): another machine appending to the same file waits its turn, so records
// never interleave.
Issue Ajouter(int dossier, const QByteArray& nom, const QByteArray& octets, bool verifierProprietaire)
{
    constexpr int Drapeaux = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int essai = 0; essai < 20; ++essai) {
        Descripteur f(::openat(dossier, nom.constData(), Drapeaux));
        bool cree = false;
        if (f.fd < 0) {
            if (errno == EACCES || errno == EPERM)
                return Issue::Pris; // another account's file that we may not write
            if (errno == EINTR)
                continue;
            if (errno != ENOENT)
                return Issue::Refuse;
            f.fd = ::openat(dossier, nom.constData(), Drapeaux | O_CREAT | O_EXCL, 0666);
            cree = f.fd >= 0;
            if (f.fd < 0 && errno != EEXIST && errno != EINTR)
                return Issue::Refuse;
            if (f.fd < 0)
                continue; // EEXIST: someone was quicker; look at what they made.
        }

        struct stat etat {};
        if (::fstat(f.fd, &etat) != 0 || !S_ISREG(etat.st_mode))
            return Issue::Refuse;
        // A file we have just made is ours whatever owner the folder gives it (a share that
        // shows every file under one account).
        if (etat.st_nlink > 1 || (verifierProprietaire && !cree && etat.st_uid != ::geteuid()))
            return Issue::Pris;
        const int drapeaux = ::fcntl(f.fd, F_GETFL);
        if (drapeaux < 0 || ::fcntl(f.fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0 || !Verrouiller(f.fd))
            return Issue::Refuse;
        // The size the file has now that it is ours alone, to take a failed block back.
        // A file another writer gave up and removed while we waited is opened again.
        if (::fstat(f.fd, &etat) != 0)
            return Issue::Refuse;
        if (etat.st_nlink == 0)
            continue;

        // A block that could not be written, or not brought to disk, is taken back: the file
        // stays as it was and the exam is reported as not stored.
        if (!Fichiers::ToutEcrire(f.fd, octets.constData(), octets.size()) || Fichiers::Synchroniser(f.fd) != 0) {
            if (::ftruncate(f.fd, etat.st_size) == 0)
                Fichiers::Synchroniser(f.fd);
            if (cree && etat.st_size == 0)
                ::unlinkat(dossier, nom.constData(), 0);
            return Issue::Refuse;
        }
        // A new file is only durable once its folder entry is on disk too.
        if (cree)
            Fichiers::Synchroniser(dossier);
        return Issue::Ecrit;
    }
    return Issue::Refuse;
}

// `texte` cut on a whole character so that it holds at most `octets` bytes of UTF-8.
QString Couper(QString texte, qsizetype octets)
{
    while (texte.toUtf8().size() > octets)
        texte.chop(texte.size() >= 2 && texte.at(texte.size() - 1).isLowSurrogate() ? 2 : 1);
    return texte;
}

QString Login()
{
    if (const passwd* compte = ::getpwuid(::geteuid()); compte && compte->pw_name && *compte->pw_name)
        return QString::fromLocal8Bit(compte->pw_name).replace(QLatin1Char('/'), QLatin1Char('_'));
    return QString::number(::geteuid());
}

} // namespace

bool EcrireRapport(const QString& fichier, const QString& texte)
{
    if (fichier.isEmpty() || fichier.contains(QChar(u'\0')))
        return false;
    const QFileInfo info(fichier);
    const Descripteur dossier(OuvrirDossier(info.path()));
    if (dossier.fd < 0)
        return false;
    return Ajouter(dossier.fd, QFile::encodeName(info.fileName()), Bloc(texte),
                   ProprietaireAVerifier(dossier.fd, GenreDossier::Ordinaire))
        == Issue::Ecrit;
}

QString EcrireResultat(const QString& dossier, const QString& nom, const QString& suffixe, const QString& texte,
                       GenreDossier genre)
{
    const Descripteur d(OuvrirDossier(dossier));
    if (d.fd < 0 || nom.contains(QChar(u'\0')) || suffixe.contains(QChar(u'\0')))
        return QString();
    const bool verifierProprietaire = ProprietaireAVerifier(d.fd, genre);
    const QByteArray octets = Bloc(texte);
    // A file name holds at most 255 bytes: the name and the login are cut so that the
    // longest fallback ("-<login>-99" and the suffix) still fits.
    const QString login = Couper(Login(), 64);
    const QString nomCourt = Couper(nom, 255 - QFile::encodeName(suffixe).size() - login.toUtf8().size() - 4);
    // Enough for anyone's own files; a folder strewn with more names than that by
    // someone else is not worth searching further.
    constexpr int Essais = 100;
    for (int rang = 0; rang < Essais; ++rang) {
        QString essai = rang == 0 ? nom : nomCourt;
        if (rang >= 1)
            essai += QLatin1Char('-') + login;
        if (rang >= 2)
            essai += QLatin1Char('-') + QString::number(rang);
        essai += suffixe;
        switch (Ajouter(d.fd, QFile::encodeName(essai), octets, verifierProprietaire)) {
        case Issue::Ecrit:
            return Dossiers::Joindre(dossier, essai);
        case Issue::Pris:
            continue;
        case Issue::Refuse:
            return QString();
        }
    }
    return QString();
}
