#pragma once
// The supernet exercise without its window: a block of N contiguous class C networks,
// aligned on its size, is drawn; the learner gives the last network address of the block,
// the supernet mask and the supernet address; the model computes the solution the way it
// is shown on screen (binary rows, common prefix) and corrects the twelve answer fields.

#include "ModeleExercice.h"
#include "Visage.h"
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class ModeleSurReseau : public ModeleExercice
{
public:
    // Four octets, most significant first: element 0 is octet 1.
    using Octets = std::array<int16_t, 4>;
    // Four texts, one per octet box, element 0 for box 1.
    using Textes = std::array<QString, 4>;
    using Marques = std::array<bool, 4>;

    // The learner's twelve answer fields, as typed.
    struct Reponse
    {
        Textes derniere; // last network address of the block
        Textes masque;   // supernet mask
        Textes supernet; // supernet network address
    };

    // Which fields are wrong (true = wrong, shown in red).
    struct Correction
    {
        Marques derniereFausse{};
        Marques masqueFaux{};
        Marques supernetFaux{};
        int16_t erreurs = 0;
    };

    // Everything the solution frame shows, as text.
    struct TextesSolution
    {
        Textes derniere;         // last network address, decimal
        Textes binDebut;         // first address, 8 binary digits a box
        Textes binFin;           // last address, 8 binary digits a box
        Textes binCommune;       // common binary prefix in groups of 8 (empty boxes past it)
        Textes masque;           // supernet mask, decimal
        Textes supernet;         // supernet network address, decimal
        int longueurCommune = 0; // L, the length of the common prefix
    };

    // The face that grades an answer.
    using Visage = ::Visage;

    static constexpr int16_t ChampsReponse = 12;

    // A new random subject: the block size, then the first address.
    void GenererSujet();
    // N := 2^k, k drawn from 1 to 12 through the shuffled order gOrdre.
    void ChoisirTailleBloc();
    // First octet 194 to 207; the block is aligned on N class C networks; fourth octet 0.
    void ChoisirPremiereAdresse();
    // Test seam and screenshots: a given subject. N is a power of two from 2 to 4096 and
    // the block must not run past octet 255; it need not be aligned on its size.
    void DefinirSujet(int16_t tailleBloc, const Octets& premiere);

    int16_t TailleBloc() const { return m_tailleBloc; }
    const Octets& PremiereAdresse() const { return m_premiere; }
    QString TexteTailleBloc() const;
    Textes TextesPremiereAdresse() const;

    // The last network address of the block, then the supernet (CalculerSupernet).
    void CalculerDerniereAdresse();
    // The binary rows, the common prefix, the mask, the supernet address and
    // TailleTheorique, from the first and last addresses.
    void CalculerSupernet();
    const Octets& DerniereAdresse() const { return m_derniere; }
    const TextesSolution& Solution() const { return m_solution; }
    // 2^(24 - L): how many class C networks the supernet mask covers.
    int TailleTheorique() const { return m_tailleTheorique; }

    // The three lines of "&Complément à lire".
    QStringList LignesComplement() const;

    // One answer is corrected: the exercise is counted, the solution computed, the
    // fields compared and the score set. Returns the fields to mark.
    Correction Corriger(const Reponse& reponse);
    // Compares the answer with the computed solution and adds its errors to the
    // exercise's count. Last address and mask may carry blanks around the value; the
    // supernet address is taken as typed.
    Correction CorrectionSupernet(const Reponse& reponse);
    // Note := 12 - errors of the exercise; the face that grades it.
    Visage AfficheImage();
    static Visage VisagePourNote(int note);

    // Start of a new subject: the solution and the exercise's errors and score go back
    // to empty and 0 (the number of exercises is kept).
    void ViderExercice();

    // The exercise's cycle. The exercise is counted when it is corrected; the error
    // counter is the last exercise's. Verifier takes the twelve answer boxes in reading
    // order (last address, mask, supernet address, four octets each) and marks them in
    // that order.
    void Animer() override { GenererSujet(); }
    void Tirer() override { GenererSujet(); }
    void Resoudre() override { CalculerDerniereAdresse(); }
    ::Correction Verifier(const QStringList& champs) override;
    int16_t Exercices() const override { return m_nbExercices; }
    int16_t Erreurs() const override { return m_nbErreursExercice; }
    QString TexteExercices() const override { return TexteNombreExo(); }
    QString TexteErreurs() const override { return TexteNombreErreur(); }
    Visage VisageDeLaReponse() const override { return VisagePourNote(m_note); }

    // The counters stop at 32767 (Compteurs.h).
    int16_t NbExercices() const { return m_nbExercices; }
    int16_t NbErreursExercice() const { return m_nbErreursExercice; }
    int16_t Note() const { return m_note; }

    // Counter captions after a correction, and their bare forms.
    QString TexteNombreExo() const;
    QString TexteNombreErreur() const;
    static QString TexteNombreExoVide();
    static QString TexteNombreErreurVide();

private:
    int16_t m_tailleBloc = 0;
    Octets m_premiere{};
    Octets m_derniere{};
    int m_tailleTheorique = 0;
    TextesSolution m_solution;
    int16_t m_nbExercices = 0;
    int16_t m_nbErreursExercice = 0;
    int16_t m_note = 0;
};
