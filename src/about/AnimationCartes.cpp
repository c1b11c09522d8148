/*
 * Drives the about box's card animation as a state machine that Tic advances one step at a time.
 * m_etape holds the stage, m_c walks the places during stages 1 to 3 and m_k during stages 4 and
 * 5, and each tick sets exactly one entry of m_places. The current card is chosen when stage 3
 * ends; it decides which faces are shown during the turn and which character TaperCode adds to the
 * hidden code.
 */
#include "AnimationCartes.h"
#include "Horloge.h"

namespace {
// The letters typed for the two cards that are not part of the code (clubs, diamonds).
const QString LettreTrefle = QStringLiteral("T");
const QString LettreCarreau = QStringLiteral("K");
} // namespace

int AnimationCartes::Place(int place) const
{
    // Places outside 1 to 4 read as Vide; index 0 of the array is never shown.
    if (place < 1 || place > NombrePlaces)
        return Vide;
    return m_places[static_cast<size_t>(place)];
}

void AnimationCartes::Tic()
{
    auto place = [this](int i) -> int& { return m_places[static_cast<size_t>(i)]; };
    switch (m_etape) {
    // Stage 1 deals the faces 5 to 8 at places 1 to 4, and stages 2 and 5 clear the places from 4
    // down to 1.
    case 1: place(m_c) = m_c + 4; break;
    case 2: place(NombrePlaces + 1 - m_c) = Vide; break;
    case 3: place(m_c) = Dos; break;
    case 4: place(m_k) = FaceTournee(m_k); break;
    default: place(NombrePlaces + 1 - m_k) = Vide; break;
    }

    if (m_etape <= 3) {
        if (m_c < NombrePlaces) {
            ++m_c;
            return;
        }
        m_c = 1;
        if (m_etape == 3) {
            ChoisirCarteCourante();
            m_k = 1;
        }
        ++m_etape;
        return;
    }
    if (m_k < NombrePlaces) {
        ++m_k;
        return;
    }
    m_k = 1;
    m_etape = m_etape == 4 ? 5 : 1;
}

void AnimationCartes::ChoisirCarteCourante()
{
    if (m_carteMasquee) {
        m_carteCourante = CarteDeRemplacement;
        return;
    }
    // One card per quarter of the minute.
    const int secondes = Horloge::Maintenant().time().second();
    // The seconds, 0 to 59, divided by 15 give 0 to 3, hence a face from 5 to 8; for example, 47 s
    // gives 3, which is face 8.
    m_carteCourante = static_cast<int16_t>(PremiereFace + secondes / 15);
}

int AnimationCartes::FaceTournee(int k) const
{
    if (k == 1)
        return m_carteCourante;
    // The other places show the remaining faces in their order.
    int rang = 1;
    for (int face = PremiereFace; face < PremiereFace + NombrePlaces; ++face) {
        if (face == m_carteCourante)
            continue;
        // With current card 6, place 1 shows 6, place 2 shows 5, place 3 shows 7 and place 4 shows
        // 8.
        if (++rang == k)
            return face;
    }
    return Dos;
}

void AnimationCartes::TaperCode()
{
    switch (m_carteCourante) {
    case 5: m_codeSecret += LettreTrefle; break;
    case 6: m_codeSecret += LettreCarreau; break;
    case 7: m_codeSecret += QLatin1Char('1'); break;
    case 8: m_codeSecret += QLatin1Char('2'); break;
    // Card 9, or 0 before any choice, empties the code, so typing "21" takes a click on face 8 and
    // then one on face 7.
    default: m_codeSecret.clear(); break;
    }
}

void AnimationCartes::OublierCode()
{
    m_codeSecret.clear();
    m_carteMasquee = true;
}
