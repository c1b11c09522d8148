#pragma once
// Printing a report, shared by the report library and the printing module that does it
// (ModuleImpression.cpp, loaded at the first print: QtPrintSupport and the printing
// system come with it, and most runs never print).

#include <QString>

#include <functional>
#include <memory>

class QFont;
class QPrinter;

namespace Rapport {

enum class Impression { Faite, AucuneImprimante, Echec };

// Where printing goes; none: the default printer, else the first one installed.
using FabriqueImprimante = std::function<std::unique_ptr<QPrinter>()>;

// What the module exports, under the C name `adrelo_imprimer`: prints `texte` (lines
// ending in CR LF) in `police` as the print job `nomDocument`; returns an Impression,
// with the reason of a failure in `erreur`.
using FonctionImpression = int (*)(const QString& texte, const QString& nomDocument, const QFont& police,
                                   const FabriqueImprimante& fabrique, QString* erreur);

} // namespace Rapport
