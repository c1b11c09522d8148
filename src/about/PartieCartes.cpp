#include "PartieCartes.h"
#include "Aleatoire.h"
#include "Fenetre.h"

#include <algorithm>
#include <cmath>

namespace {
// The card sits on whole pixels, as the window shows it: a move ends on the pixel at or
// above the new position. Going down that is 2 pixels a step, going up 3, so a rising card
// does not always meet the turning height again: that is what makes the game winnable.
int SurPixel(int twips)
{
    constexpr int parPixel = PartieCartes::TwipsParPixel;
    const int pixels = twips >= 0 ? twips / parPixel : -((-twips + parPixel - 1) / parPixel);
    return pixels * parPixel;
}
} // namespace

int PartieCartes::EnPixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(TwipsParPixel)));
}

PartieCartes::Resultat PartieCartes::MouvementCarte(bool boolChange, int16_t intCoul)
{
    if (intCoul == CouleurUn)
        m_tour = 1;
    else if (intCoul == CouleurDeux)
        m_tour = 2;
    if (boolChange)
        m_descend = !m_descend;

    if (m_haut <= HautArrivee) {
        m_dernier = m_arrivee ? Resultat::Immobile : Resultat::Arrivee;
        m_arrivee = true;
    } else if (m_haut == HautDemiTour) {
        Retourner();
        m_dernier = Resultat::Retournee;
    } else {
        Deplacer(m_descend ? Pas : -Pas);
        m_dernier = Resultat::Deplacee;
    }
    return m_dernier;
}

void PartieCartes::Retourner()
{
    m_descend = true;
    if (++m_tour >= ToursParSerie) {
        Aleatoire::ReensemencerHorloge();
        m_face = static_cast<int>(Aleatoire::Tirer() * (NombreFaces - 1)) + 1;
        m_tour = 0;
    } else {
        m_face = m_tour;
    }
    // The turn moves the card too: otherwise it would stay at the turning height and turn
    // again at every tick.
    Deplacer(Pas);
}

void PartieCartes::Deplacer(int decalage)
{
    m_haut = SurPixel(m_haut + decalage);
}

QString PartieCartes::Ligne(bool details, int intervalle) const
{
    // A no-break space before "!" and "?" keeps them on the line of their word.
    QString ligne;
    if (m_arrivee)
        ligne = QStringLiteral("Bravo\u00a0! La carte est arrivée en haut.");
    else if (m_dernier == Resultat::Retournee)
        ligne = QStringLiteral("Demi-tour : la carte change de visage et redescend.");
    else if (m_descend)
        ligne = QStringLiteral("La carte tombe : cliquez dessus pour la faire monter.");
    else
        ligne = QStringLiteral("La carte monte : ira-t-elle jusqu'en haut\u00a0?");
    if (details)
        ligne += QStringLiteral(" (haut : %1 twips, tour %2, %3 ms)").arg(m_haut).arg(m_tour).arg(intervalle);
    return ligne;
}

int PartieCartes::Moitie(int ms)
{
    const int moitie = ms / 2;
    // An odd interval falls between two whole numbers: take the even one.
    if (ms % 2 != 0 && moitie % 2 != 0)
        return moitie + 1;
    return moitie;
}

int PartieCartes::Double(int ms)
{
    return static_cast<int>(std::min<long long>(2LL * ms, Minuterie::IntervalleMax));
}
