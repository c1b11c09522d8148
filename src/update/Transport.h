#pragma once
// The one HTTP exchange of the update check: the only code of the program that uses
// QtNetwork.

#include <QByteArray>
#include <QUrl>

namespace Web {

struct ResultatEchange
{
    bool expire = false;   // no answer within the delay
    bool tropLong = false; // the body passed the size allowed, the exchange was broken off
    bool erreur = false;   // any network or HTTP-level error
    bool redirectionRefusee = false; // sent elsewhere than the address's own origin, not followed
    int statut = -1;       // the HTTP status, -1 when no HTTP answer came
    QByteArray corps;
};

// One GET (or HEAD when `enTeteSeulement`) of `adresse`, waited for in a local event loop
// at most `delai` milliseconds, the body kept up to `tailleMax` bytes.
ResultatEchange EchangerHttp(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax, int delai,
                             const QByteArray& agent);

} // namespace Web
