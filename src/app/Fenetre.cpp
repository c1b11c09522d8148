#include "Fenetre.h"
#include "FAide.h"

#include <QApplication>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>

#include <algorithm>

namespace {

struct Registre
{
    QHash<QString, Fenetres::Fabrique> fabriques;
    QHash<QString, QPointer<Fenetre>> instances;
};

Registre& registre()
{
    static Registre r;
    return r;
}

} // namespace

namespace {

// Enter presses the button of the step, and the next step's button becomes the default:
// a key held down would run through an exercise, an exam even, and close its end message
// unread. Only a new press of Enter counts, in every window and message box of the program.
class RepetitionsEntree : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::KeyRelease) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            if (touche->isAutoRepeat() && (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter))
                return true;
        }
        return QObject::eventFilter(objet, evenement);
    }
};

void FiltrerRepetitionsEntree()
{
    static QPointer<RepetitionsEntree> filtre;
    if (filtre || !QCoreApplication::instance())
        return;
    filtre = new RepetitionsEntree(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtre);
}

} // namespace

Fenetre::Fenetre(QWidget* parent)
    // A window of its own, with the decorations the program's windows always had; being a
    // QDialog gives it modal exec(), default buttons, Escape and the dialog role.
    : QDialog(parent, Qt::Window)
{
    FiltrerRepetitionsEntree();
    // F1: the help page of this window.
    auto* aide = new QShortcut(QKeySequence::HelpContents, this);
    connect(aide, &QShortcut::activated, this, [this] {
        if (AideAutorisee())
            Aide::Ouvrir(Aide::PagePour(this));
    });
}

Fenetre::~Fenetre()
{
    // A window deleted without being closed must not stay registered.
    auto& instances = registre().instances;
    for (auto it = instances.begin(); it != instances.end();) {
        if (it.value() == this || it.value().isNull())
            it = instances.erase(it);
        else
            ++it;
    }
}

void Fenetre::Charger()
{
    if (m_charge)
        return;
    m_charge = true;
    Form_Load();
}

void Fenetre::Afficher()
{
    Charger();
    show();
    Lever();
}

void Fenetre::AfficherModal()
{
    Charger();
    if (m_dechargement)
        return;
    QPointer<Fenetre> moi(this);
    const QPointer<QWidget> appelante = QApplication::activeWindow();
    // Shown first, then exec(): the activation code runs while showing and may already
    // close the window, and exec() would then wait for a close that has been and gone.
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!moi || m_dechargement || !isVisible())
        return;
    Lever();
    exec();
    if (moi && !m_dechargement)
        setWindowModality(Qt::NonModal);
    RendreClavier(appelante);
}

void Fenetre::RendreClavier(QWidget* appelante)
{
    if (appelante && appelante->isVisible() && !QApplication::activeModalWidget())
        appelante->activateWindow();
}

void Fenetre::Lever()
{
    // The offscreen platform of the tests has no stacking order to change.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    raise();
    activateWindow();
}

bool Fenetre::Decharger()
{
    if (m_dechargement)
        return true;
    return close();
}

bool Fenetre::Consentir()
{
    if (m_questionEnCours) {
        // The query-unload code is itself closing the window: let it decide.
        return false;
    }
    bool annuler = false;
    m_questionEnCours = true;
    QPointer<Fenetre> moi(this);
    Form_QueryUnload(annuler);
    if (!moi)
        return false;
    m_questionEnCours = false;
    return !annuler;
}

void Fenetre::Liberer()
{
    m_dechargement = true;
    Form_Unload();
    auto& instances = registre().instances;
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (it.value() == this) {
            instances.erase(it);
            break;
        }
    }
    emit Dechargee();
    // Not at once: the handler that closed the window may still be running in it.
    deleteLater();
}

void Fenetre::closeEvent(QCloseEvent* evenement)
{
    // QDialog's own closeEvent would call reject(); the answer is ours to give here.
    if (m_dechargement) {
        evenement->accept();
        return;
    }
    QPointer<Fenetre> moi(this);
    if (!Consentir()) {
        if (moi)
            evenement->ignore();
        return;
    }
    setResult(QDialog::Rejected);
    Liberer();
    // Accepted: the window hides, which also ends a modal exec().
    evenement->accept();
}

void Fenetre::done(int resultat)
{
    if (!m_dechargement) {
        QPointer<Fenetre> moi(this);
        if (!Consentir() || !moi)
            return;
        Liberer();
    }
    QDialog::done(resultat);
}

void Fenetre::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    if (!evenement->spontaneous())
        Form_Activate();
}

void Fenetre::hideEvent(QHideEvent* evenement)
{
    QDialog::hideEvent(evenement);
    if (!evenement->spontaneous())
        emit Cachee();
}

void Fenetre::keyPressEvent(QKeyEvent* evenement)
{
    // A refused Escape is swallowed here, before QDialog turns it into reject(); the same
    // test as QDialog's, so that no key it would take for Escape slips through.
    if (evenement->matches(QKeySequence::Cancel) && !EchapAutorise()) {
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void Fenetre::DefinirBoutonParDefaut(QPushButton* bouton)
{
    m_boutonParDefaut = bouton;
    // A field with a button of its own keeps it while it has the focus.
    if (QWidget* champ = focusWidget(); champ && champ->hasFocus() && m_boutonsDesChamps.contains(champ))
        return;
    AppliquerDefaut(bouton);
}

void Fenetre::DefinirBoutonDuChamp(QWidget* champ, QPushButton* bouton)
{
    // Only a field that carries this filter is ever looked up, so an entry left by a
    // deleted field is never reached.
    if (!m_boutonsDesChamps.contains(champ))
        champ->installEventFilter(this);
    m_boutonsDesChamps.insert(champ, bouton);
    if (champ->hasFocus())
        AppliquerDefaut(bouton);
}

void Fenetre::AppliquerDefaut(QPushButton* bouton)
{
    if (bouton) {
        // QDialog makes it the main default button; a focused button still answers Enter
        // itself, and the main default comes back when the focus leaves it.
        bouton->setDefault(true);
        return;
    }
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setDefault(false);
}

namespace {

// Enter as QDialog reads it: Return alone, or Enter on the keypad.
bool EstEntree(const QKeyEvent* touche)
{
    return (touche->key() == Qt::Key_Return && touche->modifiers() == Qt::NoModifier)
        || (touche->key() == Qt::Key_Enter && (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

} // namespace

bool Fenetre::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto it = m_boutonsDesChamps.constFind(objet);
    if (it == m_boutonsDesChamps.constEnd())
        return QDialog::eventFilter(objet, evenement);
    switch (evenement->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The field's button shows as the default one while the field has the focus.
        AppliquerDefaut(evenement->type() == QEvent::FocusIn ? it.value().data() : m_boutonParDefaut.data());
        break;
    case QEvent::KeyPress:
        // Enter in the field presses its button, whether or not the window has the focus
        // at that moment; as in QDialog, a hidden button takes nothing and a greyed one
        // does nothing.
        if (QPushButton* bouton = it.value(); bouton && bouton->isVisible() && EstEntree(static_cast<QKeyEvent*>(evenement))) {
            if (bouton->isEnabled())
                bouton->click();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objet, evenement);
}

namespace Fenetres {

void Enregistrer(const QString& nom, Fabrique fabrique)
{
    registre().fabriques.insert(nom, std::move(fabrique));
}

bool EstEnregistree(const QString& nom)
{
    return registre().fabriques.contains(nom);
}

Fenetre* Existante(const QString& nom)
{
    auto& instances = registre().instances;
    const auto it = instances.constFind(nom);
    if (it == instances.constEnd() || it.value().isNull() || it.value()->EnDechargement())
        return nullptr;
    return it.value().data();
}

Fenetre* Charger(const QString& nom)
{
    if (Fenetre* f = Existante(nom))
        return f;
    const auto fabrique = registre().fabriques.constFind(nom);
    if (fabrique == registre().fabriques.constEnd())
        return nullptr;
    Fenetre* f = (*fabrique)();
    if (f->objectName().isEmpty())
        f->setObjectName(nom);
    registre().instances.insert(nom, f);
    QPointer<Fenetre> garde(f);
    f->Charger();
    return garde.data();
}

void Decharger(const QString& nom)
{
    if (Fenetre* f = Existante(nom))
        f->Decharger();
}

QList<Fenetre*> Chargees()
{
    QList<Fenetre*> liste;
    for (const auto& f : std::as_const(registre().instances))
        if (f && !f->EnDechargement())
            liste.append(f.data());
    return liste;
}

} // namespace Fenetres

Minuterie::Minuterie(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Minuterie::Tic);
}

void Minuterie::DefinirIntervalle(int ms)
{
    m_intervalle = std::clamp(ms, 0, IntervalleMax);
    Appliquer();
}

void Minuterie::DefinirActive(bool active)
{
    m_active = active;
    Appliquer();
}

void Minuterie::Appliquer()
{
    if (m_active && m_intervalle > 0)
        m_timer.start(m_intervalle);
    else
        m_timer.stop();
}
