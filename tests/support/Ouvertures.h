#pragma once
// Every window opened the way the program opens it, for the tests that go through all of
// them; and the modal windows met on the way, answered while they show.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class FPrincipal;
class QWidget;

namespace Ouvertures {

// The main window, loaded and shown.
FPrincipal* Principale();
// Clicks the button `nom` of `f`; a missing button ends the test process.
void Cliquer(QWidget* f, const char* nom);
// Opens a window by one of these ways: "demarrage" (the splash), "principale",
// "OptMode_<n>" (training on exercise n), "devoir" or "devoir-proposition" (the decoding
// or proposing exam: the caller's Dialogues::Scenario gives the name), "web", "progression" (Ma progression), "cartes" (the card game), "bilan" (the summary of the result folder), "message", "aide" (the help, from the main window's
// menu), "explication" (the steps of a corrected supernet exercise), "tableau" (the table
// filled by its "zu" button and corrected), "rapport" (that table's report; the table's
// questions on the way take their default answers), or the name of a button of the main
// window ("BFin", "BCalcul", "BAbout").
void Ouvrir(const QString& ouverture);

// Every window, in training, as the tests that go through all of them list it: the row's
// name, the way to open it (for Ouvrir) and the window's object name.
struct FenetreAOuvrir
{
    const char* nom;
    const char* ouverture;
    const char* fenetre;
};
QList<FenetreAOuvrir> ToutesLesFenetres();
// Columns "ouverture" and "fenetre", a row for each of ToutesLesFenetres.
void LignesDesFenetres();

// What every such test does once (settings in a scratch folder, the windows known by
// name, no update check) and before each row (the exercise globals reset, every end of
// the program taken as asked).
void PreparerEssais();
void AvantChaqueEssai();

} // namespace Ouvertures

// While it runs, the modal window named `attendue` is handed once to `action` and then
// closed as the window manager would; any other modal window is left by its own button.
class SurveillantModales : public QObject
{
    Q_OBJECT
public:
    SurveillantModales();

    void Demarrer(const QString& attendue, std::function<void(QWidget*)> action = {});
    void Arreter();
    // Whether the awaited window has shown (and was closed).
    bool Vue() const { return m_vue; }

private:
    void Surveiller();

    QTimer m_minuterie;
    QString m_attendue;
    std::function<void(QWidget*)> m_action;
    bool m_vue = false;
};
