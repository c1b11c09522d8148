/*
 * Prints a plain-text or HTML report on one printer by laying out a QTextDocument in printer
 * pixels and painting it page by page. ImprimerTexte and ImprimerHtml only build the document. The
 * shared Imprimer picks the printer, sets the margins and page size, and paints each page as a
 * window onto the document's one tall layout. A printer factory, when given, takes the place of
 * looking up the installed printers. The result tells whether there was no printer, a failure
 * (with its reason in erreur when one is asked for), or a finished job.
 */
#include "Impression.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace {

using Rapport::Impression;

// The printer to use: the default one, else the first installed, else none.
std::unique_ptr<QPrinter> Imprimante(const Rapport::FabriqueImprimante& fabrique)
{
    // A factory that returns null counts as having no printer.
    if (fabrique)
        return fabrique();
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const auto installees = QPrinterInfo::availablePrinters();
        if (!installees.isEmpty())
            info = installees.first();
    }
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

Impression Imprimer(QTextDocument& document, const QString& nomDocument,
                     const Rapport::FabriqueImprimante& fabrique, QString* erreur)
{
    const std::unique_ptr<QPrinter> imprimante = Imprimante(fabrique);
    if (!imprimante)
        return Impression::AucuneImprimante;
    imprimante->setDocName(nomDocument);
    // 10 mm on the left and right, 15 mm at the top and bottom.
    imprimante->setPageMargins(QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter);

    // With no document margin, the printer's page margins alone set the blank border.
    document.setDocumentMargin(0);
    // Lay the text out in printer units, one page of the document per printed page.
    document.documentLayout()->setPaintDevice(imprimante.get());
    const QRectF page = imprimante->pageRect(QPrinter::DevicePixel);
    // Setting the page size to the printable rect makes pageCount agree with the slices painted
    // below: a 2500-pixel layout on 1000-pixel pages gives 3 pages.
    document.setPageSize(page.size());

    QPainter peintre;
    if (!peintre.begin(imprimante.get())) {
        if (erreur)
            *erreur = imprimante->outputFileName().isEmpty()
                          ? QStringLiteral("l'imprimante %1 ne répond pas.").arg(imprimante->printerName())
                          : QStringLiteral("le fichier %1 ne peut pas être écrit.").arg(imprimante->outputFileName());
        return Impression::Echec;
    }
    const int pages = document.pageCount();
    for (int n = 0; n < pages; ++n) {
        // newPage is needed only between pages; the first page is already open.
        if (n > 0 && !imprimante->newPage()) {
            if (erreur)
                *erreur = QStringLiteral("l'impression s'est interrompue à la page %1.").arg(n + 1);
            peintre.end();
            return Impression::Echec;
        }
        // Page n shows the document's heights from n × h to (n + 1) × h; translating up by that
        // top brings the slice to the top of the sheet.
        const QRectF vue(0, n * page.height(), page.width(), page.height());
        peintre.save();
        peintre.translate(0, -vue.top());
        document.drawContents(&peintre, vue);
        peintre.restore();
    }
    // A printer left in the Error state counts as a failure even when end() succeeds.
    if (!peintre.end() || imprimante->printerState() == QPrinter::Error) {
        if (erreur)
            *erreur = QStringLiteral("le travail d'impression n'a pas pu se terminer.");
        return Impression::Echec;
    }
    return Impression::Faite;
}

} // namespace

Rapport::Impression Rapport::ImprimerTexte(const QString& texte, const QString& nomDocument, const QFont& police,
                                           const FabriqueImprimante& fabrique, QString* erreur)
{
    QTextDocument document;
    document.setDefaultFont(police);
    QTextOption option = document.defaultTextOption();
    // A line wider than the page (a heading glued to its rule, a long comment) goes on
    // at the start of the next line, the way a typewriter would: nothing is cut.
    option.setWrapMode(QTextOption::WrapAnywhere);
    document.setDefaultTextOption(option);
    QString lignes = texte;
    // Text from the report window ends its lines with CR LF; each pair becomes a single line break
    // here.
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    document.setPlainText(lignes);
    return Imprimer(document, nomDocument, fabrique, erreur);
}

Rapport::Impression Rapport::ImprimerHtml(const QString& html, const QString& nomDocument,
                                          const FabriqueImprimante& fabrique, QString* erreur)
{
    QTextDocument document;
    // Unlike ImprimerTexte, the default font and wrap mode are left as QTextDocument sets them.
    document.setHtml(html);
    return Imprimer(document, nomDocument, fabrique, erreur);
}
