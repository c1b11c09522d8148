/*
 * Builds the help window and the Aide helpers around it. Pages gives the ordered stems and titles
 * that fill the contents list, PagePour maps a window's class name to a stem, Adresse turns a stem
 * into a resource URL, and Ouvrir loads the help window, points it at a page and sets its
 * modality. Inside FAide the list and the browser follow each other: choosing a list item sets the
 * browser's source, and every source change, from a list click, a link or MontrerPage, selects the
 * matching row with the list's signals blocked.
 */
#include "FAide.h"
#include "Controles.h"
#include "Globales.h"
#include "basZUPresentation.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Aide {

// The stems must match the .html file names under qrc:/aide/, because Adresse builds the URL from
// them and SuivreSource compares them with the stem of the URL on view.
QList<QPair<QString, QString>> Pages()
{
    return {
        {QStringLiteral("sommaire"), QStringLiteral("Sommaire")},
        {QStringLiteral("principale"), QStringLiteral("La fenêtre principale")},
        {QStringLiteral("decoder"), QStringLiteral("Décoder une adresse IP")},
        {QStringLiteral("proposer"), QStringLiteral("Proposer une adresse IP")},
        {QStringLiteral("sousreseaux"), QStringLiteral("Décoder un sous-réseau")},
        {QStringLiteral("supernet"), QStringLiteral("Proposer un SUR-réseau")},
        {QStringLiteral("tableau"), QStringLiteral("Le tableau à compléter")},
        {QStringLiteral("calculatrice"), QStringLiteral("La calculatrice")},
        {QStringLiteral("explication"), QStringLiteral("L'explication pas à pas")},
        {QStringLiteral("devoir"), QStringLiteral("Le devoir")},
        {QStringLiteral("rapport"), QStringLiteral("Le rapport")},
    };
}

QString PagePour(const QWidget* fenetre)
{
    // A null window gives an empty class name, which matches no entry and so falls through to
    // "sommaire".
    const QString classe = fenetre ? QString::fromLatin1(fenetre->metaObject()->className()) : QString();
    // FClasses serves two exercises, so its page follows gExercice: 2 gives "proposer", any other
    // value gives "decoder".
    if (classe == QLatin1String("FClasses"))
        return gExercice == 2 ? QStringLiteral("proposer") : QStringLiteral("decoder");
    // Built once, on the first call, and shared by all later calls.
    static const QHash<QString, QString> pages{
        {QStringLiteral("FPrincipal"), QStringLiteral("principale")},
        {QStringLiteral("FSousReseau"), QStringLiteral("sousreseaux")},
        {QStringLiteral("FSurReseau"), QStringLiteral("supernet")},
        {QStringLiteral("FTableau"), QStringLiteral("tableau")},
        {QStringLiteral("FCalculatrice"), QStringLiteral("calculatrice")},
        {QStringLiteral("FExplication"), QStringLiteral("explication")},
        {QStringLiteral("FRapport"), QStringLiteral("rapport")},
    };
    // Any class not in the table, the help window itself included, gets the contents page.
    return pages.value(classe, QStringLiteral("sommaire"));
}

QUrl Adresse(const QString& page)
{
    // For example "decoder" gives qrc:/aide/decoder.html; the stem is not checked against Pages
    // here.
    return QUrl(QStringLiteral("qrc:/aide/%1.html").arg(page));
}

void Ouvrir(const QString& page)
{
    FAide* aide = Fenetres::Charger<FAide>();
    // A failed load leaves without showing anything.
    if (!aide)
        return;
    aide->MontrerPage(page);
    // Above a modal window the help must be modal too, or it could not be read.
    const QWidget* modale = QApplication::activeModalWidget();
    // ApplicationModal only when some other window is modal; when the active modal widget is the
    // help window itself, NonModal is chosen.
    const Qt::WindowModality voulue = modale && modale != aide ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a new modality only when a window is shown again, so the window is hidden first
    // and Afficher then shows it with the new setting.
    if (aide->windowModality() != voulue) {
        aide->hide();
        aide->setWindowModality(voulue);
    }
    aide->Afficher();
    // Brings the help to the front even when it was already open behind another window.
    aide->activateWindow();
}

} // namespace Aide

FAide::FAide()
{
    setObjectName(QStringLiteral("FAide"));
    setWindowTitle(QStringLiteral("Aide de ") + gNomProgram);

    LPages = new QListWidget(this);
    LPages->setObjectName(QStringLiteral("LPages"));
    LPages->setAccessibleName(QStringLiteral("Sommaire de l'aide"));
    // Each item keeps its stem in Qt::UserRole; the title is for display only.
    for (const auto& [page, titre] : Aide::Pages()) {
        auto* element = new QListWidgetItem(titre, LPages);
        element->setData(Qt::UserRole, page);
    }
    TAide = new QTextBrowser(this);
    TAide->setObjectName(QStringLiteral("TAide"));
    TAide->setAccessibleName(QStringLiteral("Page d'aide"));
    BFermer = Controles::Bouton(this, "BFermer", QStringLiteral("&Fermer"), QStringLiteral("Fermer l'aide"));
    connect(BFermer, &QPushButton::clicked, this, [this] { Decharger(); });
    DefinirBoutonParDefaut(BFermer);

    // element is null when the list loses its current item; comparing with the page on view keeps
    // a row change from loading the same page again.
    connect(LPages, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* element) {
        if (element && PageAffichee() != element->data(Qt::UserRole).toString())
            TAide->setSource(Aide::Adresse(element->data(Qt::UserRole).toString()));
    });
    // Every source change, whatever its cause, ends here, so list and title stay in step with
    // links followed inside the pages.
    connect(TAide, &QTextBrowser::sourceChanged, this, &FAide::SuivreSource);

    auto* pages = new QHBoxLayout;
    pages->addWidget(LPages);
    pages->addWidget(TAide, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(pages, 1);
    colonne->addLayout(boutons);
    setTabOrder(LPages, TAide);
    setTabOrder(TAide, BFermer);

    const QFontMetrics mesure(font());
    // The list is capped at the width of that title plus 40 pixels.
    LPages->setMaximumWidth(mesure.horizontalAdvance(QStringLiteral("L'explication pas à pas")) + 40);
    // The window opens a hundred 'x' characters wide and 32 lines tall in its own font.
    resize(mesure.horizontalAdvance(QString(100, u'x')), 32 * mesure.lineSpacing());
}

void FAide::Form_Load()
{
    CentrerFenetre(this);
}

void FAide::MontrerPage(const QString& page)
{
    TAide->setSource(Aide::Adresse(page));
}

QString FAide::PageAffichee() const
{
    // completeBaseName drops only the last suffix: qrc:/aide/decoder.html gives "decoder"; an
    // empty source gives an empty string.
    return QFileInfo(TAide->source().path()).completeBaseName();
}

void FAide::SuivreSource(const QUrl& source)
{
    const QString page = QFileInfo(source.path()).completeBaseName();
    // documentTitle is the title of the page just loaded, so the window title names the page.
    setWindowTitle(QStringLiteral("Aide de ") + gNomProgram + QStringLiteral(" - ") + TAide->documentTitle());
    for (int i = 0; i < LPages->count(); ++i) {
        if (LPages->item(i)->data(Qt::UserRole).toString() == page) {
            // The blocker keeps this row change from reaching the lambda that sets the source; a
            // stem that matches no item leaves the selection as it was.
            const QSignalBlocker bloque(LPages);
            LPages->setCurrentRow(i);
        }
    }
}
