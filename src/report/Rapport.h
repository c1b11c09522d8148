#pragma once
// What the report window does with its text, apart from the window: the name of the
// file it saves to, the comment block, the saving and the printing.

#include "Impression.h"

#include <QDateTime>
#include <QString>

namespace Rapport {

// "ddMMyyyy_hhHmmMssS-" + gNomProgram + ".txt": 06122026_14H05M09S-Adrelo.txt.
QString NomFichier(const QDateTime& instant);

// The text followed by the comment between two rules of 84 dashes, each on its own line.
QString AvecCommentaire(const QString& texte, const QString& commentaire);

// Writes the text and a final CR LF in the system's 8-bit encoding. The file is replaced
// whole or not at all, and never through a link planted at its name. On failure returns
// false and says why in `erreur`.
bool Enregistrer(const QString& chemin, const QString& texte, QString* erreur = nullptr);

// Prints the text on the default printer in "courier new" 10, one line per CR LF, over as
// many pages as it needs. On failure `erreur` says why.
Impression Imprimer(const QString& texte, QString* erreur = nullptr);

// Prints a formatted page (an explanation) on the same printer as the reports.
Impression ImprimerPage(const QString& html, const QString& nomDocument, QString* erreur = nullptr);

// Tells the user why printing did not happen (nothing when it did), under `titre`.
void SignalerImpression(Impression resultat, const QString& erreur, const QString& titre);

// Test seam: where printing goes instead of the default printer (a PDF printer, or none
// at all when the function gives nullptr). An empty function restores the default printer.
void DefinirImprimante(FabriqueImprimante fabrique);

} // namespace Rapport
