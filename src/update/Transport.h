#pragma once
// The one HTTP exchange of the update check, done by the network plugin (adrelo_reseau,
// loaded through Modules at the first exchange): the only code of the program that uses
// QtNetwork, whose libraries (Kerberos, libproxy) would otherwise cost every start-up.

#include <QByteArray>
#include <QObject>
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

// What the plugin's root object implements: one GET (or HEAD when `enTeteSeulement`) of
// `adresse`, waited for in a local event loop at most `delai` milliseconds, the body kept
// up to `tailleMax` bytes.
class Transport
{
public:
    virtual ~Transport() = default;
    virtual ResultatEchange Echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax, int delai,
                                     const QByteArray& agent) = 0;
};

} // namespace Web

#define ADRELO_TRANSPORT_IID "fr.adrelo.Adrelo.Transport/1"
Q_DECLARE_INTERFACE(Web::Transport, ADRELO_TRANSPORT_IID)
