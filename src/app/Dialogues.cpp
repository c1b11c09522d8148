/*
 * Puts every message box, input box, folder and file chooser and program message window behind one
 * set of functions. While a Scenario object lives, gScenario is set and each call records a
 * Demande, runs the test's action and takes the next queued answer instead of showing anything.
 * Otherwise the Qt dialog is built on the heap under a QPointer, shown modally, then deleted, and
 * the keyboard is handed back to the window that was active. Bureau gives the same kind of seam
 * for opening addresses.
 */
#include "Dialogues.h"
#include "Controles.h"
#include "FMessage.h"
#include "Fenetre.h"
#include "Globales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>

#include <optional>
#include <variant>

namespace Dialogues {

namespace {

// The queue holds answers of both kinds in order; a call that finds the wrong kind at the front
// still takes it and falls back to its default.
struct EtatScenario
{
    QQueue<std::variant<Reponse, QString>> reponses;
    QList<Demande> demandes;
    std::function<void(const Demande&)> action;
};

// Set by the Scenario constructor and cleared by its destructor; the functions below only test it.
EtatScenario* gScenario = nullptr;

QString TitreOuApplication(const QString& titre)
{
    return titre.isEmpty() ? gNomProgram : titre;
}

// Records the question and hands back the next queued answer, if any.
std::optional<std::variant<Reponse, QString>> Enregistrer(const Demande& demande)
{
    // Recorded before the action runs, so the action already sees this question in Demandes.
    gScenario->demandes.append(demande);
    if (gScenario->action)
        gScenario->action(demande);
    if (!gScenario || gScenario->reponses.isEmpty())
        return std::nullopt;
    return gScenario->reponses.dequeue();
}

// Aucune, like any value not listed, gives a box with no icon.
QMessageBox::Icon IconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Information: return QMessageBox::Information;
    case Icone::Question: return QMessageBox::Question;
    case Icone::Exclamation: return QMessageBox::Warning;
    case Icone::Critique: return QMessageBox::Critical;
    case Icone::Aucune: break;
    }
    return QMessageBox::NoIcon;
}

// Below the text, as plain text: it may hold a name the user typed.
void AjouterInformations(QMessageBox& boite, const QString& informations)
{
    boite.setInformativeText(informations);
    // Found by the object name Qt gives its informative label; when no such child is found, the
    // format is left as it is.
    if (auto* etiquette = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        MontrerTelQuel(etiquette);
}

} // namespace

void MontrerTelQuel(QLabel* etiquette)
{
    etiquette->setTextFormat(Qt::PlainText);
}

Reponse MsgBox(const QString& texte, Boutons boutons, Icone icone, const QString& titre, const QString& informations)
{
    if (gScenario) {
        Demande d;
        d.genre = Demande::Message;
        d.texte = texte;
        d.titre = TitreOuApplication(titre);
        d.boutons = boutons;
        d.icone = icone;
        d.informations = informations;
        const auto r = Enregistrer(d);
        if (r && std::holds_alternative<Reponse>(*r))
            return std::get<Reponse>(*r);
        // With no queued Reponse, or a queued text instead, an Ok-only box answers Ok and any
        // other Annuler.
        return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Annuler;
    }
    // On the heap: the window it belongs to may be closed, and deleted, while it shows (the
    // session ending); it then goes with its window and exec() returns.
    const QPointer<QWidget> appelante = QApplication::activeWindow();
    QPointer<QMessageBox> boite = new QMessageBox(IconeQt(icone), TitreOuApplication(titre), QString(),
                                                  QMessageBox::NoButton, appelante);
    boite->setObjectName(QStringLiteral("MsgBox"));
    // Set before exec, since DonnerRole must come before anything asks for the accessible
    // interface.
    Controles::DonnerRole(boite, QAccessible::AlertMessage);
    // Set before the text, so that the text is never read as markup.
    boite->setTextFormat(Qt::PlainText);
    boite->setText(texte);
    if (!informations.isEmpty())
        AjouterInformations(*boite, informations);
    switch (boutons) {
    case Boutons::Ok:
        boite->setStandardButtons(QMessageBox::Ok);
        break;
    case Boutons::OuiNon:
        boite->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Boutons::OuiNonAnnuler:
        boite->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // button() gives null for a button the box does not hold, so only the buttons present are
    // renamed.
    if (auto* b = boite->button(QMessageBox::Yes)) b->setText(QStringLiteral("&Oui"));
    if (auto* b = boite->button(QMessageBox::No)) b->setText(QStringLiteral("&Non"));
    if (auto* b = boite->button(QMessageBox::Cancel)) b->setText(QStringLiteral("Annuler"));
    const int choix = boite->exec();
    // If the box went with its parent window, the QPointer is null and the delete does nothing.
    delete boite;
    Fenetre::RendreClavier(appelante);
    switch (choix) {
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    case QMessageBox::Cancel: return Reponse::Annuler;
    case QMessageBox::Ok: return Reponse::Ok;
    // Any other result code takes the same fallback as a scenario without an answer.
    default: return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Annuler;
    }
}

QString InputBox(const QString& invite, const QString& titre, const QString& defaut)
{
    if (gScenario) {
        Demande d;
        d.genre = Demande::Saisie;
        d.texte = invite;
        d.titre = TitreOuApplication(titre);
        d.defaut = defaut;
        const auto r = Enregistrer(d);
        if (r && std::holds_alternative<QString>(*r))
            return std::get<QString>(*r);
        return QString();
    }
    // On the heap, as the message box.
    const QPointer<QWidget> appelante = QApplication::activeWindow();
    QPointer<QInputDialog> boite = new QInputDialog(appelante);
    boite->setWindowTitle(TitreOuApplication(titre));
    boite->setLabelText(invite);
    // Covers the prompt label and any other label the dialog holds, so that the prompt is shown as
    // written.
    for (QLabel* etiquette : boite->findChildren<QLabel*>())
        MontrerTelQuel(etiquette);
    boite->setTextValue(defaut);
    boite->setOkButtonText(QStringLiteral("OK"));
    boite->setCancelButtonText(QStringLiteral("Annuler"));
    const bool accepte = boite->exec() == QDialog::Accepted;
    // boite is null when the dialog went with its parent during exec; the typed text is then lost
    // and "" returned.
    const QString texte = accepte && boite ? boite->textValue() : QString();
    delete boite;
    Fenetre::RendreClavier(appelante);
    return texte;
}

namespace {

// A file or folder chooser under a scenario: the next queued text, "" when none is left.
QString CheminDuScenario(const QString& titre, const QString& depart)
{
    Demande d;
    d.genre = Demande::Fichier;
    // The title is recorded as given: an empty one is not replaced by the application's title
    // here.
    d.titre = titre;
    d.defaut = depart;
    const auto r = Enregistrer(d);
    return r && std::holds_alternative<QString>(*r) ? std::get<QString>(*r) : QString();
}

} // namespace

QString ChoisirDossier(const QString& titre, const QString& depart)
{
    if (gScenario)
        return CheminDuScenario(titre, depart);
    // QFileDialog returns an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titre, depart);
}

QString ChoisirFichierAEnregistrer(const QString& titre, const QString& depart, const QString& filtre)
{
    if (gScenario)
        return CheminDuScenario(titre, depart);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titre, depart, filtre);
}

void AfficherMessage(const QString& texte, int icone, const QString& ligne1, const QString& ligne2)
{
    if (gScenario) {
        Demande d;
        d.genre = Demande::FenetreMessage;
        d.texte = texte;
        d.titre = FMessage::Titre();
        d.ligne1 = ligne1;
        d.ligne2 = ligne2;
        d.iconeMessage = icone;
        // The answer at the front of the queue, if any, is taken and dropped, since this window
        // returns nothing.
        Enregistrer(d);
        return;
    }
    FMessage::Montrer(texte, icone, ligne1, ligne2);
}

Scenario::Scenario()
{
    // Only one scenario may exist at a time; a second would overwrite the state of the first.
    Q_ASSERT(!gScenario);
    gScenario = new EtatScenario;
}

Scenario::~Scenario()
{
    delete gScenario;
    gScenario = nullptr;
}

void Scenario::Repondre(Reponse reponse) { gScenario->reponses.enqueue(reponse); }
void Scenario::Saisir(const QString& texte) { gScenario->reponses.enqueue(texte); }
void Scenario::QuandDemande(std::function<void(const Demande&)> action) { gScenario->action = std::move(action); }
// The reference points into the live state and is valid only while the Scenario lives.
const QList<Demande>& Scenario::Demandes() const { return gScenario->demandes; }

QStringList Scenario::Textes() const
{
    QStringList textes;
    // A chooser contributes an empty text, since it records only a title and a starting path.
    for (const auto& d : gScenario->demandes)
        textes.append(d.texte);
    return textes;
}

// Clears only the record; queued answers and the action stay.
void Scenario::Effacer() { gScenario->demandes.clear(); }

} // namespace Dialogues

namespace Bureau {

namespace {
// Empty until a test sets it; assigning an empty function restores the desktop handler.
std::function<bool(const QUrl&)> gOuvreur;
}

bool Ouvrir(const QUrl& adresse)
{
    if (gOuvreur)
        return gOuvreur(adresse);
    return QDesktopServices::openUrl(adresse);
}

void DefinirOuvreur(std::function<bool(const QUrl&)> enregistreur)
{
    gOuvreur = std::move(enregistreur);
}

} // namespace Bureau
