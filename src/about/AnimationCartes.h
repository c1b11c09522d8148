#pragma once
// The card animation of the about box and its hidden code, one tick at a time, without
// any widget: the window copies the pictures that the places show.
//
// Picture stores (the indices of the window's Picture1 array): 0 the card back, 5 to 8
// four card faces, 9 the card that stands in for the chosen one once it is masked.
// Places 1 to 4 are the spots of the table where the cards are dealt.

#include <QString>

#include <array>
#include <cstdint>

class AnimationCartes
{
public:
    static constexpr int Dos = 0;
    static constexpr int PremiereFace = 5;
    static constexpr int CarteDeRemplacement = 9;
    // A place that shows nothing.
    static constexpr int Vide = -1;
    static constexpr int NombrePlaces = 4;
    // The code that opens the card game.
    static inline const QString CodeDuJeu = QStringLiteral("21");

    // One step of the animation (the about box ticks every 800 ms). A cycle is 20 steps:
    // dealing faces, clearing, dealing backs (then the current card is chosen), turning,
    // clearing.
    void Tic();

    // The picture store shown at place 1..4, or Vide.
    int Place(int place) const;
    // Stage 1 to 5 of the cycle that the next tick plays.
    int Etape() const { return m_etape; }

    // The card that a click refers to: 5 to 9, or 0 before the first choice.
    int16_t CarteCourante() const { return m_carteCourante; }
    bool CarteMasquee() const { return m_carteMasquee; }
    void BasculerCarteMasquee() { m_carteMasquee = !m_carteMasquee; }

    // A click on a picture: one character of the hidden code, chosen by the current card.
    void TaperCode();
    const QString& CodeSecret() const { return m_codeSecret; }
    bool CodeComplet() const { return m_codeSecret == CodeDuJeu; }
    // Once the card game has been opened: the code starts again and the card stays masked.
    void OublierCode();

private:
    void ChoisirCarteCourante();
    // The face that place k takes while the cards are turned.
    int FaceTournee(int k) const;

    int m_etape = 1;
    int m_c = 1;
    int m_k = 1;
    std::array<int, NombrePlaces + 1> m_places{Vide, Vide, Vide, Vide, Vide};
    int16_t m_carteCourante = 0;
    bool m_carteMasquee = false;
    QString m_codeSecret;
};
