#pragma once
// The exercise windows' shared behaviour.
//
// FCorrigee: a window that corrects answers. It marks the fields (pure red when wrong,
// white when right) and tells, through Corrige, the outcome of each correction. Screen
// readers hear it too: each wrong field's description says so, and the outcome ("2 erreurs :
// Classe de l'adresse, Masque par défaut", "Aucune erreur") is the window's description,
// sent as an alert.
//
// FExercice: the life cycle of the exercises with a subject generator, written once:
//   generator running ("&Arrêter" shown, a 5 ms timer redraws the subject)
//     -> "&Arrêter": the timer stops, the subject is drawn once more and fixed, the
//        answer button is enabled
//     -> "&J'ai répondu": the model checks the answer; the window shows the solution and
//        the marks, the counters and the face; the last answer of an exam ends it
//     -> "&Générer" (at the place of "&Arrêter"): the answers are cleared, the generator
//        runs again
//   "&Retour" (or closing the window) brings the main window back.
// Enter presses the button of the step: "&Arrêter" while the generator runs, the answer
// button while answering, "&Générer" once corrected. Escape closes the window as
// "&Retour" does (the class window refuses it during an exam).
// Each window builds its own controls, hands the cycle's ones over with DefinirCycle,
// DefinirCompteurs and DefinirVisages, and fills in the few steps that differ.

#include "Correction.h"
#include "Explication.h"
#include "Fenetre.h"
#include "ModeleExercice.h"
#include "Visage.h"

#include <QColor>
#include <QPalette>
#include <QPointer>

#include <array>

class QLabel;
class QPushButton;

class FCorrigee : public Fenetre
{
    Q_OBJECT
public:
    explicit FCorrigee(QWidget* parent = nullptr);

    // The help's worked examples (F1) follow the rule of the steps: they would answer the
    // exercise just as well.
    bool AideAutorisee() const override { return ExplicationPermise(); }

    static inline const QColor Rouge{255, 0, 0};
    static inline const QColor Blanc{255, 255, 255};

    // Paints a field's `role` (its background: Base for a text box, Window for a label)
    // pure red when wrong, white when right, and its text black.
    static void Marquer(QWidget* champ, bool juste, QPalette::ColorRole role = QPalette::Base);
    // Marks the fields that `correction` finds wrong, field i for mark i, and describes
    // them as wrong; the right ones, and fields past the marks, are left as they are.
    void MarquerFausses(const QList<QWidget*>& champs, const Correction& correction,
                        QPalette::ColorRole role = QPalette::Base);
    // The outcome as it is announced.
    QString TexteCorrection(const Correction& correction) const;

    static inline const QString DescriptionFausse = QStringLiteral("Réponse fausse");

    // "E&xplication": opens the worked steps of the answer just corrected.
    void BExplication_Click();

signals:
    // Each correction's outcome, once it is on screen.
    void Corrige(const Correction& correction);

protected:
    // A new subject: the wrong fields' descriptions and the announced outcome are cleared,
    // and the explanation of the last one is put away.
    void OublierCorrection();

    // The "E&xplication" button, built here and placed by the window in its layout. It is
    // enabled once a correction is on screen, disabled again at the next subject.
    QPushButton* BoutonExplication();
    // The worked steps of the last correction.
    virtual Explication Expliquer() const { return {}; }
    // Whether the steps may be shown: never during an exam.
    virtual bool ExplicationPermise() const { return true; }

private:
    void AnnoncerCorrection(const Correction& correction);

    QList<QPointer<QWidget>> m_fausses;
    QPushButton* m_explication = nullptr;
};

class FExercice : public FCorrigee
{
    Q_OBJECT
public:
    // The cycle's steps, as the buttons and the timer run them.
    void Timer1_Timer();
    void bArreter_Click();
    void Bcommencer_Click();
    void BReponse_Click();
    void BRetour_Click();

    // The face on view.
    Visage VisageAffiche() const { return m_visage; }

    Minuterie* Timer1 = nullptr;

protected:
    // The generator ticks every 5 ms; it runs from the start when `enMarche`.
    explicit FExercice(bool enMarche);

    // The exercise's model, which the cycle drives.
    virtual ModeleExercice& ModeleDuCycle() = 0;

    // The cycle's own controls, wherever the window has placed them.
    void DefinirCycle(QPushButton* generer, QPushButton* arreter, QPushButton* reponse, QPushButton* retour);
    void DefinirCompteurs(QLabel* exercices, QLabel* erreurs);
    // The face box and the three hidden source pictures, in the order of Visage; `affiche`
    // is the face the window counts as shown before any answer.
    void DefinirVisages(QLabel* vue, const std::array<QLabel*, 3>& sources, Visage affiche);

    // What each exercise does differently at each step.
    // After each generator step: shows the subject.
    virtual void AfficherSujet() = 0;
    // After "&Arrêter" has drawn and solved the subject: shows it, gets the answer ready.
    virtual void SujetTire() = 0;
    // The answer fields' texts, in the order the model takes them.
    virtual QStringList LireReponse() const = 0;
    // After the check: the solution and the marks. May run a message box.
    virtual void AfficherCorrection(const Correction& correction) = 0;
    // "&Générer": the answers and the solution are cleared.
    virtual void ViderReponse() = 0;
    // The last answer of a series: the series is stored and announced. The window closes
    // afterwards.
    virtual void TerminerSerie() {}
    // How screen readers learn which face is shown; by default, the source's name as the
    // face box's description.
    virtual void DecrireVisage(QLabel* vue, QLabel* source, Visage visage);

    // Where the answer starts: the first field the user reaches in tab order.
    virtual QWidget* PremierChamp() const;

    void MontrerVisage(Visage visage);
    void AfficherCompteurs();

    void Form_QueryUnload(bool& annuler) override;
    void Form_Unload() override;

    QPushButton* Generer() const { return m_generer; }
    QPushButton* Arreter() const { return m_arreter; }
    QPushButton* Reponse() const { return m_reponse; }

private:

    QPushButton* m_generer = nullptr;
    QPushButton* m_arreter = nullptr;
    QPushButton* m_reponse = nullptr;
    QPushButton* m_retour = nullptr;
    QLabel* m_exercices = nullptr;
    QLabel* m_erreurs = nullptr;
    QLabel* m_vue = nullptr;
    std::array<QLabel*, 3> m_sources{};
    Visage m_visage = Visage::Gagne;
};
