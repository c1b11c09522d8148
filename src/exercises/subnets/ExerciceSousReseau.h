#pragma once
// The subnet exercise without its window: the classful network drawn by the address
// generator, the subnet mask, the subnet number asked, the solution texts, the correction
// of the nine answer fields and the counters.
//
// Subnetting follows RFC 1860 the way the exercise teaches it: the all-zeros and all-ones
// subnet fields are forbidden, and subnet number k is the subnet whose field holds k in
// binary. Arrays keep the program's numbering: index 1 is the leftmost octet, element 0
// is unused.

#include "ModeleExercice.h"
#include "Visage.h"
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// What the learner typed into the nine answer boxes.
struct ReponseSousReseau
{
    QString NbSousReseau;
    std::array<QString, 5> srOctet;
    std::array<QString, 5> broadcastOctet;
};

// Which answers are wrong, and how many.
struct CorrectionSousReseau
{
    bool NbSousReseauFaux = false;
    std::array<bool, 5> srOctetFaux{};
    std::array<bool, 5> broadcastOctetFaux{};
    int16_t Erreurs = 0;
};

class ExerciceSousReseau : public ModeleExercice
{
public:
    using Octets = std::array<int16_t, 5>;
    using Textes = std::array<QString, 5>;

    ExerciceSousReseau();

    // The face that rates the last answer.
    using Visage = ::Visage;

    // Fills OctetCourant with a random address of the subnet pool. The real draw by
    // default; a test can put any address there.
    using Tirage = std::function<void()>;
    void DefinirTirage(Tirage tirage);

    // One step of the address generator: draws an address and keeps its classful network
    // (127 becomes 126). A class D draw keeps the previous network, and draws again while
    // there is none yet, so that an exercise never rests on 0.0.0.0.
    void GenerationAdresseReseau();

    // Draws n for the class of the network (2 to 10 for A and B, 2 to 6 for C) and k
    // (1 to the smaller of the subnet count and 32), then computes the solution.
    void RemplirSolution();

    // The solution for the current network with n subnet bits and subnet number k.
    // False, and nothing changed, when the network is not of class A, B or C, when the
    // mask would leave fewer than two host bits, or when k is not a usable subnet.
    bool CalculerSolution(int n, int k);

    // Counts one more exercise.
    void CompterExercice();
    // Compares the answers with the solution texts exactly (no trimming, no conversion),
    // adds the errors to NbErreurs and sets Note to 9 minus them.
    CorrectionSousReseau CorrectionSR(const ReponseSousReseau& reponse);

    static Visage VisageDeNote(int16_t note);
    QString TexteNombreExercices() const;
    QString TexteNombreErreurs() const;

    // The exercise, as the window shows it.
    Octets AdresseReseau{};
    int16_t Classe = 0;
    int16_t NbBitsReseau = 0;
    int16_t NbBitsSousReseau = 0;
    int16_t NbBitsPoste = 0;
    int16_t NbSousReseaux = 0;
    int16_t NumSousReseau = 0;
    Textes MasqueBinaire;
    QString PartieReseau;
    QString PartieSousReseau;
    QString PartiePoste;
    Octets AdresseSousReseau{};

    // The solution texts: decimal without sign, blank or leading zero; binary groups of 8.
    QString SolNbSousReseau;
    Textes SolsrOctet;
    Textes SolsrOctetBin;
    Textes SolBroadcastOctet;
    Textes SolBroadcastOctetBin;

    // The exercise's cycle. The exercise is counted when it is corrected. Verifier takes
    // the nine answers in the order of ReponseSousReseau (count, subnet octets 1 to 4,
    // broadcast octets 1 to 4) and marks them in that order.
    void Animer() override { GenerationAdresseReseau(); }
    void Tirer() override { GenerationAdresseReseau(); }
    void Resoudre() override { RemplirSolution(); }
    Correction Verifier(const QStringList& champs) override;
    int16_t Exercices() const override { return NbExercices; }
    int16_t Erreurs() const override { return NbErreurs; }
    QString TexteExercices() const override { return TexteNombreExercices(); }
    QString TexteErreurs() const override { return TexteNombreErreurs(); }
    Visage VisageDeLaReponse() const override { return VisageDeNote(Note); }

    // Counters of the window's life and the score of the last corrected exercise.
    // They stop at 32767 rather than turn negative (Compteurs.h).
    int16_t NbExercices = 0;
    int16_t NbErreurs = 0;
    int16_t Note = 0;

private:
    bool ReprendreReseau();
    Tirage m_tirage;
};
