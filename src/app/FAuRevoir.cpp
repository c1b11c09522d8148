/*
 * Builds the frameless goodbye window and ends the program from it. Form_Load fills the author and
 * version and starts a 3-second timer. The tick, the hidden Ok button and a close by the window
 * manager all lead to BOk_Click, which stops the timer, restores the pointer and calls
 * Programme::Terminer. A close while the session is ending does not call it.
 */
#include "FAuRevoir.h"
#include "Controles.h"
#include "FinDeSession.h"
#include "Globales.h"
#include "Images.h"
#include "Programme.h"
#include "basZUPresentation.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FAuRevoir::FAuRevoir()
{
    // No title bar is drawn; the window manager can still close the window, which Form_QueryUnload
    // handles.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    // A cream paper where the palette's text reads on it (a light scheme); a dark scheme
    // keeps its own window colour.
    const QColor creme(0xF4, 0xF1, 0xE8);
    if (Controles::Contraste(palette().color(QPalette::WindowText), creme) >= Controles::ContrasteMinimum)
        Controles::Colorer(this, QPalette::Window, creme);

    // The whole window stands in one framed box.
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameShape(QFrame::Box);
    shape1->setLineWidth(2);
    auto* pReponse = new QLabel(shape1);
    pReponse->setObjectName(QStringLiteral("PReponse"));
    // Both pictures are 56 pixels square and flank the title in row 0.
    pReponse->setPixmap(Images::Image(QStringLiteral("coeur"), QSize(56, 56)));
    auto* picture4 = new QLabel(shape1);
    picture4->setObjectName(QStringLiteral("Picture4"));
    picture4->setPixmap(Images::Image(QStringLiteral("pique"), QSize(56, 56)));

    LReponse = new QLabel(QStringLiteral("Au revoir"), shape1);
    LReponse->setObjectName(QStringLiteral("LReponse"));
    QFont grand = LReponse->font();
    grand.setPointSize(22);
    grand.setBold(true);
    LReponse->setFont(grand);
    LReponse->setAlignment(Qt::AlignCenter);
    LAuteur = new QLabel(shape1);
    LAuteur->setObjectName(QStringLiteral("LAuteur"));
    LAuteur->setAlignment(Qt::AlignCenter);
    LVersion = new QLabel(shape1);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    LVersion->setAlignment(Qt::AlignCenter);

    auto* grille = new QGridLayout(shape1);
    grille->setContentsMargins(18, 18, 18, 18);
    grille->setHorizontalSpacing(12);
    grille->setVerticalSpacing(8);
    grille->addWidget(pReponse, 0, 0);
    grille->addWidget(LReponse, 0, 1);
    grille->addWidget(picture4, 0, 2);
    // Row 1 holds nothing: it is a gap of at least 16 pixels between the title and the two text
    // lines.
    grille->setRowMinimumHeight(1, 16);
    grille->addWidget(LAuteur, 2, 0, 1, 3);
    grille->addWidget(LVersion, 3, 0, 1, 3);
    // Only the middle column stretches, and it is at least 200 pixels wide, so the pictures keep
    // to the edges.
    grille->setColumnStretch(1, 1);
    grille->setColumnMinimumWidth(1, 200);
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(6, 6, 6, 6);
    cadre->addWidget(shape1);

    BOk = new QPushButton(QStringLiteral("&Ok"), this);
    BOk->setObjectName(QStringLiteral("BOk"));
    BOk->hide();
    connect(BOk, &QPushButton::clicked, this, &FAuRevoir::BOk_Click);
    // Never visible, so Enter has nothing to press; Escape ends the program as the close
    // box does.
    DefinirBoutonParDefaut(BOk);

    // Created stopped; Form_Load sets its interval before starting it.
    Timer1 = new Minuterie(this);
    Timer1->DefinirActive(false);
    connect(Timer1, &Minuterie::Tic, this, &FAuRevoir::Timer1_Timer);
}

void FAuRevoir::Form_Load()
{
    PreparerFenetre(this);
    // 3000 ms, the three seconds the window stays on screen.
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
    // The tick ends the program exactly as the Ok button would.
    BOk_Click();
}

void FAuRevoir::BOk_Click()
{
    // The timer stops first, so no later tick calls this again while the program is ending.
    Timer1->DefinirActive(false);
    PointeurNormal(this);
    Programme::Terminer();
}
