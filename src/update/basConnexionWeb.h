#pragma once
// The update server over HTTP: where it is, the connectivity test and the download of a
// small file into memory. Every exchange has a time-out and lets the windows repaint while
// it waits (user input waits until it is over).

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace Web {

// A version file larger than this is not a version file.
inline constexpr qint64 TailleMaxTelechargement = 64 * 1024;
// Each exchange (connectivity test, download) gives up after this long.
inline constexpr int DelaiParDefaut = 5000;

// The update server's download folder (ends with "/") and the address fetched to tell
// whether the network can be reached. Both come from the build.
QUrl DossierTelechargement();
QUrl AdresseTestConnexion();
// The time-out of one exchange, in milliseconds.
int Delai();

// Test seams: point the check at a server on 127.0.0.1, shorten the time-out. Empty
// addresses, or a delay of 0, restore the build's values.
void DefinirServeur(const QUrl& dossierTelechargement, const QUrl& testConnexion);
void DefinirDelai(int millisecondes);


// True when an HTTP server answered at the connectivity-test address, whatever its status,
// unless it redirected outside that address's origin.
bool TesterConnexion();
// The whole body of a successful (2xx) answer, fetched fresh (no cache). Nothing on a
// network error, an HTTP error status, a body cut short or garbled, a redirect outside the
// address's origin, a time-out or a body larger than `tailleMax`.
std::optional<QByteArray> TelechargerFichier(const QUrl& adresse, qint64 tailleMax = TailleMaxTelechargement);

// Whether `adresse` may be handed to the web browser: an http or https address with a host.
bool AdresseWebValide(const QString& adresse);

} // namespace Web
