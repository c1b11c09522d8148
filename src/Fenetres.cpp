/*
 * Registers a factory for each window with the window registry by name, and hands the program its
 * update check and its way of opening the homework summary. The sub-network, supernet, class and
 * table windows go through Suivie, which gives them to SuiviProgression together with a function
 * that returns their kind of exercise; the other windows are created plain. The class window's
 * kind is read from gExercice only when that function is called, not at registration.
 */
#include "Fenetres.h"
#include "Fenetre.h"
#include "Programme.h"

#include "FAbout.h"
#include "FBilan.h"
#include "FCalculatrice.h"
#include "FClasses.h"
#include "FEgg.h"
#include "FInfosWeb.h"
#include "FProgression.h"
#include "FSousReseau.h"
#include "FSurReseau.h"
#include "FTableau.h"
#include "Dialogues.h"
#include "ModeleClasses.h"
#include "SuiviProgression.h"
#include "basVerificationMAJ.h"

#include "Globales.h"

// Every window that the main window opens by name, and the update check it runs.

namespace {

void OuvrirBilan(const QString& dossier)
{
    QString erreur;
    // On failure, the message box shows the error text that FBilan::Ouvrir filled in; on success
    // nothing more happens here.
    if (!FBilan::Ouvrir(dossier, &erreur))
        Dialogues::MsgBox(erreur, Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation,
                          QStringLiteral("Bilan des devoirs"));
}

// An exercise window whose corrections in training go into the learner's progress.
Fenetre* Suivie(FCorrigee* fenetre, std::function<GenreExercice()> genre)
{
    SuiviProgression::Suivre(fenetre, std::move(genre));
    return fenetre;
}

Fenetre* Suivie(FCorrigee* fenetre, GenreExercice genre)
{
    // A fixed kind is wrapped in a function that always returns it, so both overloads go through
    // the same call to SuiviProgression.
    return Suivie(fenetre, [genre] { return genre; });
}

// The class window decodes or proposes, as the exercise chosen says.
GenreExercice GenreDesClasses()
{
    // Every value of gExercice other than Proposer counts as decoding.
    return gExercice == ModeleClasses::Proposer ? GenreExercice::Proposition : GenreExercice::Decodage;
}
} // namespace

void EnregistrerFenetres()
{
    Fenetres::Enregistrer(QStringLiteral("FSousReseau"), [] { return Suivie(new FSousReseau, GenreExercice::SousReseau); });
    Fenetres::Enregistrer(QStringLiteral("FCalculatrice"), [] { return new FCalculatrice; });
    Fenetres::Enregistrer(QStringLiteral("FSurReseau"), [] { return Suivie(new FSurReseau, GenreExercice::SurReseau); });
    Fenetres::Enregistrer(QStringLiteral("FClasses"), [] { return Suivie(new FClasses, GenreDesClasses); });
    Fenetres::Enregistrer(QStringLiteral("FTableau"), [] { return Suivie(new FTableau, GenreExercice::Tableau); });
    Fenetres::Enregistrer(QStringLiteral("FInfosWeb"), [] { return new FInfosWeb; });
    Programme::DefinirVerificationMiseAJour(VerifierMiseAJour);
    Fenetres::Enregistrer(QStringLiteral("FAbout"), [] { return new FAbout; });
    Fenetres::Enregistrer(QStringLiteral("FEgg"), [] { return new FEgg; });
    Fenetres::Enregistrer(QStringLiteral("FBilan"), [] { return new FBilan; });
    Programme::DefinirOuvertureBilan(OuvrirBilan);
    Fenetres::Enregistrer(QStringLiteral("FProgression"), [] { return new FProgression; });
}
