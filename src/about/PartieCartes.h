#pragma once
// The card game, one step at a time, without any widget. Positions are in twips, on whole
// pixels as the window shows them.
//
// The card falls from its start; a click sends it the other way. Each time its top is
// exactly at the turning height it turns back downwards and shows the next face. A rising
// card that passes the turning height without meeting it goes on up; once its top has
// reached the finish height the game is won.

#include <QString>

#include <cstdint>

class PartieCartes
{
public:
    // The game's own unit: 15 twips to a pixel.
    static constexpr int TwipsParPixel = 15;
    // Nearest whole pixel of a position or size in twips.
    static int EnPixels(int twips);

    // Geometry of the card, in twips.
    static constexpr int Gauche = 960;
    static constexpr int Largeur = 1065;
    static constexpr int Hauteur = 1440;
    static constexpr int HautDepart = 1440;
    static constexpr int HautDemiTour = 1440;
    static constexpr int HautArrivee = 350;
    static constexpr int Pas = 40;

    // The faces of the card: 0 at the start, then one per turn.
    static constexpr int NombreFaces = 6;
    // Every fifth turn draws its face among these, and the turns count again from 0.
    static constexpr int ToursParSerie = 5;

    // Values of intCoul that set the turn counter (0 leaves it as it is).
    static constexpr int16_t CouleurUn = 27;
    static constexpr int16_t CouleurDeux = 99;

    enum class Resultat {
        Deplacee,  // moved by one step
        Retournee, // turned back downwards at the turning height
        Arrivee,   // has just reached the finish: the game is won
        Immobile,  // already at the finish: nothing moves any more
    };

    // One step: intCoul 27 or 99 sets the turn counter, boolChange reverses the direction,
    // then the card stops, turns or moves.
    Resultat MouvementCarte(bool boolChange, int16_t intCoul);

    int Haut() const { return m_haut; }
    bool Descend() const { return m_descend; }
    int Tour() const { return m_tour; }
    // Index 0..5 of the face the card shows.
    int Face() const { return m_face; }
    bool EstArrivee() const { return m_arrivee; }

    // The line shown under the game; with details, the height, the turn and the interval.
    QString Ligne(bool details, int intervalle) const;

    // The movement clock's interval halved (halves go to the even neighbour) or doubled
    // (never above the largest interval the clock takes). 0 stays 0.
    static int Moitie(int ms);
    static int Double(int ms);

private:
    void Retourner();
    void Deplacer(int decalage);

    int m_haut = HautDepart;
    bool m_descend = false;
    int m_tour = 0;
    int m_face = 0;
    bool m_arrivee = false;
    Resultat m_dernier = Resultat::Deplacee;
};
