/*
 * Holds the session's single Progression and connects exercise windows to it. DeLaSession creates
 * it on its first call, parented to the application, and routes its Incident to a message box.
 * Suivre records each correction made outside exam mode. Oublier deletes the Progression, which
 * turns the QPointer null, so the next DeLaSession starts afresh.
 */
#include "SuiviProgression.h"

#include "Dialogues.h"
#include "Dossiers.h"
#include "FExercice.h"
#include "Globales.h"
#include "Horloge.h"
#include "Progression.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// The QPointer becomes null once the object is deleted, whether by Oublier or by its parent.
QPointer<Progression> gSession;
}

namespace SuiviProgression {

Progression& DeLaSession()
{
    if (!gSession) {
        gSession = new Progression(Dossiers::DossierDonnees(), QCoreApplication::instance());
        // Queued: the message comes once the correction that met the problem is on screen.
        QObject::connect(
            gSession, &Progression::Incident, gSession,
            [](const QString& message) {
                Dialogues::MsgBox(message, Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation);
            },
            Qt::QueuedConnection);
    }
    return *gSession;
}

void Suivre(FCorrigee* fenetre, std::function<GenreExercice()> genre)
{
    QObject::connect(fenetre, &FCorrigee::Corrige, fenetre, [genre](const Correction& correction) {
        // gModeDevoir is read at each correction, not once when Suivre connects.
        if (gModeDevoir)
            return;
        // genre is called now, so the kind is the one the window shows at this correction.
        DeLaSession().Enregistrer({Horloge::Maintenant(), genre(), correction.erreurs, correction.justes});
    });
}

void Oublier()
{
    delete gSession;
}

} // namespace SuiviProgression
