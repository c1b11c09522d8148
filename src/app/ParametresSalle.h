#pragma once
// The lab's settings: a system-wide Adrelo.ini that the administrator sets once for every
// machine (/etc/xdg/Adrelo/Adrelo.ini, or the folders of XDG_CONFIG_DIRS). It has the
// syntax of the user's settings file and the same section; a key set there wins over the
// user's file. The program never writes it.

#include "basZUWeb.h"

#include <QString>

namespace ParametresSalle {

// Keys of the section [Adrelo].
inline constexpr char16_t CleResultats[] = u"Resultats";   // the exam-result folder
inline constexpr char16_t CleMiseAJour[] = u"MAJ";         // "auto" or "manuel"
inline constexpr char16_t CleEnseignant[] = u"Enseignant"; // "non": no teacher buttons

// The key's value in the first system file that sets it, "" when none does.
QString LireSysteme(const QString& cle);
// The key's value from the system files, else from the user's settings file.
QString Lire(const QString& cle);

// Where exam results go: the folder named by the system files (an administered folder,
// never created by the program), else the usual one.
struct DossierDevoirs
{
    QString chemin;
    GenreDossier genre = GenreDossier::Ordinaire;
};
DossierDevoirs DossierResultats();

// Why an exam cannot be stored, for the candidate before the exam starts: an administered
// folder that is missing or that this account cannot write. "" when nothing stands in the
// way (the usual folder is created when missing, as it has always been).
QString ObstacleDossierResultats();

// Whether the table exercise shows the teacher's buttons ("&zu" and the four that impose
// values). Only "non" hides them.
bool BoutonsEnseignant();

} // namespace ParametresSalle
