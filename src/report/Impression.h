#pragma once
// Printing a report or a formatted page: the only code of the program that uses QtPrintSupport.

#include <QString>

#include <functional>
#include <memory>

class QFont;
class QPrinter;

namespace Rapport {

enum class Impression { Faite, AucuneImprimante, Echec };

// Where printing goes; none: the default printer, else the first one installed.
using FabriqueImprimante = std::function<std::unique_ptr<QPrinter>()>;

// Prints `texte` (lines ending in CR LF) in `police` as the print job `nomDocument`, with
// the reason of a failure in `erreur`.
Impression ImprimerTexte(const QString& texte, const QString& nomDocument, const QFont& police,
                         const FabriqueImprimante& fabrique, QString* erreur);
// Prints a formatted page (rich text: headings, colours, monospace rows) the same way.
Impression ImprimerHtml(const QString& html, const QString& nomDocument,
                        const FabriqueImprimante& fabrique, QString* erreur);

} // namespace Rapport
