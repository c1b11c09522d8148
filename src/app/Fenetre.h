#pragma once
// The window layer. Every window of the program is a QDialog deriving from Fenetre and
// behaves like a classic desktop form:
//   - one default instance per window kind, built on first use (Fenetres::Charger);
//     loading runs the load code without showing the window;
//   - shown modal (exec(): the caller waits until it closes) or not modal;
//   - closing by any means (the close box, Escape, a button, done()/reject(), the session
//     ending) runs the query-unload code once per attempt; once accepted the window
//     unloads: its state is gone, it is deleted later, and the next use builds a fresh one;
//   - Enter presses the window's default button from any field that does not use Enter
//     itself; Escape is the close box, unless the window refuses it (an exam under way);
// Controls are placed by Qt layouts, never at fixed positions.

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <functional>


class Fenetre : public QDialog
{
    Q_OBJECT
public:
    explicit Fenetre(QWidget* parent = nullptr);
    ~Fenetre() override;

    // Runs the load code once. Fenetres::Charger calls it; tests may call it directly.
    void Charger();
    // Not modal: returns at once.
    void Afficher();
    // Modal: returns when the window has been unloaded or hidden.
    void AfficherModal();
    // Closes the window (query-unload runs, and may refuse) and deletes it later.
    // Returns false when the query-unload code refused.
    bool Decharger();

    bool EstCharge() const { return m_charge; }
    bool EnDechargement() const { return m_dechargement; }

    // The button that Enter presses from any field of the window; nullptr for none. A
    // window whose main action changes (answer, then generate) sets it at each change.
    // Enter on a focused button still presses that button.
    void DefinirBoutonParDefaut(QPushButton* bouton);
    QPushButton* BoutonParDefaut() const { return m_boutonParDefaut; }
    // Enter in `champ` presses `bouton` rather than the window's default button, which
    // shows as the default one while the field has the focus (a field with an action of
    // its own, as each of the calculator's two boxes).
    void DefinirBoutonDuChamp(QWidget* champ, QPushButton* bouton);

    // Whether Escape closes the window as its close box does. True unless the window says
    // otherwise; a window that refuses Escape at times overrides EchapAutorise.
    void DefinirEchapAutorise(bool autorise) { m_echapAutorise = autorise; }
    virtual bool EchapAutorise() const { return m_echapAutorise; }

    // Whether closing the window now would store work that is not stored yet (an exam
    // under way ends early, with its penalty). The session manager's save asks it.
    virtual bool TravailEnCours() const { return false; }

    // Whether F1 opens this window's help page; a window that must not teach at times
    // (an exam under way) says no.
    virtual bool AideAutorisee() const { return true; }

    // Every way of closing a dialog ends here: the query-unload code decides.
    void done(int resultat) override;

    // After a modal window or box: the keyboard goes back to `appelante` (the window that
    // was active before it), even where no window manager hands it back.
    static void RendreClavier(QWidget* appelante);

signals:
    void Dechargee();
    void Cachee();

protected:
    virtual void Form_Load() {}
    // Runs each time the program shows the window.
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(bool& annuler) { Q_UNUSED(annuler) }
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Lever();
    // Runs the query-unload code; true when the window may go.
    bool Consentir();
    // The window goes: unload code, out of the registry, deleted once back in the loop.
    void Liberer();
    void AppliquerDefaut(QPushButton* bouton);

    QPointer<QPushButton> m_boutonParDefaut;
    QHash<QObject*, QPointer<QPushButton>> m_boutonsDesChamps;
    bool m_charge = false;
    bool m_dechargement = false;
    bool m_questionEnCours = false;
    bool m_echapAutorise = true;
};

// Registry of the default instances, by window kind (the class name, e.g. "FClasses").
namespace Fenetres {

using Fabrique = std::function<Fenetre*()>;

void Enregistrer(const QString& nom, Fabrique fabrique);
bool EstEnregistree(const QString& nom);

// The loaded instance, or nullptr.
Fenetre* Existante(const QString& nom);
// The loaded instance, or a new one with its load code run; nullptr when the kind is not
// part of this build.
Fenetre* Charger(const QString& nom);
// Unloads the instance if there is one.
void Decharger(const QString& nom);
// Every loaded instance.
QList<Fenetre*> Chargees();

template<class T>
T* Charger()
{
    const QString nom = QString::fromLatin1(T::staticMetaObject.className());
    if (!EstEnregistree(nom))
        Enregistrer(nom, [] { return new T; });
    return qobject_cast<T*>(Charger(nom));
}

template<class T>
T* Existante()
{
    return qobject_cast<T*>(Existante(QString::fromLatin1(T::staticMetaObject.className())));
}

} // namespace Fenetres

// A form timer: it ticks while it is enabled and its interval is not 0. The interval is
// kept between 0 and 65535 ms; changing it restarts the count.
class Minuterie : public QObject
{
    Q_OBJECT
public:
    explicit Minuterie(QObject* parent = nullptr);

    static constexpr int IntervalleMax = 65535;

    void DefinirIntervalle(int ms);
    int Intervalle() const { return m_intervalle; }
    void DefinirActive(bool active);
    bool Active() const { return m_active; }
    // Whether a tick is due to come.
    bool EnMarche() const { return m_timer.isActive(); }

signals:
    void Tic();

private:
    void Appliquer();
    QTimer m_timer;
    int m_intervalle = 0;
    bool m_active = true;
};
