#pragma once
// The table to complete: fourteen values that describe a host address inside a subnetted
// classful network (all-zeros and all-ones subnets and hosts excluded). Four of them are
// given, the learner types the ten others.
//
// The model holds everything the window FTableau shows: the solution, the texts of the
// answer cells with their given / wrong marks, the order of the eleven exercise kinds,
// the teacher's choices, the correction and its verdict, and the report text. The window
// only copies it into its controls and asks the questions.
//
// Arrays keep the window's numbering: zones 1 to 14, kinds 1 to 11; element 0 is unused.

#include "Correction.h"
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Tableau {

inline constexpr int NbZones = 14;
inline constexpr int NbGenres = 11;
// The exercise kind whose givens leave the network part free.
inline constexpr int GenreSpecial = 11;

// Caption of a zone, "(1) Adresse UNICAST IPv4"; "" outside 1 to 14.
QString Libelle(int zone);
// What the zone holds: the title of its answer prompt, trailing blanks kept.
QString Description(int zone);
// The four zones given in an exercise of this kind (1 to 11), in the order listed.
std::array<int16_t, 4> ZonesDonnees(int genre);

// Whole number nearest to x, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double ArrondiPair(double x);

// The four header lines of a report: program and version, author, a rule, the date.
QString RapportEntete();

// A rule of 84 dashes.
QString Trait();

} // namespace Tableau

class ModeleTableau
{
public:
    // Asks the teacher a question: the typed text ("" for Cancel), or nothing when there is
    // no one left to ask (the window is gone); the generation then draws the value.
    using Demandeur = std::function<std::optional<QString>(const QString& invite, const QString& titre)>;

    // Solution and answers, zones 1 to 14.
    std::array<QString, 15> TabSolution;
    std::array<QString, 15> TabReponse;
    // Order of the exercise kinds: TabNumExo[1..11] is a permutation of 1..11.
    std::array<int16_t, 12> TabNumExo {};
    int16_t IndiceExo = 0;
    bool CasSpecial = false;

    // Teacher's choices: the next generations ask for the value instead of drawing it.
    bool ChoixClasse = false;
    bool ChoixNbBitSR = false;
    bool ChoixRangSR = false;
    bool ChoixRangNoeud = false;

    // The drawn subject.
    int16_t NumClasse = 0;
    int16_t NbBitReseau = 0;
    int16_t NbBitSR = 0;
    int16_t NbBitNoeud = 0;
    int32_t NbSR = 0;
    int32_t NbNoeud = 0;
    int32_t RangSR = 0;
    int32_t RangNoeud = 0;

    // Octet pieces of the address zones, rows 1 to 4 = zones 1, 2, 11, 12, columns 1 to 4
    // = octets; TabZ from the learner's answers, TabZSol from the solution.
    std::array<std::array<QString, 5>, 5> TabZ;
    std::array<std::array<QString, 5>, 5> TabZSol;

    // Opening of the window: empty table, no kind yet, a fresh order of kinds, no choice.
    void Ouvrir();
    void VideTableau();
    void MelangeNumExo();
    void InitTabZ();

    // A new exercise: clears the cells, draws the subject (asking the teacher where a
    // choice is set), moves to the next kind and fills in its four givens.
    void Commencer(const Demandeur& demander);
    // Its two steps, for a window that shows the emptied cells before the questions.
    void ViderCellules();
    void PoserSujet(const Demandeur& demander);
    void GenererTableau(const Demandeur& demander);
    // Works out the fourteen values of a subject given in full; octetsReseau holds the
    // first 1, 2 or 3 octets for class A, B or C (the others are not read).
    void CalculerSolution(int16_t classe, int16_t nbBitSR, int32_t rangSR, int32_t rangNoeud,
                          const std::array<int16_t, 3>& octetsReseau);

    // Kind of the current exercise (0 before the first one).
    int16_t GenreCourant() const;

    // The answer cells as the window shows them.
    const QString& Cellule(int zone) const { return m_cellules[zone]; }
    bool EstDonnee(int zone) const { return m_donnees[zone]; }
    bool EstRouge(int zone) const { return m_rouges[zone]; }
    // Sets the text of an answer cell and nothing else.
    void EcrireUneValeurDuTableauDansFormulaire(int zone, const QString& valeur);

    // The learner's answer for a zone: kept in upper case; the address zones are also cut
    // into octets for the correction of the free-network kind.
    void Repondre(int zone, const QString& reponse);
    // Every answer cell receives the solution, as if the learner had typed it.
    void RemplirAvecSolution();

    // Cuts a zone's text into its row of TabZ (as typed) or TabZSol (pieces trimmed).
    // Only zones 1, 2, 11 and 12 have a row; other zones are ignored.
    void ExtraitPartieReseau(int zone, const QString& texte);
    void ExtraitPartieReseauSol(int zone, const QString& texte);

    // Kind-11 warning shown before its correction: title and text.
    static QString TitreAvertissement();
    static QString TexteAvertissement();

    // Corrects the table: copies the cells into TabReponse, marks the wrong cells and
    // returns the verdict for the message line.
    QString Corriger();
    int NbErreurs() const;
    // The last correction, zone by zone (mark 0 for zone 1): a zone is right unless it
    // was marked red.
    Correction ResultatCorrection() const;
    // Heading of the solution column after the correction.
    QString TitreSolution() const;

    // The report of the table as it stands: header, answers, then the solution.
    QString TexteRapport() const;

private:
    void CorrigerCasSpecial();
    bool DemanderClasse(const Demandeur& demander);
    std::optional<double> DemanderNombre(const Demandeur& demander, const QString& titre,
                                         const QString& invite, double mini, double maxi);

    std::array<QString, 15> m_cellules;
    std::array<bool, 15> m_donnees {};
    std::array<bool, 15> m_rouges {};
};
