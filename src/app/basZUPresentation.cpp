/*
 * Gives windows their common look: the application-wide pointer, centring on the window's screen,
 * and the header labels filled by object name. Labels are found with findChild, so a window
 * lacking one is left as it is. PoliceCourier picks its font family once per run and reuses it.
 */
#include "basZUPresentation.h"
#include "Controles.h"
#include "Horloge.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>

void DefinirPointeur(int forme)
{
    // One override at most, so that any number of hourglasses is undone by one default.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Any shape other than the hourglass leaves the default pointer.
    if (forme == Pointeur::Sablier)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void PointeurNormal(QWidget*)
{
    DefinirPointeur(Pointeur::Defaut);
}

void CentrerFenetre(QWidget* fenetre)
{
    QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    // A window not shown yet takes the size of its layout when it shows: centre that one.
    if (!fenetre->isVisible() && !fenetre->testAttribute(Qt::WA_Resized))
        fenetre->adjustSize();
    const QRect zone = ecran->geometry();
    const QSize taille = fenetre->frameGeometry().size();
    // Halves in float and truncates: a 1920-wide screen and a 1001-wide frame give 960 − 500.5 =
    // 459.5, so the window moves to x 459 from the screen's left edge.
    const float haut = zone.height() / 2.0f - taille.height() / 2.0f;
    const float gauche = zone.width() / 2.0f - taille.width() / 2.0f;
    fenetre->move(zone.x() + static_cast<int>(gauche), zone.y() + static_cast<int>(haut));
}

void PreparerFenetre(QWidget* fenetre)
{
    DefinirPointeur(Pointeur::Sablier);
    CentrerFenetre(fenetre);
}

namespace {
void Ecrire(QWidget* fenetre, const char* nom, const QString& texte)
{
    if (auto* label = fenetre->findChild<QLabel*>(QLatin1String(nom))) {
        label->setText(texte);
        Controles::DireValeur(label);
    }
}
} // namespace

void AfficherHeure(QWidget* fenetre)
{
    // HeureTexte is cut to its first eight characters, the hh:mm:ss that the header shows.
    Ecrire(fenetre, "L_Heure", Horloge::HeureTexte().left(8));
}

void AfficherEntete(QWidget* fenetre, const QString& titre)
{
    Ecrire(fenetre, "L_Societe", QString());
    Ecrire(fenetre, "L_Titre", QLatin1Char(' ') + titre + QLatin1Char(' '));
    Ecrire(fenetre, "L_Date", QStringLiteral(" Date : ") + Horloge::DateCourte() + QLatin1Char(' '));
}

bool HeureEgaleJour()
{
    return Horloge::DateCourte().left(2) == Horloge::HeureTexte().left(2);
}

QFont PoliceCourier(int points, QFont::Weight poids)
{
    static const QString famille = [] {
        const QString courier = QStringLiteral("Courier New");
        const QString liberation = QStringLiteral("Liberation Mono");
        // Liberation Mono is chosen only when Courier New is missing and Liberation Mono is
        // present; otherwise Courier New is asked for even when absent.
        return !QFontDatabase::hasFamily(courier) && QFontDatabase::hasFamily(liberation) ? liberation : courier;
    }();
    QFont police(famille, points, poids);
    police.setStyleHint(QFont::TypeWriter);
    return police;
}
