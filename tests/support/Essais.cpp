/*
 * Sets up the GUI tests and gives them helpers. Preparer creates one scratch tree with four
 * sub-folders on its first call, points the program's folder setters at it, and turns each request
 * to end the program into a count. The four folder accessors and FinsDemandees read that shared
 * state afterwards. Other helpers close windows, build a dark palette, fix the clock and press
 * buttons in each Maniere. DisquePlein makes writes fail, either through a full tmpfs or through a
 * file-size limit.
 */
#include "Essais.h"
#include "Modules.h"
#include "Dossiers.h"
#include "Fenetre.h"
#include "Globales.h"
#include "Horloge.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Essais {

namespace {
// Created by the first Preparer call and kept for the whole process; the four Dossier accessors
// read it, so Preparer must run before them.
QTemporaryDir* gRacine = nullptr;
// Raised by the end hook that Preparer installs; FinsDemandees reads and clears it.
int gFins = 0;
} // namespace

void Preparer()
{
    QStandardPaths::setTestModeEnabled(true);
    // Only the first call builds the tree, so repeated calls keep the same folders while the
    // setters below run again.
    if (!gRacine) {
        gRacine = new QTemporaryDir;
        QDir racine(gRacine->path());
        racine.mkpath(QStringLiteral("programme"));
        racine.mkpath(QStringLiteral("configuration"));
        racine.mkpath(QStringLiteral("resultats"));
        racine.mkpath(QStringLiteral("donnees"));
    }
    Identite::InitialiserIdentite();
    Dossiers::DefinirDossierProgramme(DossierProgramme());
    Dossiers::DefinirDossierConfiguration(DossierConfiguration());
    Dossiers::DefinirDossierResultats(DossierResultats());
    Dossiers::DefinirDossierDonnees(DossierDonnees());
    // No lab settings of the machine's own reach a test.
    Dossiers::DefinirDossiersSysteme({});
    // Each end request raises the counter instead of ending the test process.
    Programme::DefinirFin([] { ++gFins; });
    Modules::DefinirDossier(QStringLiteral(ADRELO_DOSSIER_MODULES));
    // Closing the last window during a test then leaves the application running.
    QApplication::setQuitOnLastWindowClosed(false);
}

QString DossierProgramme() { return gRacine->filePath(QStringLiteral("programme")); }
QString DossierConfiguration() { return gRacine->filePath(QStringLiteral("configuration")); }
QString DossierResultats() { return gRacine->filePath(QStringLiteral("resultats")); }
QString DossierDonnees() { return gRacine->filePath(QStringLiteral("donnees")); }

// Reads and resets: after two end requests it returns 2, and a second call returns 0.
int FinsDemandees()
{
    const int n = gFins;
    gFins = 0;
    return n;
}

QStringList FenetresVisibles()
{
    QStringList noms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            noms.append(w->objectName());
    // Sorted, so a comparison does not depend on the order in which windows were created.
    noms.sort();
    return noms;
}

void ToutFermer()
{
    for (Fenetre* f : Fenetres::Chargees())
        delete f;
    // Widgets outside the registry are only hidden here, not deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    // Runs pending deleteLater calls now, so those widgets are gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPalette PaletteSombre()
{
    QPalette p;
    const QColor fenetre(53, 53, 53), base(35, 35, 35), texte(240, 240, 240), grise(128, 128, 128);
    p.setColor(QPalette::Window, fenetre);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, texte);
    p.setColor(QPalette::PlaceholderText, grise);
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::Button, fenetre);
    p.setColor(QPalette::ButtonText, texte);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    // Disabled text in these three roles is drawn in the placeholder grey.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, grise);
    return p;
}

void FixerHorloge(const QString& jourHeure)
{
    // Two-digit day and month, four-digit year, 24-hour time, with seconds required.
    Horloge::Fixer(QDateTime::fromString(jourHeure, QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

QString NomManiere(Maniere maniere)
{
    switch (maniere) {
    case Maniere::Souris: return QStringLiteral("souris");
    case Maniere::Espace: return QStringLiteral("espace");
    case Maniere::ActionBascule: return QStringLiteral("lecteur d'écran, basculer");
    case Maniere::ActionPression: return QStringLiteral("lecteur d'écran, appuyer");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

bool Actionner(QAbstractButton* bouton, Maniere maniere)
{
    switch (maniere) {
    case Maniere::Souris: {
        // An option reacts on its mark and caption only, not on the blank the layout adds.
        QPoint point = bouton->rect().center();
        // Options get their click near the mark's middle. With a metric of 13 pixels, x is 13 / 2
        // + 1 = 7, and y stays at the centre.
        if (qobject_cast<QRadioButton*>(bouton) || qobject_cast<QCheckBox*>(bouton))
            point.setX(bouton->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, bouton) / 2 + 1);
        QTest::mouseClick(bouton, Qt::LeftButton, {}, point);
        return true;
    }
    case Maniere::Espace:
        bouton->setFocus();
        QTest::keyClick(bouton, Qt::Key_Space);
        return true;
    case Maniere::ActionBascule:
    case Maniere::ActionPression: {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(bouton);
        QAccessibleActionInterface* actions = interface ? interface->actionInterface() : nullptr;
        // False when the widget has no accessible interface or that interface offers no actions.
        if (!actions)
            return false;
        const QString action = maniere == Maniere::ActionBascule ? QAccessibleActionInterface::toggleAction()
                                                                 : QAccessibleActionInterface::pressAction();
        actions->doAction(action);
        // The press is an animated click: the button comes up when its click is over.
        return QTest::qWaitFor([bouton] { return !bouton->isDown(); });
    }
    }
    return false;
}

// The mount succeeds only with the privilege to mount. m_monte records whether it did, and Remplir
// and Moyen choose their branch from it.
DisquePlein::DisquePlein(const QString& dossier)
    : m_dossier(dossier)
{
    m_monte = ::mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                      "size=256k,mode=0700")
        == 0;
}

DisquePlein::~DisquePlein()
{
    // Set only by Remplir's fallback branch; restores the saved soft and hard limits and the
    // former SIGXFSZ handler.
    if (m_limite) {
        const rlimit limite{static_cast<rlim_t>(m_ancienneLimite[0]), static_cast<rlim_t>(m_ancienneLimite[1])};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, m_ancienSignal);
    }
    if (m_monte)
        ::umount2(QFile::encodeName(m_dossier).constData(), MNT_DETACH);
}

QString DisquePlein::Moyen() const
{
    return m_monte ? QStringLiteral("tmpfs") : QStringLiteral("RLIMIT_FSIZE");
}

QString DisquePlein::Remplissage() const
{
    return m_monte ? QDir(m_dossier).filePath(QStringLiteral("remplissage")) : QString();
}

void DisquePlein::Remplir()
{
    if (m_monte) {
        const int fd = ::open(QFile::encodeName(Remplissage()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // On failure QVERIFY returns from Remplir at once, leaving the tmpfs unfilled.
        QVERIFY(fd >= 0);
        const QByteArray bloc(4096, 'x');
        // Blocks, then single bytes for whatever a block no longer fits in.
        while (::write(fd, bloc.constData(), bloc.size()) > 0) {}
        while (::write(fd, bloc.constData(), 1) > 0) {}
        ::close(fd);
        return;
    }
    rlimit limite{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    m_ancienneLimite[0] = static_cast<qint64>(limite.rlim_cur);
    m_ancienneLimite[1] = static_cast<qint64>(limite.rlim_max);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // process.
    m_ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    limite.rlim_cur = 1;
    // Set before setrlimit, so the destructor restores the saved values even if the comparison
    // below fails and returns early.
    m_limite = true;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limite), 0);
}

} // namespace Essais
