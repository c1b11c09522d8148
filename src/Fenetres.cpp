#include "Fenetres.h"
#include "Fenetre.h"
#include "Programme.h"

#include "FAbout.h"
#include "FBilan.h"
#include "FCalculatrice.h"
#include "FClasses.h"
#include "FEgg.h"
#include "FInfosWeb.h"
#include "FSousReseau.h"
#include "FSurReseau.h"
#include "FTableau.h"
#include "Dialogues.h"
#include "basVerificationMAJ.h"

// Every window that the main window opens by name, and the update check it runs.

namespace {

void OuvrirBilan(const QString& dossier)
{
    FBilan* f = Fenetres::Charger<FBilan>();
    QString erreur;
    if (!f->OuvrirDossier(dossier, &erreur)) {
        f->Decharger();
        Dialogues::MsgBox(erreur, Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation,
                          QStringLiteral("Bilan des devoirs"));
        return;
    }
    f->Afficher();
}

} // namespace

void EnregistrerFenetres()
{
    Fenetres::Enregistrer(QStringLiteral("FSousReseau"), [] { return new FSousReseau; });
    Fenetres::Enregistrer(QStringLiteral("FCalculatrice"), [] { return new FCalculatrice; });
    Fenetres::Enregistrer(QStringLiteral("FSurReseau"), [] { return new FSurReseau; });
    Fenetres::Enregistrer(QStringLiteral("FClasses"), [] { return new FClasses; });
    Fenetres::Enregistrer(QStringLiteral("FTableau"), [] { return new FTableau; });
    Fenetres::Enregistrer(QStringLiteral("FInfosWeb"), [] { return new FInfosWeb; });
    Programme::DefinirVerificationMiseAJour(VerifierMiseAJour);
    Fenetres::Enregistrer(QStringLiteral("FAbout"), [] { return new FAbout; });
    Fenetres::Enregistrer(QStringLiteral("FEgg"), [] { return new FEgg; });
    Fenetres::Enregistrer(QStringLiteral("FBilan"), [] { return new FBilan; });
    Programme::DefinirOuvertureBilan(OuvrirBilan);
}
