/*
 * Builds and fills the "Ma progression" window from the session's training statistics. The
 * constructor lays out an empty-state label, a detail panel and a close button. ConstruireDetail
 * fills the panel with a kind selector, a count, the rate chart from the adrelo_graphique plugin
 * (or a label when the plugin cannot be loaded) and the list of fields. Each activation rereads
 * the statistics into m_stats through Actualiser, which rebuilds the selector and then calls
 * MontrerGenre. MontrerGenre also runs on every change of selection and updates the count, the
 * chart through TracerTaux and the field list.
 */
#include "FProgression.h"

#include "Controles.h"
#include "GraphiqueProgression.h"
#include "Modules.h"
#include "Progression.h"
#include "SuiviProgression.h"
#include "basZUPresentation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString TexteNombre(int n)
{
    // One exercise takes the singular; every other count, zero included, takes the plural.
    return n == 1 ? QStringLiteral("1 exercice corrigé") : QStringLiteral("%1 exercices corrigés").arg(n);
}

} // namespace

FProgression::FProgression()
{
    setWindowTitle(QStringLiteral("Ma progression"));
    auto* pile = new QVBoxLayout(this);
    LVide = new QLabel(TexteVide + QStringLiteral("\n\nChaque exercice corrigé en entraînement s'ajoute ici ; "
                                                  "les devoirs n'y figurent pas."),
                       this);
    LVide->setObjectName(QStringLiteral("LVide"));
    LVide->setWordWrap(true);
    pile->addWidget(LVide);
    ConstruireDetail();
    pile->addWidget(FDetail, 1);
    BFermer = Controles::Bouton(this, "BFermer", QStringLiteral("&Fermer"), QStringLiteral("Fermer la progression"));
    pile->addWidget(BFermer, 0, Qt::AlignRight);
    DefinirBoutonParDefaut(BFermer);
    // Closing unloads the window through Fenetre rather than only hiding it.
    connect(BFermer, &QPushButton::clicked, this, &Fenetre::Decharger);
}

void FProgression::ConstruireDetail()
{
    FDetail = new QWidget(this);
    FDetail->setObjectName(QStringLiteral("FDetail"));
    Controles::DonnerRole(FDetail, QAccessible::Grouping, QStringLiteral("Progression par exercice"));
    auto* pile = new QVBoxLayout(FDetail);
    pile->setContentsMargins(0, 0, 0, 0);
    auto* choix = new QFormLayout;
    CboGenre = new QComboBox(FDetail);
    CboGenre->setObjectName(QStringLiteral("CboGenre"));
    auto* libelle = new QLabel(QStringLiteral("&Exercice :"), FDetail);
    libelle->setBuddy(CboGenre);
    CboGenre->setAccessibleName(QStringLiteral("Exercice"));
    choix->addRow(libelle, CboGenre);
    pile->addLayout(choix);

    LNombre = new QLabel(FDetail);
    LNombre->setObjectName(QStringLiteral("LNombre"));
    LNombre->setAccessibleName(QStringLiteral("Nombre d'exercices corrigés"));
    pile->addWidget(LNombre);

    // m_graphique stays null when the module cannot be loaded, and TracerTaux checks it before
    // drawing.
    m_graphique = Modules::Interface<GraphiqueProgression>(QStringLiteral("adrelo_graphique"));
    if (m_graphique) {
        GraphiqueTaux = m_graphique->CreerVue(FDetail);
        Controles::DonnerRole(GraphiqueTaux, QAccessible::Chart);
        GraphiqueTaux->setMinimumSize(480, 280);
    } else {
        auto* absent = new QLabel(QStringLiteral("Le graphique n'est pas disponible (module adrelo_graphique introuvable)."),
                                  FDetail);
        absent->setWordWrap(true);
        GraphiqueTaux = absent;
    }
    // The same name and accessible name are set in both branches, so the widget is found the same
    // way whether or not the plugin loaded.
    GraphiqueTaux->setObjectName(QStringLiteral("GraphiqueTaux"));
    GraphiqueTaux->setAccessibleName(QStringLiteral("Taux d'erreurs par jour"));
    pile->addWidget(GraphiqueTaux, 1);

    LChamps = new QLabel(FDetail);
    LChamps->setObjectName(QStringLiteral("LChamps"));
    LChamps->setTextFormat(Qt::PlainText);
    LChamps->setWordWrap(true);
    pile->addWidget(LChamps);

    connect(CboGenre, &QComboBox::currentIndexChanged, this, &FProgression::MontrerGenre);
}

void FProgression::Form_Activate()
{
    Actualiser();
    adjustSize();
    CentrerFenetre(this);
}

void FProgression::Actualiser()
{
    // emplace replaces any statistics read at an earlier activation.
    m_stats.emplace(SuiviProgression::DeLaSession().Lire());
    LVide->setVisible(m_stats->EstVide());
    FDetail->setVisible(!m_stats->EstVide());
    if (m_stats->EstVide())
        return;
    // Signals stay blocked while the list is cleared and refilled, so MontrerGenre does not run
    // for each item; it is called once, explicitly, at the end.
    const QSignalBlocker silence(CboGenre);
    // The earlier choice is kept by position. On the first fill the index is -1, so the first kind
    // with exercises is chosen: counts 0, 3, 5 select index 1. When no kind has any, nothing is
    // selected.
    const int avant = CboGenre->currentIndex();
    CboGenre->clear();
    int premier = -1;
    for (GenreExercice genre : GenresExercice()) {
        const int n = m_stats->Nombre(genre);
        CboGenre->addItem(QStringLiteral("%1 (%2)").arg(NomGenre(genre)).arg(n), int(genre));
        if (n > 0 && premier < 0)
            premier = CboGenre->count() - 1;
    }
    CboGenre->setCurrentIndex(avant >= 0 ? avant : premier);
    MontrerGenre();
}

void FProgression::MontrerGenre()
{
    // Nothing is shown before the first Actualiser, or while the selector has no current item.
    if (!m_stats || CboGenre->currentIndex() < 0)
        return;
    const auto genre = static_cast<GenreExercice>(CboGenre->currentData().toInt());
    const int n = m_stats->Nombre(genre);
    LNombre->setText(n == 0 ? TexteGenreVide : TexteNombre(n));
    Controles::DireValeur(LNombre);
    // The chart is hidden for a kind with no corrected exercise, but its description is still
    // rewritten by TracerTaux.
    GraphiqueTaux->setVisible(n > 0);
    TracerTaux(genre);
    QStringList lignes;
    for (const StatistiquesProgression::Champ& champ : m_stats->ChampsLesPlusFaux(genre))
        lignes << champ.Texte();
    // The heading is always set, but the label is hidden when no field is listed.
    LChamps->setVisible(!lignes.isEmpty());
    LChamps->setText(QStringLiteral("Les champs les plus souvent faux :\n") + lignes.join(QLatin1Char('\n')));
}

void FProgression::TracerTaux(GenreExercice genre)
{
    const QList<StatistiquesProgression::Jour> jours = m_stats->TauxParJour(genre);
    QStringList valeurs;
    for (const StatistiquesProgression::Jour& jour : jours)
        valeurs << QStringLiteral("%1 : %2 %").arg(jour.date.toString(QStringLiteral("dd/MM/yyyy"))).arg(qRound(jour.taux));
    // The day-by-day values are also written as text: each day as dd/MM/yyyy, then the rate
    // rounded to a whole percent, joined by " ; ". This text is set even when the plugin is
    // missing.
    GraphiqueTaux->setAccessibleDescription(valeurs.join(QStringLiteral(" ; ")));
    if (!m_graphique)
        return;
    // The chart follows the palette: a dark desktop gets dark axes and a light line.
    const bool sombre = palette().color(QPalette::Window).lightness() < 128;
    m_graphique->Tracer(GraphiqueTaux, QStringLiteral("Taux d'erreurs par jour : %1").arg(NomGenre(genre)), jours, sombre);
}
