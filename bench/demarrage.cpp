// Adrelo's start-up as main.cpp runs it, measured up to the moment the splash has been
// painted and the main window loaded behind it; then the splash is unloaded at once,
// without its 3-second wait, and the process ends. The update check is turned off.
//
//   banc_demarrage [scratch folder]     exit status 0 when both were seen

#include "Banc.h"
#include "FLanceur.h"
#include "FPrincipal.h"
#include "Fenetres.h"
#include "baszuPrincipal.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>

namespace {

// Waits for the splash's first paint, then checks that the main window is loaded and
// lets the splash go.
class Guetteur : public QObject
{
public:
    bool Reussi() const { return m_reussi; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint && !m_vu && objet->isWidgetType()) {
            if (auto* lanceur = qobject_cast<FLanceur*>(static_cast<QWidget*>(objet)->window())) {
                m_vu = true;
                QPointer<FLanceur> splash(lanceur);
                QMetaObject::invokeMethod(
                    this, [this, splash] { Finir(splash); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void Finir(FLanceur* splash)
    {
        FPrincipal* principale = Fenetres::Existante<FPrincipal>();
        m_reussi = splash && splash->isVisible() && principale && !principale->isVisible();
        if (splash)
            splash->Decharger();
    }

    bool m_vu = false;
    bool m_reussi = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Adrelo"));
    QApplication::setQuitOnLastWindowClosed(false);
    EnregistrerFenetres();
    Banc::Preparer(QApplication::arguments().value(1));
    Guetteur guetteur;
    application.installEventFilter(&guetteur);
    if (!Main() || !guetteur.Reussi()) {
        std::fputs("banc_demarrage: the splash was not painted with the main window loaded\n", stderr);
        return 1;
    }
    return 0;
}
