/*
 * Builds the splash window and hands over to the main window. Form_Activate loads the main window
 * while the splash is on screen. The Ok button, the 3-second timer and a close by the window
 * manager all end in OuvrirPrincipale, which shows the main window and starts the automatic update
 * check. m_parti makes the hand-over happen once, whichever path comes first, and nothing is
 * opened while the session is ending.
 */
#include "FLanceur.h"
#include "Controles.h"
#include "FPrincipal.h"
#include "FinDeSession.h"
#include "Globales.h"
#include "Images.h"
#include "Programme.h"
#include "basZUPresentation.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FLanceur::FLanceur()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    // A cream paper where the palette's text reads on it (a light scheme); a dark scheme
    // keeps its own window colour.
    const QColor creme(0xF4, 0xF1, 0xE8);
    if (Controles::Contraste(palette().color(QPalette::WindowText), creme) >= Controles::ContrasteMinimum)
        Controles::Colorer(this, QPalette::Window, creme);

    // Each picture label shows the named image as a square of the given side.
    auto image = [this](const char* nom, const char* fichier, int cote) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nom));
        l->setPixmap(Images::Image(QLatin1String(fichier), QSize(cote, cote)));
        return l;
    };
    QLabel* picture1 = image("Picture1", "logo", 120);
    QLabel* picture2 = image("Picture2", "reseau", 120);
    QLabel* picture3 = image("Picture3", "coeur", 48);
    QLabel* picture4 = image("Picture4", "pique", 48);

    auto label = [this](const char* nom) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nom));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    LProgramNom = label("LProgramNom");
    LProgramNom->setFont(PoliceCourier(26, QFont::Bold));
    LVersion = label("LVersion");
    LAuteur = label("LAuteur");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Label3->setText(QStringLiteral("Optimisé pour un affichage en 1024 x 768"));
    Bok = new QPushButton(QStringLiteral("&Ok"), this);
    Bok->setObjectName(QStringLiteral("Bok"));

    auto* identite = new QVBoxLayout;
    identite->addWidget(LProgramNom);
    identite->addWidget(LVersion);
    identite->addWidget(LAuteur);
    identite->addStretch();
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(20, 20, 20, 20);
    grille->setVerticalSpacing(8);
    grille->addWidget(picture1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grille->addLayout(identite, 0, 1);
    grille->addWidget(picture2, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grille->addWidget(Label2, 1, 0, 1, 3);
    grille->addWidget(Label3, 2, 0, 1, 3);
    // Row 3 holds nothing: an 8-pixel gap above the bottom row.
    grille->setRowMinimumHeight(3, 8);
    grille->addWidget(picture3, 4, 0, Qt::AlignLeft | Qt::AlignBottom);
    grille->addWidget(Bok, 4, 1, Qt::AlignCenter);
    grille->addWidget(picture4, 4, 2, Qt::AlignRight | Qt::AlignBottom);
    // Only the middle column stretches, so the pictures stay in the corners.
    grille->setColumnStretch(1, 1);
    DefinirBoutonParDefaut(Bok);
    Bok->setAccessibleDescription(QStringLiteral("Ouvrir le programme"));
    connect(Bok, &QPushButton::clicked, this, &FLanceur::BOk_Click);

    Timer1 = new Minuterie(this);
    Timer1->DefinirActive(false);
    connect(Timer1, &Minuterie::Tic, this, &FLanceur::Timer1_Timer);
}

void FLanceur::Form_Load()
{
    PreparerFenetre(this);
    // 3000 ms before the splash gives way by itself.
    Timer1->DefinirIntervalle(3000);
    Timer1->DefinirActive(true);
    Label2->setText(QStringLiteral("Copyright"));
    LAuteur->setText(gAuteur);
    LVersion->setText(gVersion);
    PointeurNormal(this);
}

void FLanceur::Form_Activate()
{
    LAuteur->setText(gAuteur);
    LProgramNom->setText(gNomProgram);
    // repaint draws the new texts at once, before the main window is built below.
    repaint();
    // The main window is built while the splash is on screen, so that it is ready.
    Fenetres::Charger<FPrincipal>();
}

void FLanceur::Timer1_Timer()
{
    Timer1->DefinirIntervalle(0);
    Timer1->DefinirActive(false);
    BOk_Click();
}

void FLanceur::BOk_Click()
{
    // A second click, a tick after a click, or a close already handled returns here.
    if (m_parti)
        return;
    m_parti = true;
    Timer1->DefinirActive(false);
    // If unloading reaches Form_QueryUnload, m_parti is already set there, so no second opening is
    // queued.
    Decharger();
    OuvrirPrincipale();
}

void FLanceur::Form_QueryUnload(bool&)
{
    // Returns when the hand-over already started through BOk_Click, or when the session is ending.
    if (m_parti || FinDeSession::EnCours())
        return;
    m_parti = true;
    Timer1->DefinirActive(false);
    // Once the splash is closed, not from inside its closing.
    QTimer::singleShot(0, QCoreApplication::instance(), &FLanceur::OuvrirPrincipale);
}

void FLanceur::OuvrirPrincipale()
{
    // Being static, it still runs from the queued call after the splash is gone; the session check
    // is repeated because the session may have begun to end since the close.
    if (FinDeSession::EnCours())
        return;
    // If the main window cannot be loaded, nothing is shown, yet the update check still starts.
    if (FPrincipal* principale = Fenetres::Charger<FPrincipal>())
        principale->Afficher();
    Programme::VerifierMiseAJour(QStringLiteral("auto"));
}
