#pragma once
// Program-wide variables: identity of the program, update settings, the exercise choice
// and the exam log. One instance each, alive for the whole process.
//
// They sit in the lowest library because every layer reads them: the report writer signs
// with gAuteur, the address core appends to JournalExercices, the windows read the rest.

#include <QString>
#include <QVector>
#include <cstdint>

// Identity (set by Main at start-up)
extern QString gNomProgram;
extern QString gappli;
extern QString gVersion;
extern QString gDateVersion;
extern QString gBuild;
extern QString gAuteur; // always exactly 13 characters

// Update settings (read from the settings file)
extern QString gSectionIni;
extern QString gVersionLocale;
extern QString gModeMAJ;

// Exercise choice and exam (set by the main window)
extern int16_t gExercice;
extern bool gModeDevoir;
extern QString gCandidat; // as typed; see MettreSurUneLigne
extern QString JournalExercices;

// Random permutation built by MelangerOrdre (lower bound 0)
extern QVector<int16_t> gOrdre;

namespace Identite {
inline constexpr int Majeure = 1;
inline constexpr int Mineure = 0;
inline constexpr int Revision = 29;
inline constexpr auto Auteur = "Équipe Adrelo";

// Pads with blanks or cuts so that the author line is always 13 characters.
QString FormaterAuteur(const QString& nom);

// Fills the identity globals as the start-up does (step 1 and the version line).
void InitialiserIdentite();
} // namespace Identite

// The candidate's name as the exam log and the messages show it: every control character
// (tab, CR, LF and the other C0 and C1 controls) and the Unicode line and paragraph
// separators become a blank, so that a name cannot add lines of its own to the log.
QString MettreSurUneLigne(const QString& nom);

// Puts the exercise and exam globals back to their starting values (tests use it).
void ReinitialiserGlobalesExercice();

// Line end of every log, message and file the program writes.
inline const QString CRLF = QStringLiteral("\r\n");
