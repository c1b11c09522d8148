#pragma once
// A small INI reader and writer with the semantics the program has always had: section
// names and keys compared without regard to case, values of at most 255 characters, ""
// when the file, the section or the key is missing. Files are read and written in the
// system's 8-bit code page with CR LF lines.

#include <QByteArray>
#include <QString>

namespace Ini {

inline constexpr int LongueurMaxValeur = 255;
// A settings file larger than this is read only up to here.
inline constexpr qint64 TailleMaxLue = 1 << 20;

// The value of `cle` in `section` of an INI text already in memory.
QString Valeur(const QByteArray& contenu, const QString& section, const QString& cle);
// The INI text with `cle` written or replaced in `section` (created when missing).
QByteArray AvecValeur(const QByteArray& contenu, const QString& section, const QString& cle,
                      const QString& valeur);

} // namespace Ini

// The value, or "" when the file, the section or the key is missing.
QString LireIni(const QString& fichier, const QString& section, const QString& cle);
// Writes or replaces the key, creating the file and the section as needed. The file is
// replaced whole or not at all (a new file beside it, synced, renamed over it); returns
// false when it could not be written. Only a regular file of the user's own is rewritten,
// never a link or what it points to. A file larger than what is read of it is never
// rewritten: the value is then kept until the program ends (LireIni gives it back), and
// the user is told, once.
bool EcrireIni(const QString& fichier, const QString& section, const QString& cle, const QString& valeur);
