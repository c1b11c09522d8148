#pragma once
// Appends a dated, signed block to a report or exam-result file.

#include <QString>

// Appends to fichier, in the system's 8-bit encoding with CR LF line ends:
//   "Auteur : " + gAuteur + " - Date : " + dd/MM/yyyy, CR LF, CR LF, texte, CR LF.
// The file is created when missing. Only a regular file with one link is appended to, and
// in a folder that other accounts can write, only a file of the user's own account: a
// symbolic link, a named pipe, a folder, a hard link to some other file or a file that
// another account planted there is refused. The data is flushed to disk before
// returning. Returns whether the whole block reached the file; on failure nothing is
// shown and the file keeps its former content.
bool EcrireRapport(const QString& fichier, const QString& texte);

// Whose files an exam-result folder may hold.
enum class GenreDossier {
    // The program's own choice (/var/tmp): where other accounts can write, a file is
    // appended to only when the candidate's own account owns it.
    Ordinaire,
    // Named by the lab's administrator, a network share perhaps, where every file may
    // show one account as its owner: owners are not checked there; links still are.
    Administre,
};

// Stores an exam result in `dossier` as EcrireRapport does, under nom + suffixe. When
// that name is held by a regular file that may not be appended to (another account's, or
// one with several links), the first of nom-login + suffixe, nom-login-2 + suffixe,
// nom-login-3 + suffixe ... (login: the user's account name) that is either free or a file
// passing the same checks takes the result, so that later exams pile up there. A symbolic
// link, a named pipe or a folder under a name refuses the result. Returns the file
// written, or an empty text when nothing was.
QString EcrireResultat(const QString& dossier, const QString& nom, const QString& suffixe, const QString& texte,
                       GenreDossier genre = GenreDossier::Ordinaire);
