#include "FInfosWeb.h"
#include "Dialogues.h"
#include "EtiquetteCliquable.h"
#include "Globales.h"
#include "Images.h"
#include "Ini.h"
#include "ParametresSalle.h"
#include "basMiseAJour.h"
#include "basVerificationMAJ.h"
#include "basZUPresentation.h"
#include "basConnexionWeb.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Qualifying clicks on the hidden label, counted for the life of the program.
int gClicsCaches = 0;

QString SectionParametres()
{
    return gNomProgram.toLower();
}

} // namespace

FInfosWeb::FInfosWeb()
{
    setWindowTitle(QStringLiteral("Infos Web"));
    ConstruireParametrage();
    ConstruireTextes();
    Disposer();
    setTabOrder(CheckMAJ, BWeb);
}

void FInfosWeb::ConstruireParametrage()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Images::Image(QStringLiteral("reseau"), QSize(96, 96)));

    Frame1 = new QGroupBox(QStringLiteral("Paramètrage de la mise à jour Automatique"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));

    CheckMAJ = new QCheckBox(QStringLiteral("MAJ Automatique"), Frame1);
    CheckMAJ->setObjectName(QStringLiteral("CheckMAJ"));
    CheckMAJ->setAccessibleDescription(QStringLiteral("Rechercher les mises à jour au démarrage"));
    connect(CheckMAJ, &QCheckBox::toggled, this, &FInfosWeb::CheckMAJ_Click);

    Label2 = new QLabel(QStringLiteral("Pour télécharger AUTOMATIQUEMENT  les futures MAJ, cochez la case"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    // Two lines of a known width: the height the window gives it is the one its text needs.
    Label2->setFixedWidth(290);
    Label2->setMinimumHeight(Label2->heightForWidth(Label2->width()));
    auto* cadre = new QVBoxLayout(Frame1);
    cadre->setContentsMargins(15, 10, 10, 10);
    // As wide as its caption, so that a click beside it does nothing.
    cadre->addWidget(CheckMAJ, 0, Qt::AlignLeft);
    cadre->addWidget(Label2);
}

void FInfosWeb::ConstruireTextes()
{
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));

    BWeb = new QPushButton(QStringLiteral("&Web"), this);
    BWeb->setObjectName(QStringLiteral("BWeb"));
    BWeb->setAccessibleDescription(QStringLiteral("Rechercher une nouvelle version maintenant"));
    connect(BWeb, &QPushButton::clicked, this, &FInfosWeb::BWeb_Click);
    DefinirBoutonParDefaut(BWeb);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    // The download folder comes from the build or the settings, not from us.
    Dialogues::MontrerTelQuel(Label4);
    Label4->hide();

    // Transparent and without caption, over the picture.
    auto* trigger = new EtiquetteCliquable(this);
    trigger->setObjectName(QStringLiteral("Label1"));
    trigger->setAccessibleName(QStringLiteral("Image du réseau"));
    trigger->setAttribute(Qt::WA_TranslucentBackground);
    trigger->raise();
    trigger->clic = [this] { Label1_Click(); };
    Label1 = trigger;
}

void FInfosWeb::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(20, 15, 20, 15);
    grille->setHorizontalSpacing(18);
    grille->setVerticalSpacing(12);
    // The hidden label lies over the picture, in the same cell and of the same size.
    grille->addWidget(Image1, 0, 0, Qt::AlignTop);
    grille->addWidget(Label1, 0, 0, Qt::AlignTop);
    Label1->setFixedSize(Image1->sizeHint());
    grille->addWidget(Frame1, 0, 1);
    grille->addWidget(Label3, 1, 0, 1, 2);
    grille->addWidget(BWeb, 2, 0, 1, 2, Qt::AlignHCenter);
    grille->addWidget(Label4, 3, 0, 1, 2);
    grille->setColumnStretch(1, 1);
}

void FInfosWeb::Form_Load()
{
    PreparerFenetre(this);
    const QString cle = QString::fromUtf16(ParametresSalle::CleMiseAJour);
    gModeMAJ = ParametresSalle::Lire(cle);
    // Set for the whole lab: shown, not changeable here.
    if (!ParametresSalle::LireSysteme(cle).isEmpty()) {
        CheckMAJ->setEnabled(false);
        CheckMAJ->setToolTip(QStringLiteral("Réglé pour toute la salle par l'administrateur"));
    }
    // Ticking the box here runs CheckMAJ_Click, which writes the mode back in lower case.
    if (gModeMAJ.toLower() == QLatin1String("auto"))
        CheckMAJ->setChecked(true);
    Label3->setText(QStringLiteral("Pour télécharger MAINTENANT la dernière version ...") + CRLF
                    + QStringLiteral("cliquez sur le bouton WEB..."));
    Label4->setText(Web::DossierTelechargement().toString());
    PointeurNormal(this);
}

void FInfosWeb::CheckMAJ_Click()
{
    if (!CheckMAJ->isEnabled())
        return;
    EcrireIni(FichierParametres(), SectionParametres(), QStringLiteral("MAJ"),
              CheckMAJ->isChecked() ? QStringLiteral("auto") : QStringLiteral("manuel"));
}

void FInfosWeb::BWeb_Click()
{
    // The window may be gone when the check returns: nothing here touches it afterwards.
    VerifierMiseAJour(QStringLiteral("manuel"));
}

void FInfosWeb::Label1_Click()
{
    if (!HeureEgaleJour())
        return;
    if (gClicsCaches < ClicsAvantJeu) {
        ++gClicsCaches;
        return;
    }
    gClicsCaches = 0;
    Decharger();
    if (Fenetre* jeu = Fenetres::Charger(QStringLiteral("FEgg")))
        jeu->Afficher();
}
