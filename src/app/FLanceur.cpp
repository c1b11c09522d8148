#include "FLanceur.h"
#include "FPrincipal.h"
#include "FinDeSession.h"
#include "Globales.h"
#include "Images.h"
#include "Programme.h"
#include "basZUPresentation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

FLanceur::FLanceur()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE8));
    setPalette(fond);
    DefinirEchellePixels(true);
    DimensionnerClient(520, 320);

    auto image = [this](const char* nom, const char* fichier, QRect zone) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nom));
        l->setPixmap(Images::Image(QLatin1String(fichier), zone.size()));
        l->setGeometry(zone);
        return l;
    };
    image("Picture1", "logo", QRect(20, 20, 120, 120));
    image("Picture2", "reseau", QRect(380, 20, 120, 120));
    image("Picture3", "coeur", QRect(20, 250, 48, 48));
    image("Picture4", "pique", QRect(452, 250, 48, 48));

    auto label = [this](const char* nom, QRect zone) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nom));
        l->setGeometry(zone);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    LProgramNom = label("LProgramNom", QRect(150, 30, 220, 50));
    LProgramNom->setFont(PoliceCourier(26, QFont::Bold));
    LVersion = label("LVersion", QRect(140, 95, 240, 22));
    LAuteur = label("LAuteur", QRect(140, 120, 240, 22));
    Label2 = label("Label2", QRect(140, 170, 240, 22));
    Label3 = label("Label3", QRect(60, 200, 400, 22));
    Label3->setText(QStringLiteral("Optimisé pour un affichage en 1024 x 768"));
    Bok = new QPushButton(QStringLiteral("&Ok"), this);
    Bok->setObjectName(QStringLiteral("Bok"));
    Bok->setGeometry(210, 260, 100, 30);
    DefinirBoutonParDefaut(Bok);
    Bok->setAccessibleName(QStringLiteral("Ouvrir le programme"));
    connect(Bok, &QPushButton::clicked, this, &FLanceur::BOk_Click);

    Timer1 = new Minuterie(this);
    Timer1->DefinirActive(false);
    connect(Timer1, &Minuterie::Tic, this, &FLanceur::Timer1_Timer);
}

void FLanceur::Form_Load()
{
    PreparerFenetrePixels(this);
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
    if (m_parti)
        return;
    m_parti = true;
    Timer1->DefinirActive(false);
    Decharger();
    OuvrirPrincipale();
}

void FLanceur::Form_QueryUnload(bool&)
{
    if (m_parti || FinDeSession::EnCours())
        return;
    m_parti = true;
    Timer1->DefinirActive(false);
    // Once the splash is closed, not from inside its closing.
    QTimer::singleShot(0, QCoreApplication::instance(), &FLanceur::OuvrirPrincipale);
}

void FLanceur::OuvrirPrincipale()
{
    if (FinDeSession::EnCours())
        return;
    if (FPrincipal* principale = Fenetres::Charger<FPrincipal>())
        principale->Afficher();
    Programme::VerifierMiseAJour(QStringLiteral("auto"));
}
