#pragma once
// The class exercise without its window: drawing the subject, checking a decoded or a
// proposed address, scoring, the exam log and the end of an exam series.
//
// The subject and the expected answer live in the address core's current address
// (OctetCourant, ClasseCourante, TypeCourant, MasqueCourant); the exam flag, the
// candidate's name and the exam log are the program-wide globals that the main window
// sets before it opens the exercise.

#include "ModeleExercice.h"
#include "Visage.h"
#include <QString>
#include <array>
#include <cstdint>

class ModeleClasses : public ModeleExercice
{
public:
    enum Mode : int16_t { Decoder = 1, Proposer = 2 };
    // The picture that rates the last answer.
    using Visage = ::Visage;
    static constexpr int16_t ExercicesParDevoir = 10;

    // The option last set in each group (0 = none), and the counters of this opening
    // (they stop at 32767, see Compteurs.h).
    int16_t ClasseChoisie = 0;
    int16_t TypeChoisi = 0;
    int16_t MasqueChoisi = 0;
    int16_t NbExercices = 0;
    int16_t NbErreurs = 0;
    // Points of the last answer: 0 to 3 when decoding, 0 to 2 when proposing.
    int16_t Note = 0;
    // The last proposal did not form an address (the current address is still the drawn one).
    bool PropositionRejetee = false;

    // A fresh opening: counters at 0, nothing stored yet; the decode mode also forgets
    // the (type, class) pairs of an earlier visit.
    void Demarrer(Mode mode);
    // Switches the mode (and gExercice with it) without touching the counters.
    void ChoisirMode(Mode mode);
    Mode ModeCourant() const { return m_mode; }
    // True during an exam series.
    static bool Devoir();

    // One step of the generator, nothing logged: a random address (decode), or a random
    // class and type with the default mask of the class (propose).
    void Animer() override;
    // "&Arrêter": draws the exercise; in an exam the log receives the address (decode)
    // or the request (propose, written by the address core).
    void TirerExercice();
    // The first octet of the current address in 8 binary digits (the training hint).
    static QString IndiceBinaire();
    // The current address in dotted decimal.
    static QString AdresseCourante();

    struct Correction
    {
        bool rejetee = false; // propose: the boxes did not hold an address (3 errors)
        bool classeJuste = false;
        bool typeJuste = false;
        bool masqueJuste = false; // decode only
    };
    // Checks the ticks against the drawn address.
    Correction RepondreDecoder();
    // True when the four texts are whole numbers 0 to 255 written with digits only,
    // blanks around them allowed.
    static bool VerifierOctets(const std::array<QString, 4>& textes);
    // Checks the typed address against the ticked request; an accepted address becomes
    // the current address and is classified.
    Correction RepondreProposer(const std::array<QString, 4>& textes);
    Visage VisageDeLaNote() const;

    // After an answer: the tenth answer of an exam ends it.
    bool SerieTerminee() const override;

    // The exercise's cycle. The exercise is counted when it is drawn (Tirer), and the
    // drawn address is already classified (Resoudre does nothing). Verifier takes the
    // ticked class, type and mask numbers (decode) or the four typed octets (propose);
    // its fields are the class, the type and, when decoding, the mask.
    void Tirer() override { TirerExercice(); }
    void Resoudre() override {}
    ::Correction Verifier(const QStringList& champs) override;
    int16_t Exercices() const override { return NbExercices; }
    int16_t Erreurs() const override { return NbErreurs; }
    QString TexteExercices() const override;
    QString TexteErreurs() const override;
    Visage VisageDeLaReponse() const override { return VisageDeLaNote(); }
    // An exam that has not been stored yet: closing the window now is an early end.
    bool DevoirEnCours() const;
    // "Exercice n / 10": the exercise drawn, or the next one while `sujetSuivant`.
    QString TexteProgression(bool sujetSuivant) const;
    // Said beside the progress during an exam.
    static QString TexteAvertissementDevoir();

    struct FinDevoir
    {
        QString fichier; // the file written, or the one that could not be
        bool enregistre = false;
        QString message; // the end message for the candidate
        // Said below the message: where the result was stored (or why under another name).
        QString informations;
    };
    // Normal end: the totals, then the log is stored.
    FinDevoir TerminerDevoir();
    // Early end: the totals with the penalty, then the log is stored.
    FinDevoir AbandonnerDevoir();

    // The result file of the current mode for the current candidate, under its usual
    // name (EcrireResultat picks another one when someone else holds that name).
    QString FichierResultat() const;
    // The candidate's name made safe for a file name: path separators, "..", control
    // characters and the characters Windows refuses in names become "_".
    static QString NomDeFichier(const QString& candidat);
    static QString AvertissementEcriture(const QString& fichier);

private:
    FinDevoir Enregistrer(const QString& message);
    QString SuffixeResultat() const;
    QString LigneTotaux() const;

    Mode m_mode = Decoder;
    bool m_enregistre = false;
};
