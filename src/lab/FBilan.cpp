/*
 * Shows the teacher's summary of a folder's exam results. Bilan::LireDossier fills a ModeleBilan,
 * a FiltreBilan proxy keeps the rows between two dates and sorts them, and a table view shows the
 * result. Selecting a row writes that exam and its explained exercises into the detail box. Each
 * date change refilters, then redraws the errors-per-candidate chart and the detail. Export writes
 * only the rows shown, in the table's order. OuvrirDossier must run after construction, because it
 * fills the model and sets both dates before the first filtering.
 */
#include "FBilan.h"
#include "Controles.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "Fichiers.h"
#include "Globales.h"
#include "Graphique.h"
#include "Modules.h"
#include "ModeleBilan.h"
#include "basZUPresentation.h"

#include <QCollator>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

using Controles::Bouton;

// Rows between two dates; a record that could not be read has no date and always shows,
// for the teacher to see it.
class FiltreBilan : public QSortFilterProxyModel
{
public:
    // The collator uses a fixed French locale, ignores case and compares digits as numbers, so
    // "Élève 2" sorts before "Élève 10" on any system.
    FiltreBilan(QObject* parent)
        : QSortFilterProxyModel(parent)
        , m_collateur(QLocale(QLocale::French, QLocale::France))
    {
        m_collateur.setCaseSensitivity(Qt::CaseInsensitive);
        m_collateur.setNumericMode(true);
    }

    // invalidateRowsFilter re-runs filterAcceptsRow on every source row with the new bounds; an
    // invalid date leaves that side open.
    void DefinirDates(const QDate& du, const QDate& au)
    {
        m_du = du;
        m_au = au;
        invalidateRowsFilter();
    }

protected:
    // The date comes from the Date column's UserRole. An invalid date, as on an unreadable record,
    // always passes. Otherwise it must fall within the bounds, both inclusive: with 01/03 to
    // 31/03, 15/03 passes and 02/04 does not.
    bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override
    {
        const QDate date = sourceModel()->index(ligne, ModeleBilan::Date, parent).data(Qt::UserRole).toDate();
        return !date.isValid() || ((!m_du.isValid() || date >= m_du) && (!m_au.isValid() || date <= m_au));
    }

    // Names as a reader sorts them, whatever the system's locale: "bob" before "Carl".
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override
    {
        // Columns other than Candidat use the base comparison on the sort role, UserRole, which is
        // set on the proxy in the constructor.
        if (gauche.column() != ModeleBilan::Candidat)
            return QSortFilterProxyModel::lessThan(gauche, droite);
        return m_collateur.compare(gauche.data(Qt::UserRole).toString(), droite.data(Qt::UserRole).toString()) < 0;
    }

private:
    QCollator m_collateur;
    QDate m_du;
    QDate m_au;
};

FBilan::FBilan()
{
    setObjectName(QStringLiteral("FBilan"));
    setWindowTitle(QStringLiteral("Bilan des devoirs"));
    m_modele = new ModeleBilan(this);
    m_filtre = new FiltreBilan(this);
    m_filtre->setSourceModel(m_modele);
    // Sorting reads the same UserRole data that the filter and the collator compare.
    m_filtre->setSortRole(Qt::UserRole);

    LDossier = new QLabel(this);
    LDossier->setObjectName(QStringLiteral("LDossier"));
    LDossier->setAccessibleName(QStringLiteral("Dossier des résultats"));
    Dialogues::MontrerTelQuel(LDossier);
    // The layout below uses DDu, DAu, TDevoirs, TDetail and GErreurs, and setBuddy needs the date
    // fields, so these builders must run first.
    ConstruireFiltre();
    ConstruireTable();
    ConstruireGraphique();

    BExporter = Bouton(this, "BExporter", QStringLiteral("E&xporter en CSV…"),
                       QStringLiteral("Exporter les lignes affichées dans un fichier CSV"));
    BFermer = Bouton(this, "BFermer", QStringLiteral("&Fermer"), QStringLiteral("Fermer le bilan"));
    connect(BExporter, &QPushButton::clicked, this, &FBilan::BExporter_Click);
    connect(BFermer, &QPushButton::clicked, this, &FBilan::BFermer_Click);
    DefinirBoutonParDefaut(BFermer);

    auto* dates = new QHBoxLayout;
    auto* lDu = new QLabel(QStringLiteral("&Du :"), this);
    lDu->setBuddy(DDu);
    auto* lAu = new QLabel(QStringLiteral("&au :"), this);
    lAu->setBuddy(DAu);
    dates->addWidget(lDu);
    dates->addWidget(DDu);
    dates->addWidget(lAu);
    dates->addWidget(DAu);
    dates->addStretch();

    auto* bas = new QHBoxLayout;
    bas->addWidget(TDetail, 1);
    bas->addWidget(GErreurs, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BExporter);
    boutons->addWidget(BFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LDossier);
    colonne->addLayout(dates);
    colonne->addWidget(TDevoirs, 3);
    colonne->addLayout(bas, 2);
    colonne->addLayout(boutons);

    setTabOrder(DDu, DAu);
    setTabOrder(DAu, TDevoirs);
    setTabOrder(TDevoirs, TDetail);
    setTabOrder(TDetail, BExporter);
    setTabOrder(BExporter, BFermer);
    // The first size is measured in characters, 128 average widths by 40 lines, so it grows with
    // the font.
    const QFontMetrics mesure(font());
    resize(mesure.averageCharWidth() * 128, mesure.lineSpacing() * 40);
}

void FBilan::ConstruireFiltre()
{
    // Each date field calls Filtrer on every change, so moving either bound refilters at once.
    auto date = [this](const char* nom, const QString& accessible) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nom));
        d->setAccessibleName(accessible);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        connect(d, &QDateEdit::dateChanged, this, &FBilan::Filtrer);
        return d;
    };
    DDu = date("DDu", QStringLiteral("Devoirs à partir du"));
    DAu = date("DAu", QStringLiteral("Devoirs jusqu'au"));
}

void FBilan::ConstruireTable()
{
    TDevoirs = new QTableView(this);
    TDevoirs->setObjectName(QStringLiteral("TDevoirs"));
    TDevoirs->setAccessibleName(QStringLiteral("Devoirs trouvés, un par ligne"));
    TDevoirs->setModel(m_filtre);
    TDevoirs->setSortingEnabled(true);
    // The table opens sorted by candidate, through the proxy's collator.
    TDevoirs->sortByColumn(ModeleBilan::Candidat, Qt::AscendingOrder);
    TDevoirs->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDevoirs->setSelectionMode(QAbstractItemView::SingleSelection);
    TDevoirs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDevoirs->setTabKeyNavigation(false);
    TDevoirs->verticalHeader()->hide();
    TDevoirs->horizontalHeader()->setStretchLastSection(true);
    // Why a record could not be read is shown beside the figures it lacks, before the file
    // and line it was found at (the printed table and the CSV keep it last).
    TDevoirs->horizontalHeader()->moveSection(ModeleBilan::Remarque, ModeleBilan::Fichier);
    // The selection model exists only after setModel above. A change of current row rebuilds the
    // detail box.
    connect(TDevoirs->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FBilan::AfficherDetail);

    TDetail = new QPlainTextEdit(this);
    TDetail->setObjectName(QStringLiteral("TDetail"));
    TDetail->setAccessibleName(QStringLiteral("Détail du devoir choisi"));
    TDetail->setReadOnly(true);
    TDetail->setTabChangesFocus(true);
}

void FBilan::ConstruireGraphique()
{
    const QString titre = QStringLiteral("Erreurs par candidat");
    // When the interface cannot be obtained, m_barres is null and a plain label takes the chart's
    // place, so GErreurs is never null after this method.
    m_barres = Modules::Interface<Graphique::Barres>(QStringLiteral("adrelo_graphique"));
    if (m_barres) {
        GErreurs = m_barres->Creer(this, titre);
        Controles::DonnerRole(GErreurs, QAccessible::Chart);
    } else {
        auto* absent = new QLabel(QStringLiteral("Le graphique n'est pas disponible (module adrelo_graphique absent)."),
                                  this);
        absent->setWordWrap(true);
        absent->setObjectName(QStringLiteral("GErreurs"));
        GErreurs = absent;
    }
    GErreurs->setAccessibleName(titre);
    GErreurs->setMinimumSize(240, 160);
}

void FBilan::Form_Load()
{
    CentrerFenetre(this);
}

void FBilan::changeEvent(QEvent* evenement)
{
    // The base class handles the event first. A palette change redraws the chart, but only once
    // GErreurs has been built.
    Fenetre::changeEvent(evenement);
    if (evenement->type() == QEvent::PaletteChange && GErreurs)
        TracerGraphique();
}

// When the folder cannot be read, the window is unloaded rather than shown, and the reason goes to
// `erreur`.
bool FBilan::Ouvrir(const QString& dossier, QString* erreur)
{
    FBilan* f = Fenetres::Charger<FBilan>();
    if (!f->OuvrirDossier(dossier, erreur)) {
        f->Decharger();
        return false;
    }
    f->Afficher();
    return true;
}

// The model is filled even when listing fails, and `erreur` is written in both cases; on success
// it holds whatever LireDossier left in `raison`.
bool FBilan::OuvrirDossier(const QString& dossier, QString* erreur)
{
    QList<Bilan::Devoir> devoirs;
    QString raison;
    const bool lu = Bilan::LireDossier(dossier, devoirs, &raison);
    if (erreur)
        *erreur = raison;
    m_dossier = dossier;
    m_modele->DefinirDevoirs(std::move(devoirs));
    int illisibles = 0;
    for (const Bilan::Devoir& d : m_modele->Devoirs())
        illisibles += !d.lisible;
    // Unreadable records are counted apart. With 5 rows of which 1 is unreadable, the label reads
    // "4 devoir(s) dans …" followed by " ; 1 enregistrement(s) illisible(s)". When listing fails,
    // the label shows the reason instead.
    QString texte = lu ? QStringLiteral("%1 devoir(s) dans %2").arg(m_modele->rowCount() - illisibles)
                             .arg(QDir::toNativeSeparators(dossier))
                       : raison;
    if (illisibles > 0)
        texte += QStringLiteral(" ; %1 enregistrement(s) illisible(s)").arg(illisibles);
    LDossier->setText(texte);
    Controles::DireValeur(LDossier);
    // The dates are set to the full range before the first Filtrer, so no row starts hidden.
    DatesDesDevoirs();
    Filtrer();
    TDevoirs->resizeColumnsToContents();
    // Selecting the first shown row sends currentRowChanged, which fills the detail box.
    if (m_filtre->rowCount() > 0)
        TDevoirs->selectRow(0);
    return lu;
}

// The filter opens on every exam: from the first date found to the last.
void FBilan::DatesDesDevoirs()
{
    QDate premiere, derniere;
    for (const Bilan::Devoir& d : m_modele->Devoirs()) {
        if (!d.date.isValid())
            continue;
        if (!premiere.isValid() || d.date < premiere)
            premiere = d.date;
        if (!derniere.isValid() || d.date > derniere)
            derniere = d.date;
    }
    // With no dated row, both bounds become today's date.
    if (!premiere.isValid())
        premiere = derniere = QDate::currentDate();
    // The blockers stop dateChanged from filtering twice while the range is half set; the caller
    // runs Filtrer afterwards.
    const QSignalBlocker b1(DDu), b2(DAu);
    DDu->setDate(premiere);
    DAu->setDate(derniere);
}

void FBilan::Filtrer()
{
    // The proxy is refiltered first, so the chart and the detail read the new set of rows.
    m_filtre->DefinirDates(DDu->date(), DAu->date());
    TracerGraphique();
    AfficherDetail();
}

// Rows follow the table's current filter and sort. Each proxy row is mapped back to its source row
// to fetch the model's Devoir.
QList<Bilan::Devoir> FBilan::DevoirsAffiches() const
{
    QList<Bilan::Devoir> devoirs;
    for (int i = 0; i < m_filtre->rowCount(); ++i)
        devoirs.append(m_modele->DevoirDe(m_filtre->mapToSource(m_filtre->index(i, 0)).row()));
    return devoirs;
}

// Sums the errors of the shown, readable rows for each candidate. The hash gives each candidate's
// index in the list at its first appearance. Example: Bob 3, Anne 2, Bob 4 become (Anne, 2), (Bob,
// 7) once sorted by Trier.
QList<QPair<QString, int>> FBilan::ErreursParCandidat() const
{
    QList<QPair<QString, int>> erreurs;
    QHash<QString, qsizetype> rangs;
    // Candidates in the order the rows are sorted by name, whatever the table's order.
    QList<Bilan::Devoir> devoirs = DevoirsAffiches();
    Bilan::Trier(devoirs);
    for (const Bilan::Devoir& d : devoirs) {
        if (!d.lisible)
            continue;
        auto it = rangs.find(d.candidat);
        if (it == rangs.end()) {
            it = rangs.insert(d.candidat, erreurs.size());
            erreurs.append({d.candidat, 0});
        }
        erreurs[*it].second += d.erreurs;
    }
    return erreurs;
}

void FBilan::AfficherDetail()
{
    const QModelIndex courant = TDevoirs->selectionModel()->currentIndex();
    // When no row is current, for example after the filter hid it, the detail box is emptied.
    if (!courant.isValid()) {
        TDetail->clear();
        return;
    }
    const Bilan::Devoir& d = m_modele->DevoirDe(m_filtre->mapToSource(courant).row());
    const QString fichier = QDir::toNativeSeparators(d.fichier);
    QStringList lignes;
    if (!d.lisible) {
        lignes << QStringLiteral("Enregistrement illisible dans le fichier %1").arg(fichier)
               << (d.ligneIllisible > 0 ? QStringLiteral("La lecture s'arrête à la ligne %1.").arg(d.ligneIllisible)
                                        : QStringLiteral("Le fichier ne peut pas être ouvert."));
    } else {
        lignes << QStringLiteral("%1 — %2 du %3").arg(d.candidat, Bilan::NomGenre(d.genre),
                                                    d.date.toString(QStringLiteral("dd/MM/yyyy")))
               << QStringLiteral("%1 exercice(s), %2 erreur(s)").arg(d.exercices).arg(d.erreurs)
                      + (d.majoration ? QStringLiteral(" ; devoir quitté avant la fin : majoration de 1000 erreurs.")
                                      : QStringLiteral(" ; devoir terminé."))
               << QStringLiteral("Fichier %1, ligne %2").arg(fichier).arg(d.ligne) << QString();
        for (const Bilan::Exercice& e : Bilan::Exercices(d))
            lignes << Bilan::Expliquer(e, d.genre);
    }
    TDetail->setPlainText(lignes.join(QLatin1Char('\n')));
}

void FBilan::TracerGraphique()
{
    const QList<QPair<QString, int>> erreurs = ErreursParCandidat();
    // Without the chart module, only the accessible description below is updated, so screen
    // readers still get the figures.
    if (m_barres)
        m_barres->Tracer(GErreurs, erreurs);
    QStringList description;
    for (const auto& [candidat, n] : erreurs)
        description << QStringLiteral("%1 : %2").arg(candidat).arg(n);
    const QString texte = description.isEmpty() ? QStringLiteral("Aucune erreur à montrer")
                                                : description.join(QStringLiteral(" ; "));
    GErreurs->setAccessibleDescription(texte);
}

void FBilan::BExporter_Click()
{
    // The dialog suggests bilan.csv in the home folder. An empty path means the user cancelled.
    const QString chemin = Dialogues::ChoisirFichierAEnregistrer(
        QStringLiteral("Exporter le bilan en CSV"), Dossiers::Joindre(QDir::homePath(), QStringLiteral("bilan.csv")),
        QStringLiteral("Fichiers CSV (*.csv)"));
    if (chemin.isEmpty())
        return;
    QString erreur;
    // Only the displayed rows are exported. When the file cannot be replaced, a message box gives
    // the path and the reason.
    if (!Fichiers::RemplacerFichier(chemin, Bilan::CsvUtf8(DevoirsAffiches()), &erreur)) {
        Dialogues::MsgBox(QStringLiteral("Le bilan n'a pas pu être enregistré dans le fichier :") + CRLF
                              + QDir::toNativeSeparators(chemin),
                          Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation, QStringLiteral("Bilan des devoirs"),
                          erreur);
    }
}

void FBilan::BFermer_Click()
{
    // Closing unloads the window, the same path Ouvrir takes when reading fails.
    Decharger();
}
