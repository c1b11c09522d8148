#include "FAuRevoir.h"
#include "FinDeSession.h"
#include "Globales.h"
#include "Images.h"
#include "Programme.h"
#include "basZUPresentation.h"

#include <QLabel>
#include <QPushButton>

FAuRevoir::FAuRevoir()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE8));
    setPalette(fond);
    DefinirEchellePixels(true);
    DimensionnerClient(360, 200);

    auto* shape1 = new QLabel(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameShape(QFrame::Box);
    shape1->setLineWidth(2);
    shape1->setGeometry(6, 6, 348, 188);
    auto* pReponse = new QLabel(this);
    pReponse->setObjectName(QStringLiteral("PReponse"));
    pReponse->setPixmap(Images::Image(QStringLiteral("coeur"), QSize(56, 56)));
    pReponse->setGeometry(24, 24, 56, 56);
    auto* picture4 = new QLabel(this);
    picture4->setObjectName(QStringLiteral("Picture4"));
    picture4->setPixmap(Images::Image(QStringLiteral("pique"), QSize(56, 56)));
    picture4->setGeometry(280, 24, 56, 56);

    LReponse = new QLabel(QStringLiteral("Au revoir"), this);
    LReponse->setObjectName(QStringLiteral("LReponse"));
    QFont grand = LReponse->font();
    grand.setPointSize(22);
    grand.setBold(true);
    LReponse->setFont(grand);
    LReponse->setAlignment(Qt::AlignCenter);
    LReponse->setGeometry(80, 30, 200, 44);
    LAuteur = new QLabel(this);
    LAuteur->setObjectName(QStringLiteral("LAuteur"));
    LAuteur->setAlignment(Qt::AlignCenter);
    LAuteur->setGeometry(40, 110, 280, 22);
    LVersion = new QLabel(this);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    LVersion->setAlignment(Qt::AlignCenter);
    LVersion->setGeometry(40, 140, 280, 22);

    BOk = new QPushButton(QStringLiteral("&Ok"), this);
    BOk->setObjectName(QStringLiteral("BOk"));
    BOk->hide();
    connect(BOk, &QPushButton::clicked, this, &FAuRevoir::BOk_Click);
    // Never visible, so Enter has nothing to press; Escape ends the program as the close
    // box does.
    DefinirBoutonParDefaut(BOk);

    Timer1 = new Minuterie(this);
    Timer1->DefinirActive(false);
    connect(Timer1, &Minuterie::Tic, this, &FAuRevoir::Timer1_Timer);
}

void FAuRevoir::Form_Load()
{
    PreparerFenetrePixels(this);
    Timer1->DefinirIntervalle(3000);
    Timer1->DefinirActive(true);
    LAuteur->setText(gAuteur);
    LVersion->setText(gVersion);
}

void FAuRevoir::Form_QueryUnload(bool&)
{
    // When the session ends, the program's end is already under way.
    if (!FinDeSession::EnCours())
        BOk_Click();
}

void FAuRevoir::Timer1_Timer()
{
    BOk_Click();
}

void FAuRevoir::BOk_Click()
{
    Timer1->DefinirActive(false);
    PointeurNormal(this);
    Programme::Terminer();
}
