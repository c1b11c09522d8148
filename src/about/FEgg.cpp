/*
 * Builds and runs the window of the card game: a lane widget of fixed size where the card is
 * placed by twip positions converted to pixels, and a column of texts and an Ok button beside it.
 * PartieCartes m_partie holds the state; each step, whether from Timer1, a click on the card or a
 * click on Label5, goes through MouvementCarte, which asks m_partie to move and then redraws the
 * card and the status line. Three Minuterie objects share the timing: Timer1 steps the card,
 * TimerFin unloads the window after DureeJeu, and TimerPause shows the button a while after the
 * card arrives.
 */
#include "FEgg.h"
#include "Controles.h"
#include "Contacts.h"
#include "EtiquetteCliquable.h"
#include "Globales.h"
#include "Horloge.h"
#include "Images.h"
#include "basZUPresentation.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Picture and accessible name of one face, indexed by PartieCartes::Face().
struct Face
{
    const char* image;
    const char* description;
};
// The faces the card takes: the program's own card at the start, the four aces for the
// turns, and the joker that only a drawn turn can bring.
const Face Faces[PartieCartes::NombreFaces] = {
    {"carte_atout", "Carte IPv4"},
    {"carte_as_trefle", "As de trèfle"},
    {"carte_as_carreau", "As de carreau"},
    {"carte_as_coeur", "As de cœur"},
    {"carte_as_pique", "As de pique"},
    {"carte_joker", "Joker"},
};

// The card's lane, in twips: the card, the finish line and its caption.
constexpr int HauteurJeu = 5400;
// 960 + 1065 + 360 gives 2385 twips, the left edge of the finish caption; LargeurJeu then comes to
// 3585 twips, 239 pixels.
constexpr int GaucheArrivee = PartieCartes::Gauche + PartieCartes::Largeur + 360;
constexpr int LargeurJeu = GaucheArrivee + 1200;
// The texts beside the lane, in pixels.
constexpr int LargeurTextes = 244;

// The lane is a canvas: the card moves in it by positions of its own, in twips.
void PlacerSurPiste(QWidget* w, int gauche, int haut, int largeur, int hauteur)
{
    // Each value is rounded on its own: Gauche 960 gives 64 pixels and Largeur 1065 gives 71.
    w->setGeometry(PartieCartes::EnPixels(gauche), PartieCartes::EnPixels(haut), PartieCartes::EnPixels(largeur),
                   PartieCartes::EnPixels(hauteur));
}
} // namespace

FEgg::FEgg()
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette vert = palette();
    vert.setColor(QPalette::Window, QColor(0x1e, 0x6b, 0x3a));
    vert.setColor(QPalette::WindowText, QColor(0xf4, 0xf1, 0xe8));
    setPalette(vert);
    ConstruireJeu();
    ConstruireTextes();
    Disposer();

    // Each timer is created stopped and parented to the window; Form_Load starts only Timer1 and
    // TimerFin.
    auto minuterie = [this](const char* nom, void (FEgg::*action)()) {
        auto* m = new Minuterie(this);
        m->setObjectName(QLatin1String(nom));
        m->DefinirActive(false);
        connect(m, &Minuterie::Tic, this, action);
        return m;
    };
    Timer1 = minuterie("Timer1", &FEgg::Timer1_Timer);
    TimerFin = minuterie("TimerFin", &FEgg::TimerFin_Timer);
    TimerPause = minuterie("TimerPause", &FEgg::TimerPause_Timer);
}

void FEgg::ConstruireJeu()
{
    Piste = new QWidget(this);
    Piste->setObjectName(QStringLiteral("Piste"));
    Controles::DonnerRole(Piste, QAccessible::Canvas, QStringLiteral("Tapis de jeu"));
    Piste->setProperty("canevas", true);
    // 3585 by 5400 twips, that is 239 by 360 pixels; the lane keeps this size whatever the window
    // does.
    Piste->setFixedSize(PartieCartes::EnPixels(LargeurJeu), PartieCartes::EnPixels(HauteurJeu));
    const QSize taille(PartieCartes::EnPixels(PartieCartes::Largeur), PartieCartes::EnPixels(PartieCartes::Hauteur));
    // The PicAs labels stay hidden at the start place: they only keep the face pictures that
    // MontrerCarte copies into the moving card.
    for (int i = 0; i < PartieCartes::NombreFaces; ++i) {
        PicAs[i] = new QLabel(Piste);
        PicAs[i]->setObjectName(QStringLiteral("PicAs_%1").arg(i));
        PicAs[i]->setPixmap(Images::Image(QLatin1String(Faces[i].image), taille));
        PicAs[i]->setAccessibleName(QString::fromUtf8(Faces[i].description));
        PlacerSurPiste(PicAs[i], PartieCartes::Gauche, PartieCartes::HautDepart, PartieCartes::Largeur, PartieCartes::Hauteur);
        PicAs[i]->hide();
    }
    // Created before the finish line, so the line, as a later sibling, is drawn on top of it.
    PicCarteMontante = new EtiquetteCliquable(Piste);
    PicCarteMontante->setObjectName(QStringLiteral("PicCarteMontante"));
    PicCarteMontante->setAccessibleName(QStringLiteral("Carte à faire monter"));
    PicCarteMontante->setCursor(Qt::PointingHandCursor);
    PicCarteMontante->clic = [this] { PicCarteMontante_Click(); };

    // The finish, drawn over the card: a card whose top reaches this line has won.
    auto* arrivee = new QLabel(Piste);
    arrivee->setObjectName(QStringLiteral("LigneArrivee"));
    arrivee->setAutoFillBackground(true);
    // Clicks on the line go through to the card under it.
    arrivee->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette or_ = arrivee->palette();
    or_.setColor(QPalette::Window, QColor(0xf2, 0xc2, 0x30));
    arrivee->setPalette(or_);
    // The line runs 300 twips past the card on each side: left 660, width 1665, height 30 twips,
    // that is 44, 111 and 2 pixels.
    PlacerSurPiste(arrivee, PartieCartes::Gauche - 300, PartieCartes::HautArrivee, PartieCartes::Largeur + 600, 30);
    auto* texteArrivee = new QLabel(QStringLiteral("Arrivée"), Piste);
    texteArrivee->setObjectName(QStringLiteral("LArrivee"));
    // The caption is raised 120 twips so that it sits across the line.
    PlacerSurPiste(texteArrivee, GaucheArrivee, PartieCartes::HautArrivee - 120, 1200, 270);
}

void FEgg::ConstruireTextes()
{
    auto texte = [](QLabel* l, const char* nom, const QString& accessible) {
        l->setObjectName(QLatin1String(nom));
        l->setAccessibleName(accessible);
        l->setWordWrap(true);
    };
    auto* titre = new QLabel(QStringLiteral("Faites monter la carte jusqu'à la ligne d'arrivée."), this);
    texte(titre, "LRegle", QStringLiteral("Règle du jeu"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    auto* touches = new QLabel(QStringLiteral("F3 : plus vite    F4 : moins vite"), this);
    texte(touches, "LTouches", QStringLiteral("Touches du jeu"));
    auto* label1 = new QLabel(Contacts::Courriel, this);
    texte(label1, "Label1", QStringLiteral("Adresse électronique"));
    auto* label4 = new QLabel(Contacts::SiteWeb, this);
    texte(label4, "Label4", QStringLiteral("Site web"));
    Label5 = new EtiquetteCliquable(this);
    texte(Label5, "Label5", QStringLiteral("État de la carte"));
    // Room for the longest line, the one with the details, so that the window keeps its size.
    Label5->setMinimumHeight(4 * Label5->fontMetrics().lineSpacing());
    Label5->clic = [this] { Label5_Click(); };

    BFin = new QPushButton(QStringLiteral("&Ok"), this);
    BFin->setObjectName(QStringLiteral("BFin"));
    BFin->setAccessibleName(QStringLiteral("Fermer le jeu"));
    // Kept hidden until the pause after a win; see TimerPause_Timer.
    BFin->setMinimumWidth(90);
    // The button comes at the end of a won game; its place is kept until then.
    QSizePolicy politique = BFin->sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    BFin->setSizePolicy(politique);
    connect(BFin, &QPushButton::clicked, this, &FEgg::BFin_Click);
    // Enter once the game is over and its button shows.
    DefinirBoutonParDefaut(BFin);

    // Order of the column from top to bottom; Disposer adds a stretch after Label5, so the contact
    // texts and the button sit at the bottom.
    Textes = {titre, touches, Label5, label1, label4};
}

void FEgg::Disposer()
{
    auto* colonne = new QVBoxLayout;
    colonne->setContentsMargins(0, 40, 16, 16);
    colonne->setSpacing(12);
    for (QLabel* l : Textes) {
        // A fixed width makes the word-wrapped texts grow downwards only, never wider.
        l->setFixedWidth(LargeurTextes);
        colonne->addWidget(l);
        if (l == Label5)
            colonne->addStretch();
    }
    colonne->addWidget(BFin, 0, Qt::AlignRight);
    auto* fenetre = new QHBoxLayout(this);
    fenetre->setContentsMargins(0, 0, 0, 0);
    fenetre->setSpacing(0);
    fenetre->addWidget(Piste, 0, Qt::AlignTop);
    fenetre->addLayout(colonne);
}

void FEgg::Form_Load()
{
    setWindowTitle(QStringLiteral("Amical bonjour de ") + gAuteur);
    // Starts the card moving and the countdown to closing; the card and the line are drawn once
    // here so the window is complete before the first tick.
    Timer1->DefinirIntervalle(IntervalleDepart);
    Timer1->DefinirActive(true);
    BFin->hide();
    TimerFin->DefinirIntervalle(DureeJeu);
    TimerFin->DefinirActive(true);
    MontrerCarte();
    MontrerLigne();
    CentrerFenetre(this);
}

void FEgg::Form_Unload()
{
    // All three timers stop, so none of them fires into an unloaded window.
    Timer1->DefinirActive(false);
    TimerFin->DefinirActive(false);
    TimerPause->DefinirActive(false);
}

void FEgg::Timer1_Timer()
{
    MouvementCarte(false, 0);
}

void FEgg::PicCarteMontante_Click()
{
    // On the hour exactly, by the clock's minute, a click also passes CouleurDeux: m_partie sets
    // its turn counter to 2, so the next turn shows face 3.
    const bool heurePile = Horloge::Maintenant().time().minute() == 0;
    MouvementCarte(true, heurePile ? PartieCartes::CouleurDeux : int16_t(0));
}

void FEgg::Label5_Click()
{
    // Besides moving the card one step without changing its direction, this alternates the turn
    // counter: the first click sets it to 2, the next to 1, and so on.
    MouvementCarte(false, m_couleurUn ? PartieCartes::CouleurUn : PartieCartes::CouleurDeux);
    m_couleurUn = !m_couleurUn;
}

void FEgg::MouvementCarte(bool boolChange, int16_t intCoul)
{
    const PartieCartes::Resultat resultat = m_partie.MouvementCarte(boolChange, intCoul);
    MontrerCarte();
    MontrerLigne();
    // m_partie reports Arrivee on the first step at the finish only and Immobile after, so later
    // clicks do not start the pause again. TimerFin keeps running and still unloads the window
    // when DureeJeu ends.
    if (resultat == PartieCartes::Resultat::Arrivee) {
        // The card stays where it is; the button comes after a pause that lets the
        // window live on.
        Timer1->DefinirActive(false);
        TimerPause->DefinirIntervalle(DureePause);
        TimerPause->DefinirActive(true);
    }
}

void FEgg::TimerPause_Timer()
{
    // Stops itself, so the button is shown once.
    TimerPause->DefinirActive(false);
    BFin->show();
    BFin->setFocus();
}

void FEgg::MontrerCarte()
{
    // The moving card takes the picture of the face m_partie reports and its current height.
    PicCarteMontante->setPixmap(PicAs[m_partie.Face()]->pixmap());
    PlacerSurPiste(PicCarteMontante, PartieCartes::Gauche, m_partie.Haut(), PartieCartes::Largeur, PartieCartes::Hauteur);
}

void FEgg::MontrerLigne()
{
    // The interval passed is Timer1's current one, so F3 and F4 show up in the details at once.
    Label5->setText(m_partie.Ligne(m_details, Timer1->Intervalle()));
}

void FEgg::Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift)
    switch (KeyCode) {
    case Qt::Key_F2:
        m_details = !m_details;
        break;
    case Qt::Key_F3:
        // From 250 ms: 125, then 62, 31, 16; Moitie picks 16 rather than 15 because halves go to
        // the even number.
        Timer1->DefinirIntervalle(PartieCartes::Moitie(Timer1->Intervalle()));
        break;
    case Qt::Key_F4:
        // Doubling stops at Minuterie::IntervalleMax.
        Timer1->DefinirIntervalle(PartieCartes::Double(Timer1->Intervalle()));
        break;
    default:
        // Other keys leave the line as it is.
        return;
    }
    MontrerLigne();
}

void FEgg::keyPressEvent(QKeyEvent* evenement)
{
    // F2, F3 and F4 are taken by the game; every other key goes to Fenetre's own handling.
    switch (evenement->key()) {
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        Form_KeyDown(evenement->key(), evenement->modifiers());
        return;
    default:
        Fenetre::keyPressEvent(evenement);
    }
}

void FEgg::TimerFin_Timer()
{
    TimerFin->DefinirIntervalle(0);
    TimerFin->DefinirActive(false);
    // Closes as if the player had pressed Ok, won or not.
    BFin_Click();
}

void FEgg::BFin_Click()
{
    Decharger();
}
