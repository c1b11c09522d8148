#pragma once
// Classful IPv4 addressing: the current address that the class and subnet exercises
// work on, its classification, the random addresses of the animations, the exercise
// draws and their short history, and the exam-log line of the propose mode.
//
// Arrays keep the program's numbering: OctetCourant[1..4], TableOctets[1..256],
// HistoTypes/HistoClasses[1..3]; element 0 is unused and stays 0.

#include <QString>
#include <array>
#include <cstdint>

// Class numbers (index of the class options; 0 = none).
enum : int16_t { ClasseA = 1, ClasseB, ClasseC, ClasseD, ClasseE, ClasseReservee };
// Type numbers.
enum : int16_t {
    TypeUnicast = 1, TypeMulticast, TypeBroadcast, TypeLoopBack, TypeAdresseReseau, TypeNonConcerne
};
// Default-mask indices.
enum : int16_t {
    MasqueA = 1, MasqueB, MasqueC, MasqueHote, MasqueNonConcerne
};

// The current address and its expected answer. One instance for the whole program.
extern std::array<int16_t, 5> OctetCourant;
extern int16_t ClasseCourante;
extern int16_t TypeCourant;
extern int16_t MasqueCourant;
// Pool of octet values that the shuffles draw from.
extern std::array<int16_t, 257> TableOctets;
// Type and class of the last three exercises, slot 1 the oldest, 0 = empty.
extern std::array<int16_t, 4> HistoTypes;
extern std::array<int16_t, 4> HistoClasses;

// Class by first octet: 0-127 A, 128-191 B, 192-223 C, 224-239 D, 240-247 E, others R.
int16_t CalculerClasse(int16_t premierOctet);
// Sets ClasseCourante, TypeCourant and MasqueCourant from OctetCourant.
void AnalyserAdresse();

// TableOctets[i] = i - 1 (values 0-255).
void InitialiserTable();
// TableOctets[i] = i for 1-224, i - 200 for 225-256 (values 1-224, 25-56 twice).
void InitialiserTableSousReseau();
// Reseeds from the clock, then ten passes of swaps over the whole table.
void MelangerTable();
// Random address from the 0-255 pool, then classified.
void GenererAdresseMelangee();
// Random address from the subnet pool (every octet 1-224), then classified.
void GenererAdresseSousReseau();
// Random class and type for the flicker of the propose mode; mask set to 5.
void ChoisirClasseEtType();
// Draws one exercise: type, class, mask and the four octets. In an exam of the propose
// mode it also appends the request to JournalExercices.
void GenererExercice();
// Draws until the (type, class) pair is not among the last three, then records it.
void GenererExerciceInedit();

void ViderHistorique();
// Last slot 1-3 holding the pair, 0 when none does.
int16_t ChercherHistorique(int16_t type, int16_t classe);
// Drops the oldest pair and puts this one in slot 3.
void AjouterHistorique(int16_t type, int16_t classe);

// Letters used in the exam log: character n + 1 of these tables (the teacher's summary
// reads them back with the same tables); "" for a number outside the table.
inline constexpr char LettresClasse[] = "XABCDER";
inline constexpr char LettresType[] = "XUMBLRN";
inline constexpr char LettresMasque[] = "XABCFN";
QString LettreClasse(int16_t classe);
QString LettreType(int16_t type);
QString LettreMasque(int16_t masque);
// Captions of the class, type and mask options (1 to 6, 1 to 6, 1 to 5); "" otherwise.
QString LibelleClasse(int16_t classe);
QString LibelleType(int16_t type);
QString LibelleMasque(int16_t masque);
