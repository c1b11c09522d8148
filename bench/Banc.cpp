/*
 * Shared helpers for the measuring programs. Preparer configures the application and points its
 * folders at a scratch root. Two event filters, installed on the application object, catch paint
 * events anywhere in the process: one is polled by AttendrePeinture while it runs the loop, and
 * the other fires once for the splash and then deletes itself. TempsProcesseur reads the process's
 * processor time for the load measures.
 */
#include "Banc.h"
#include "Dossiers.h"
#include "FLanceur.h"
#include "Fenetres.h"
#include "Programme.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/resource.h>

#include <optional>

namespace Banc {

void Preparer(const QString& dossier)
{
    QApplication::setApplicationName(QStringLiteral("Adrelo"));
    QApplication::setQuitOnLastWindowClosed(false);
    // First: it installs the real update check, turned off below.
    EnregistrerFenetres();
    // Removed with its contents when the process ends.
    static std::optional<QTemporaryDir> temporaire;
    QString racine = dossier;
    if (racine.isEmpty()) {
        if (!temporaire)
            temporaire.emplace();
        racine = temporaire->path();
    }
    QDir d(racine);
    // mkpath keeps folders that already exist, so a given scratch folder can be reused between
    // runs.
    for (const char* sous : {"programme", "configuration", "resultats", "donnees"})
        d.mkpath(QLatin1String(sous));
    Dossiers::DefinirDossierProgramme(d.filePath(QStringLiteral("programme")));
    Dossiers::DefinirDossierConfiguration(d.filePath(QStringLiteral("configuration")));
    Dossiers::DefinirDossierResultats(d.filePath(QStringLiteral("resultats")));
    Dossiers::DefinirDossierDonnees(d.filePath(QStringLiteral("donnees")));
    // No-op replacements, so nothing is checked over the network and the program's end does
    // nothing.
    Programme::DefinirVerificationMiseAJour([](const QString&) {});
    Programme::DefinirFin([] {});
}

namespace {

// Sees the paint events of one window, children included.
class Guetteur : public QObject
{
public:
    explicit Guetteur(QWidget* fenetre)
        : m_fenetre(fenetre)
    {
        // A filter on the application sees the events of every object, so paints of child widgets
        // count for their window.
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool Peinte() const { return m_peinte; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint && m_fenetre && objet->isWidgetType()
            && static_cast<QWidget*>(objet)->window() == m_fenetre)
            m_peinte = true;
        return false;
    }

private:
    QPointer<QWidget> m_fenetre;
    bool m_peinte = false;
};

// Waits for the splash's first paint, then hands it to an action from the event loop.
class GuetteurLanceur : public QObject
{
public:
    explicit GuetteurLanceur(std::function<void(FLanceur*)> action)
        : QObject(QCoreApplication::instance())
        , m_action(std::move(action))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType()) {
            if (auto* lanceur = qobject_cast<FLanceur*>(static_cast<QWidget*>(objet)->window())) {
                // Removed at the first splash paint, so the action is queued only once.
                QCoreApplication::instance()->removeEventFilter(this);
                QPointer<FLanceur> splash(lanceur);
                // Queued so the action runs after this paint has been handled; the QPointer turns
                // null if the splash is deleted meanwhile.
                QMetaObject::invokeMethod(
                    this,
                    [this, splash] {
                        m_action(splash);
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void(FLanceur*)> m_action;
};

} // namespace

void ApresPeintureDuLanceur(std::function<void(FLanceur*)> action)
{
    // Parented to the application, which frees it if the splash never paints.
    new GuetteurLanceur(std::move(action));
}

bool AttendrePeinture(QWidget* fenetre, int limiteMs)
{
    Guetteur guetteur(fenetre);
    const QDeadlineTimer limite(limiteMs);
    while (!guetteur.Peinte() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return guetteur.Peinte();
}

double TempsProcesseur()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // For example, 1 s and 500000 µs give 1.5.
    auto secondes = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return secondes(r.ru_utime) + secondes(r.ru_stime);
}

} // namespace Banc
