#include "Rapport.h"

#include "Globales.h"
#include "basZUPresentation.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTextDocument>

#include <memory>

namespace {

std::function<std::unique_ptr<QPrinter>()> gFabrique;

QString DeuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The printer to use: the default one, else the first installed, else none.
std::unique_ptr<QPrinter> Imprimante()
{
    if (gFabrique)
        return gFabrique();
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

} // namespace

namespace Rapport {

QString NomFichier(const QDateTime& instant)
{
    const QDate jour = instant.date();
    const QTime heure = instant.time();
    return DeuxChiffres(jour.day()) + DeuxChiffres(jour.month()) + QStringLiteral("%1").arg(jour.year(), 4, 10, QLatin1Char('0'))
         + QStringLiteral("_") + DeuxChiffres(heure.hour()) + QStringLiteral("H") + DeuxChiffres(heure.minute())
         + QStringLiteral("M") + DeuxChiffres(heure.second()) + QStringLiteral("S-") + gNomProgram
         + QStringLiteral(".txt");
}

QString AvecCommentaire(const QString& texte, const QString& commentaire)
{
    const QString trait(84, u'-');
    return texte + CRLF + trait + CRLF + commentaire + CRLF + trait + CRLF;
}

bool Enregistrer(const QString& chemin, const QString& texte, QString* erreur)
{
    QStringEncoder encodeur(QStringConverter::System);
    const QByteArray octets = encodeur.encode(texte + CRLF);
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
        if (erreur)
            *erreur = fichier.errorString();
        fichier.cancelWriting();
        return false;
    }
    return true;
}

Impression Imprimer(const QString& texte, QString* erreur)
{
    const std::unique_ptr<QPrinter> imprimante = Imprimante();
    if (!imprimante)
        return Impression::AucuneImprimante;
    imprimante->setDocName(QStringLiteral("Rapport ") + gNomProgram);
    imprimante->setPageMargins(QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter);

    QTextDocument document;
    document.setDefaultFont(PoliceCourier(10));
    QTextOption option = document.defaultTextOption();
    // A line wider than the page (a heading glued to its rule, a long comment) goes on
    // at the start of the next line, the way a typewriter would: nothing is cut.
    option.setWrapMode(QTextOption::WrapAnywhere);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    QString lignes = texte;
    lignes.replace(CRLF, QStringLiteral("\n"));
    document.setPlainText(lignes);
    // Lay the text out in printer units, one page of the document per printed page.
    document.documentLayout()->setPaintDevice(imprimante.get());
    const QRectF page = imprimante->pageRect(QPrinter::DevicePixel);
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
        if (n > 0 && !imprimante->newPage()) {
            if (erreur)
                *erreur = QStringLiteral("l'impression s'est interrompue à la page %1.").arg(n + 1);
            peintre.end();
            return Impression::Echec;
        }
        const QRectF vue(0, n * page.height(), page.width(), page.height());
        peintre.save();
        peintre.translate(0, -vue.top());
        document.drawContents(&peintre, vue);
        peintre.restore();
    }
    if (!peintre.end() || imprimante->printerState() == QPrinter::Error) {
        if (erreur)
            *erreur = QStringLiteral("le travail d'impression n'a pas pu se terminer.");
        return Impression::Echec;
    }
    return Impression::Faite;
}

void DefinirImprimante(std::function<std::unique_ptr<QPrinter>()> fabrique)
{
    gFabrique = std::move(fabrique);
}

} // namespace Rapport
