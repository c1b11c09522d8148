/*
 * Builds the explanation window: a text browser above a row of print, copy and close buttons, with
 * tab order running browser, print, copy, close. Montrer keeps a copy of the Explication and
 * renders its HTML. Print and copy both work from that kept copy, so they always match the last
 * explanation shown. The window takes its size from the browser's font and is centred when it
 * loads.
 */
#include "FExplication.h"
#include "Controles.h"
#include "Rapport.h"
#include "basZUPresentation.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QTextBrowser>
#include <QVBoxLayout>

using Controles::Bouton;

FExplication::FExplication()
{
    setObjectName(QStringLiteral("FExplication"));
    setWindowTitle(QStringLiteral("Explication"));

    TExplication = new QTextBrowser(this);
    TExplication->setObjectName(QStringLiteral("TExplication"));
    TExplication->setAccessibleName(QStringLiteral("Explication de la correction"));
    // Links in the page are not followed, so the browser keeps the page Montrer set.
    TExplication->setOpenLinks(false);

    BImprimer = Bouton(this, "BImprimer", QStringLiteral("&Imprimer"), QStringLiteral("Imprimer l'explication"));
    BCopier = Bouton(this, "BCopier", QStringLiteral("&Copier"), QStringLiteral("Copier l'explication"));
    BFermer = Bouton(this, "BFermer", QStringLiteral("&Fermer"), QStringLiteral("Fermer l'explication"));
    connect(BImprimer, &QPushButton::clicked, this, &FExplication::BImprimer_Click);
    connect(BCopier, &QPushButton::clicked, this, &FExplication::BCopier_Click);
    connect(BFermer, &QPushButton::clicked, this, &FExplication::BFermer_Click);
    DefinirBoutonParDefaut(BFermer);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BImprimer);
    boutons->addWidget(BCopier);
    boutons->addStretch();
    boutons->addWidget(BFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(TExplication, 1);
    colonne->addLayout(boutons);
    setTabOrder(TExplication, BImprimer);
    setTabOrder(BImprimer, BCopier);
    setTabOrder(BCopier, BFermer);

    // Room for a row of 32 bits with its dots, its caption and its decimal value.
    const QFontMetrics mesure(TExplication->font());
    // Sized to 90 zeros wide and 30 lines high in the browser's own font, so a larger font gives a
    // larger window.
    resize(mesure.horizontalAdvance(QString(90, u'0')), 30 * mesure.lineSpacing());
}

void FExplication::Form_Load()
{
    CentrerFenetre(this);
}

void FExplication::Montrer(const Explication& explication)
{
    m_explication = explication;
    // The title gains the explanation's own title, e.g. "Explication - Le sous-réseau n° 5 du
    // réseau …".
    setWindowTitle(QStringLiteral("Explication - ") + explication.Titre());
    TExplication->setHtml(explication.Html());
    // Focus goes to the text, so the keyboard scrolls it at once.
    TExplication->setFocus();
}

void FExplication::BImprimer_Click()
{
    QString erreur;
    // Prints the kept HTML, not the browser's content; the error text filled in on failure goes
    // with the result to SignalerImpression.
    const Rapport::Impression resultat = Rapport::ImprimerPage(m_explication.Html(), QStringLiteral("Explication"), &erreur);
    Rapport::SignalerImpression(resultat, erreur, QStringLiteral("Impression de l'explication"));
}

void FExplication::BCopier_Click()
{
    // Formatted for a word processor, plain for anything else.
    auto* donnees = new QMimeData;
    // HTML from the kept explanation, plain text from what the browser renders.
    donnees->setHtml(m_explication.Html());
    donnees->setText(TExplication->toPlainText());
    // The clipboard takes ownership of the QMimeData, which is why it is not deleted here.
    QApplication::clipboard()->setMimeData(donnees);
}

void FExplication::BFermer_Click()
{
    Decharger();
}
