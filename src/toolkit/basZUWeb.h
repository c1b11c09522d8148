#pragma once
// Appends a dated, signed block to a report or exam-result file.

#include <QString>

// Appends to fichier, in the system's 8-bit encoding with CR LF line ends:
//   "Auteur : " + gAuteur + " - Date : " + dd/MM/yyyy, CR LF, CR LF, texte, CR LF.
// The file is created when missing. A symbolic link or anything that is not a regular
// file is refused, and the data is flushed to disk before returning. Returns whether the
// whole block reached the file; on failure nothing is shown and the file keeps its
// former content.
bool EcrireRapport(const QString& fichier, const QString& texte);
