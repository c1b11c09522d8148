/*
 * Turns the end of a session into work on the window thread. Surveiller routes SIGTERM and SIGHUP
 * through a socket pair to LireTube, and routes the session manager's save request straight to
 * Sauvegarder. Terminer unloads every loaded window and then ends the program. Sauvegarder unloads
 * only the windows holding unstored work. Both share gEnCours, which the windows read through
 * EnCours while they close.
 */
#include "FinDeSession.h"
#include "Fenetre.h"
#include "Programme.h"

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace FinDeSession {

namespace {

// Stays true once Terminer has started; Sauvegarder raises it only while its own windows close.
bool gEnCours = false;
bool gSurveille = false;
// The self-pipe: the signal handler writes into [0], the window thread reads [1].
int gTube[2] = {-1, -1};

extern "C" void SurSignal(int)
{
    // Only what a signal handler may do: one write, errno left as it was.
    const int erreur = errno;
    const char octet = 1;
    [[maybe_unused]] const auto ecrit = ::write(gTube[0], &octet, 1);
    errno = erreur;
}

void LireTube()
{
    char octets[64];
    // Drains every queued byte, so several signals in a row lead to one call. The non-blocking
    // socket makes read fail, rather than wait, once it is empty.
    while (::read(gTube[1], octets, sizeof octets) > 0) {
    }
    Terminer();
}

} // namespace

void Surveiller()
{
    if (gSurveille)
        return;
    gSurveille = true;
    // Non-blocking, so a handler's write never stalls on a full buffer. On failure no signal
    // handler is installed, but the session manager is still followed.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gTube) != 0) {
        gTube[0] = gTube[1] = -1;
    } else {
        auto* notificateur = new QSocketNotifier(gTube[1], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notificateur, &QSocketNotifier::activated, notificateur, [] { LireTube(); });
        struct sigaction action = {};
        action.sa_handler = SurSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGHUP, &action, nullptr);
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(application, &QGuiApplication::commitDataRequest, application,
                         [](QSessionManager&) { Sauvegarder(); }, Qt::DirectConnection);
    }
}

void Terminer()
{
    if (gEnCours)
        return;
    gEnCours = true;
    // Kept as guarded pointers: a window may already be gone by the time its turn comes.
    QList<QPointer<Fenetre>> fenetres;
    for (Fenetre* f : Fenetres::Chargees())
        fenetres.append(f);
    for (const QPointer<Fenetre>& f : std::as_const(fenetres))
        if (f)
            f->Decharger();
    Programme::Terminer();
}

void Sauvegarder()
{
    if (gEnCours)
        return;
    QList<QPointer<Fenetre>> aFermer;
    for (Fenetre* f : Fenetres::Chargees())
        if (f->TravailEnCours())
            aFermer.append(f);
    if (aFermer.isEmpty())
        return;
    gEnCours = true;
    for (const QPointer<Fenetre>& f : std::as_const(aFermer))
        if (f)
            f->Decharger();
    // Lowered again, so that a later Terminer still runs.
    gEnCours = false;
    if (Fenetre* principale = Fenetres::Existante(QStringLiteral("FPrincipal")))
        principale->Afficher();
}

bool EnCours() { return gEnCours; }

} // namespace FinDeSession
