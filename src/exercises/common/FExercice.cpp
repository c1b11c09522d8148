/*
 * Window logic shared by the exercises. FCorrigee handles the correction feedback: red marks on
 * wrong fields, an accessible alert summing up the errors, and the Explication button and window,
 * which follow the subject. FExercice runs the cycle on top of it. A timer calls Animer and
 * AfficherSujet every few milliseconds while the generator runs. "Arrêter" draws the real subject,
 * "Réponse" grades LireReponse through the model's Verifier, shows the result and emits Corrige,
 * and "Générer" clears the answer and restarts. DefinirCycle, DefinirCompteurs and DefinirVisages
 * must run before the buttons are used, because the handlers use those pointers unchecked.
 */
#include "FExercice.h"
#include "Controles.h"
#include "FExplication.h"
#include "FPrincipal.h"
#include "Visages.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int IntervalleGenerateur = 5; // ms
}

FCorrigee::FCorrigee(QWidget* parent)
    : Fenetre(parent)
{
    // Every emitted correction updates the Explication button and the alert text.
    connect(this, &FCorrigee::Corrige, this, &FCorrigee::AnnoncerCorrection);
    // The explanation belongs to this window's subject: it goes with the window.
    connect(this, &Fenetre::Dechargee, this, [] { Fenetres::Decharger(QStringLiteral("FExplication")); });
}

QPushButton* FCorrigee::BoutonExplication()
{
    // Created on the first call and disabled until a correction allows it; later calls return the
    // same button.
    if (!m_explication) {
        m_explication = Controles::Bouton(this, "BExplication", QStringLiteral("E&xplication"),
                                          QStringLiteral("Explication de la correction, pas à pas"),
                                          QStringLiteral("Pour comprendre le corrigé, étape par étape"));
        m_explication->setEnabled(false);
        connect(m_explication, &QPushButton::clicked, this, &FCorrigee::BExplication_Click);
    }
    return m_explication;
}

void FCorrigee::BExplication_Click()
{
    // Checked again on the click, so an exam never opens the steps; nothing is shown when the
    // explanation is empty or its window cannot be loaded.
    if (!ExplicationPermise())
        return;
    const Explication explication = Expliquer();
    if (explication.EstVide())
        return;
    FExplication* fenetre = Fenetres::Charger<FExplication>();
    if (!fenetre)
        return;
    fenetre->Montrer(explication);
    fenetre->Afficher();
    fenetre->raise();
    fenetre->activateWindow();
}

void FCorrigee::Marquer(QWidget* champ, bool juste, QPalette::ColorRole role)
{
    // White for a right field, red for a wrong one.
    Controles::Colorer(champ, role, juste ? Blanc : Rouge);
    // On these fixed colours the palette's text colour may not read (white on white in a
    // dark scheme): black reads on both.
    Controles::EcrireEnNoir(champ);
}

void FCorrigee::MarquerFausses(const QList<QWidget*>& champs, const Correction& correction,
                               QPalette::ColorRole role)
{
    // Only fields present in both lists are checked; wrong ones are kept in m_fausses for
    // TexteCorrection and OublierCorrection.
    for (qsizetype i = 0; i < std::min(champs.size(), correction.Champs()); ++i) {
        if (!correction.Juste(i)) {
            Marquer(champs[i], false, role);
            // The tag lets OublierCorrection clear only the descriptions it set.
            champs[i]->setAccessibleDescription(DescriptionFausse);
            m_fausses << champs[i];
        }
    }
}

QString FCorrigee::TexteCorrection(const Correction& correction) const
{
    const qsizetype fausses = correction.Fausses();
    if (fausses == 0)
        return QStringLiteral("Aucune erreur");
    // Fields that are gone or have no name are still counted but not named, for example "2
    // erreurs" followed by the names found.
    QString texte = fausses == 1 ? QStringLiteral("1 erreur") : QStringLiteral("%1 erreurs").arg(fausses);
    QStringList noms;
    for (const QPointer<QWidget>& champ : m_fausses) {
        if (champ && !Controles::Quoi(champ).isEmpty())
            noms << Controles::Quoi(champ);
    }
    if (!noms.isEmpty())
        texte += QStringLiteral(" : ") + noms.join(QStringLiteral(", "));
    return texte;
}

void FCorrigee::AnnoncerCorrection(const Correction& correction)
{
    // In the class exercise this leaves the button disabled during an exam.
    if (m_explication)
        m_explication->setEnabled(ExplicationPermise());
    setAccessibleDescription(TexteCorrection(correction));
    // The alert makes screen readers announce the new description.
    QAccessibleEvent alerte(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerte);
}

void FCorrigee::OublierCorrection()
{
    for (const QPointer<QWidget>& champ : std::as_const(m_fausses)) {
        // Cleared only when it still holds the tag, so a description set since then by other code
        // is kept.
        if (champ && champ->accessibleDescription() == DescriptionFausse)
            champ->setAccessibleDescription(QString());
    }
    m_fausses.clear();
    setAccessibleDescription(QString());
    if (m_explication)
        m_explication->setEnabled(false);
    // The steps on view were those of the subject that has just gone.
    Fenetres::Decharger(QStringLiteral("FExplication"));
}

FExercice::FExercice(bool enMarche)
{
    Timer1 = new Minuterie(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Starts running when enMarche, ticking every IntervalleGenerateur ms.
    Timer1->DefinirActive(enMarche);
    Timer1->DefinirIntervalle(IntervalleGenerateur);
    connect(Timer1, &Minuterie::Tic, this, &FExercice::Timer1_Timer);
}

void FExercice::DefinirCycle(QPushButton* generer, QPushButton* arreter, QPushButton* reponse, QPushButton* retour)
{
    m_generer = generer;
    m_arreter = arreter;
    m_reponse = reponse;
    m_retour = retour;
    connect(m_generer, &QPushButton::clicked, this, &FExercice::Bcommencer_Click);
    connect(m_arreter, &QPushButton::clicked, this, &FExercice::bArreter_Click);
    connect(m_reponse, &QPushButton::clicked, this, &FExercice::BReponse_Click);
    connect(m_retour, &QPushButton::clicked, this, &FExercice::BRetour_Click);
    DefinirBoutonParDefaut(m_arreter);
    // A running generator is stopped from the keyboard at once.
    if (Timer1->Active())
        m_arreter->setFocus();
}

void FExercice::DefinirCompteurs(QLabel* exercices, QLabel* erreurs)
{
    m_exercices = exercices;
    m_erreurs = erreurs;
}

void FExercice::DefinirVisages(QLabel* vue, const std::array<QLabel*, 3>& sources, Visage affiche)
{
    m_vue = vue;
    m_sources = sources;
    m_visage = affiche;
}

void FExercice::Timer1_Timer()
{
    // Each tick only animates the subject; nothing is counted or logged until Tirer.
    ModeleDuCycle().Animer();
    AfficherSujet();
}

void FExercice::bArreter_Click()
{
    // Stopped before the draw, so no later tick overwrites the drawn subject.
    Timer1->DefinirActive(false);
    // "&Générer" takes the place of "&Arrêter", not usable before the answer.
    m_generer->show();
    m_generer->setEnabled(false);
    m_arreter->hide();
    m_reponse->setEnabled(true);
    // The exercise rests on a fresh draw, not on the last subject of the flicker.
    ModeleDuCycle().Tirer();
    // Resoudre follows Tirer so the solution belongs to the drawn subject; SujetTire then shows
    // it.
    ModeleDuCycle().Resoudre();
    SujetTire();
    // The fixed subject is heard; the answer starts in its first field.
    Controles::DireValeurs(this);
    if (QWidget* premier = PremierChamp())
        premier->setFocus();
    DefinirBoutonParDefaut(m_reponse);
}

void FExercice::BReponse_Click()
{
    // Tracks this window, which a message box in the steps below may close.
    QPointer<FExercice> moi(this);
    m_generer->setEnabled(true);
    m_reponse->setEnabled(false);
    ModeleExercice& modele = ModeleDuCycle();
    // Verifier updates the model's counters before the face and the counters are shown.
    const Correction correction = modele.Verifier(LireReponse());
    AfficherCorrection(correction);
    // A message box let events run: the window may have been closed meanwhile.
    if (!moi)
        return;
    Controles::DireValeurs(this);
    MontrerVisage(modele.VisageDeLaReponse());
    AfficherCompteurs();
    m_generer->setFocus();
    DefinirBoutonParDefaut(m_generer);
    emit Corrige(correction);
    // TerminerSerie may show message boxes, so the window is checked again before BRetour_Click
    // closes it.
    if (moi && modele.SerieTerminee()) {
        TerminerSerie();
        if (moi)
            BRetour_Click();
    }
}

void FExercice::Bcommencer_Click()
{
    // The previous answer's fields, marks and steps are cleared before the generator runs again.
    ViderReponse();
    OublierCorrection();
    Controles::DireValeurs(this);
    m_arreter->show();
    m_generer->hide();
    m_reponse->setEnabled(false);
    Timer1->DefinirActive(true);
    m_arreter->setFocus();
    DefinirBoutonParDefaut(m_arreter);
}

void FExercice::BRetour_Click()
{
    Decharger();
}

QWidget* FExercice::PremierChamp() const
{
    // The first control in tab order the user can reach that is not one of the cycle's
    // buttons.
    const QList<QWidget*> cycle{m_generer, m_arreter, m_reponse, m_retour};
    // Walks the focus chain from this window until it loops back to it.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !cycle.contains(w))
            return w;
    }
    return nullptr;
}

void FExercice::AfficherCompteurs()
{
    const ModeleExercice& modele = ModeleDuCycle();
    m_exercices->setText(modele.TexteExercices());
    m_erreurs->setText(modele.TexteErreurs());
}

void FExercice::MontrerVisage(Visage visage)
{
    m_visage = visage;
    QLabel* source = Visages::Source(m_sources, visage);
    // The face is copied from one of the hidden source labels; DecrireVisage is the hook that
    // describes it.
    m_vue->setPixmap(source->pixmap());
    DecrireVisage(m_vue, source, visage);
}

void FExercice::DecrireVisage(QLabel* vue, QLabel* source, Visage visage)
{
    Q_UNUSED(visage)
    vue->setAccessibleDescription(source->accessibleName());
}

void FExercice::Form_QueryUnload(bool& annuler)
{
    // Never cancels here; leaving is not refused at this level.
    Q_UNUSED(annuler)
    // Leaving the exercise by any means brings the main window back.
    FPrincipal::Revenir();
}

void FExercice::Form_Unload()
{
    // Stopped on unload so no tick reaches Animer on a closing window.
    Timer1->DefinirActive(false);
}
