#pragma once
// Writing files so that a full disk, a crash or a name planted by someone else never
// costs the user what was already there.

#include <QByteArray>
#include <QString>

namespace Fichiers {

// Closes the descriptor on every way out.
struct Descripteur
{
    int fd = -1;
    Descripteur() = default;
    explicit Descripteur(int d) : fd(d) {}
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    ~Descripteur();
};

// Writes every byte, going on after a short write or an interruption.
bool ToutEcrire(int fd, const char* donnees, qsizetype taille);
// fsync, started again when interrupted.
int Synchroniser(int fd);
// Puts the folder's entries on disk: a new or renamed file is only durable then.
void SynchroniserDossier(const QString& dossier);

// Replaces `chemin` whole with `octets`. They go to a new file beside it, each write
// checked, synced, then renamed over the name: whatever fails, the former file stays as it
// was and nothing half written is left. A name held by anything but a regular file of the
// user's own (a symbolic link, a folder, another account's file) is left alone and the
// write fails. A replaced file keeps its permissions. On failure `erreur` says why, in the
// system's words where the system refused.
bool RemplacerFichier(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);

} // namespace Fichiers
