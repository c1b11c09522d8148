#pragma once
// Every message box, input box and program message window goes through here, so that a
// test can answer them in advance and read what was asked (Dialogues::Scenario).

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QWidget;

namespace Dialogues {

enum class Boutons { Ok, OuiNon, OuiNonAnnuler };
enum class Icone { Aucune, Information, Question, Exclamation, Critique };
enum class Reponse { Ok, Oui, Non, Annuler };

// Modal message box. An empty title stands for the application title (gNomProgram).
// `informations`, when given, stands below the text (QMessageBox's informative text).
Reponse MsgBox(const QString& texte, Boutons boutons = Boutons::Ok, Icone icone = Icone::Aucune,
               const QString& titre = QString(), const QString& informations = QString());
// Modal input box: the typed text, or "" when the user cancels.
QString InputBox(const QString& invite, const QString& titre = QString(),
                 const QString& defaut = QString());
// Modal choosers of a folder to read and of a file to write (QFileDialog), opening at
// `depart`: the path chosen, or "" when the user cancels. A scenario answers them as it
// answers an input box.
QString ChoisirDossier(const QString& titre, const QString& depart);
QString ChoisirFichierAEnregistrer(const QString& titre, const QString& depart, const QString& filtre);
// The program's own message window (FMessage): texte, icon 1 to 7, two more lines.
void AfficherMessage(const QString& texte, int icone, const QString& ligne1, const QString& ligne2);

// Every text these boxes show is shown as it is written: a name, a file's or the
// server's text is never read as markup (a "<b>" stays on screen, a picture tag loads
// nothing). Windows that show such text in a label of their own use it too.
void MontrerTelQuel(QLabel* etiquette);

// One question put to the user, as a test sees it.
struct Demande
{
    enum Genre { Message, Saisie, FenetreMessage, Fichier };
    Genre genre = Message;
    QString texte;
    QString titre;
    QString defaut;
    QString ligne1;
    QString ligne2;
    QString informations; // Message: the text below the main one
    Boutons boutons = Boutons::Ok;
    Icone icone = Icone::Aucune;
    int iconeMessage = 0; // FenetreMessage: 1 to 7
};

// Test seam: while a Scenario lives, no dialog is shown. Each message box takes the next
// queued answer (Ok when none is left), each input box the next queued text ("" when none
// is left, as a Cancel), and every question is recorded.
class Scenario
{
public:
    Scenario();
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    void Repondre(Reponse reponse);
    void Saisir(const QString& texte);
    // Runs when the next question comes, before its answer is taken (a test can check
    // the state of the windows at that moment).
    void QuandDemande(std::function<void(const Demande&)> action);

    const QList<Demande>& Demandes() const;
    // The texts of the questions, in order (handy in QCOMPARE).
    QStringList Textes() const;
    void Effacer();
};

} // namespace Dialogues

// Opening addresses and files with the desktop's default handler.
namespace Bureau {
bool Ouvrir(const QUrl& adresse);
// Test seam: every address goes to `enregistreur` instead of the desktop; an empty
// function restores the desktop.
void DefinirOuvreur(std::function<bool(const QUrl&)> enregistreur);
} // namespace Bureau
