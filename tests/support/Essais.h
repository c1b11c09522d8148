#pragma once
// Shared set-up of the GUI tests: every seam pointed at a scratch folder, a fixed clock,
// a known seed, and the program's end caught instead of ending the test process.

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPalette>
#include <QTemporaryDir>
#include <QWidget>

class Fenetre;
class QAbstractButton;

namespace Essais {

// Prepares the seams once for the test process (call from initTestCase).
void Preparer();
// The scratch folder that stands for the program's folder, the configuration folder,
// the result folder and the data folder (four sub-folders of it).
QString DossierProgramme();
QString DossierConfiguration();
QString DossierResultats();
QString DossierDonnees();

// How many times the program asked to end since the last call.
int FinsDemandees();

// Visible top-level windows, by objectName.
QStringList FenetresVisibles();
// Unloads every window of the registry and deletes every other top-level widget.
void ToutFermer();

// A dark scheme as a desktop hands one to the Fusion style: light text on dark grey.
QPalette PaletteSombre();

// Fixes the clock at dd/MM/yyyy hh:mm:ss.
void FixerHorloge(const QString& jourHeure);

// The ways a user ticks an option or presses a button: the mouse, the space bar, and
// the two actions a screen reader offers (toggle, press).
enum class Maniere { Souris, Espace, ActionBascule, ActionPression };
QString NomManiere(Maniere maniere);
// Acts on `bouton` that way and returns once what it set off is over (a screen reader's
// press is an animated click, finished a moment later). False when the control offers
// no such action to a screen reader.
bool Actionner(QAbstractButton* bouton, Maniere maniere);

// A full disk under `dossier` (an existing, empty folder) for as long as the object lives.
// Where the test may mount one (root), a small tmpfs over the folder, which Remplir() fills
// up to the last byte; elsewhere Remplir() limits the size of the files this process
// writes (RLIMIT_FSIZE, SIGXFSZ ignored), so that the next write fails all the same.
class DisquePlein
{
public:
    explicit DisquePlein(const QString& dossier);
    ~DisquePlein();
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

    void Remplir();
    // "tmpfs" or "RLIMIT_FSIZE", for the test's log.
    QString Moyen() const;
    // The file that fills the tmpfs, empty with RLIMIT_FSIZE.
    QString Remplissage() const;

private:
    QString m_dossier;
    bool m_monte = false;
    bool m_limite = false;
    qint64 m_ancienneLimite[2] = {0, 0};
    void (*m_ancienSignal)(int) = nullptr;
};

} // namespace Essais

Q_DECLARE_METATYPE(Essais::Maniere)
