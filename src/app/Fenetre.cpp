#include "Fenetre.h"

#include <QCloseEvent>
#include <QEventLoop>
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

Fenetre::Fenetre(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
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
    QPointer<Fenetre> moi(this);
    QEventLoop boucle;
    connect(this, &Fenetre::Dechargee, &boucle, &QEventLoop::quit);
    connect(this, &Fenetre::Cachee, &boucle, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &boucle, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    Lever();
    if (moi && isVisible() && !m_dechargement)
        boucle.exec(QEventLoop::DialogExec);
    if (moi && !m_dechargement)
        setWindowModality(Qt::NonModal);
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

void Fenetre::closeEvent(QCloseEvent* evenement)
{
    if (m_dechargement) {
        evenement->accept();
        return;
    }
    if (m_questionEnCours) {
        // The query-unload code is itself closing the window: let it decide.
        evenement->ignore();
        return;
    }
    bool annuler = false;
    m_questionEnCours = true;
    QPointer<Fenetre> moi(this);
    Form_QueryUnload(annuler);
    if (!moi)
        return;
    m_questionEnCours = false;
    if (annuler) {
        evenement->ignore();
        return;
    }
    m_dechargement = true;
    Form_Unload();
    auto& instances = registre().instances;
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (it.value() == this) {
            instances.erase(it);
            break;
        }
    }
    evenement->accept();
    emit Dechargee();
}

void Fenetre::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    if (!evenement->spontaneous())
        Form_Activate();
}

void Fenetre::hideEvent(QHideEvent* evenement)
{
    QWidget::hideEvent(evenement);
    if (!evenement->spontaneous())
        emit Cachee();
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
