/*
 * Builds the about box in code: a header with the name, version and author beside the joker
 * picture, a table of card places, an info frame, a contact frame and an Ok row, laid out by
 * Disposer once every widget exists. Picture1 holds ten clickable pictures: places 1 to
 * NombrePlaces show cards, and the others keep the pictures that MontrerPlaces copies from.
 * Form_Load fills the texts and starts Timer1, and each tick advances m_animation and redraws the
 * places. Clicks on the pictures type the code into m_animation; a complete code unloads the box
 * and opens FEgg. F2 and a click on the e-mail label both call BasculerCarteMasquee.
 */
#include "FAbout.h"
#include "Contacts.h"
#include "EtiquetteCliquable.h"
#include "FEgg.h"
#include "Globales.h"
#include "Images.h"
#include "basZUPresentation.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The card pictures kept by the hidden stores of Picture1.
struct Carte
{
    // Slot of Picture1 that keeps this card's picture.
    int index;
    const char* image;
    const char* description;
};
// Indexes 1 to 4 are absent, so the places get no picture of their own and show only what
// MontrerPlaces copies into them.
const Carte Cartes[] = {
    {0, "carte_dos", "Dos de carte"},
    {5, "carte_as_trefle", "As de trèfle"},
    {6, "carte_as_carreau", "As de carreau"},
    {7, "carte_as_coeur", "As de cœur"},
    {8, "carte_as_pique", "As de pique"},
    {9, "carte_joker", "Joker"},
};

// Size in pixels of every card picture, for the places and the stores alike.
const QSize TailleCarte(64, 90);
// Room between two places on the table.
constexpr int EcartPlaces = 33;

// Etiquette defaults to QLabel; Label6 passes EtiquetteCliquable to get a label that reports
// clicks.
template<class Etiquette = QLabel>
Etiquette* NouvelleEtiquette(QWidget* parent, const char* nom, const QString& accessible)
{
    auto* e = new Etiquette(parent);
    e->setObjectName(QLatin1String(nom));
    e->setAccessibleName(accessible);
    return e;
}
} // namespace

// The Construire steps must run before Disposer, which puts into layouts the widgets they create,
// such as Picture1[9] and tapis.
FAbout::FAbout()
{
    setWindowTitle(QStringLiteral("- A Propos ...-"));
    setFocusPolicy(Qt::StrongFocus);
    ConstruireEntete();
    ConstruireTapis();
    ConstruireCadres();
    Disposer();

    // Created stopped: the animation runs only between Form_Load and Form_Unload.
    Timer1 = new Minuterie(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->DefinirActive(false);
    connect(Timer1, &Minuterie::Tic, this, &FAbout::Timer1_Timer);
}

void FAbout::ConstruireEntete()
{
    Label1 = NouvelleEtiquette(this, "Label1", QStringLiteral("Nom du programme"));
    QFont grand = Label1->font();
    grand.setPointSize(20);
    grand.setBold(true);
    Label1->setFont(grand);
    Label4 = NouvelleEtiquette(this, "Label4", QStringLiteral("Version"));
    Label2 = NouvelleEtiquette(this, "Label2", QStringLiteral("Auteur"));
}

void FAbout::ConstruireTapis()
{
    tapis = new QFrame(this);
    tapis->setObjectName(QStringLiteral("Tapis"));
    tapis->setAutoFillBackground(true);
    QPalette vert = tapis->palette();
    vert.setColor(QPalette::Window, QColor(0x1e, 0x6b, 0x3a));
    tapis->setPalette(vert);
    tapis->setFrameShape(QFrame::Panel);
    tapis->setFrameShadow(QFrame::Sunken);

    // Every picture, places and stores alike, reports its clicks to Picture1_Click with its own
    // index.
    for (int i = 0; i <= 9; ++i) {
        auto* image = new EtiquetteCliquable(this);
        image->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        image->clic = [this, i] { Picture1_Click(static_cast<int16_t>(i)); };
        Picture1[i] = image;
    }
    // The four places of the table keep their room while empty, so that no card moves.
    auto* places = new QHBoxLayout(tapis);
    // Edge margins equal the spacing, so each gap on the table, at the ends or between two cards,
    // is 33 pixels.
    places->setContentsMargins(EcartPlaces, 10, EcartPlaces, 10);
    places->setSpacing(EcartPlaces);
    for (int place = 1; place <= AnimationCartes::NombrePlaces; ++place) {
        Picture1[place]->setAccessibleName(QStringLiteral("Carte %1 du tapis").arg(place));
        Picture1[place]->setFixedSize(TailleCarte);
        QSizePolicy politique = Picture1[place]->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        Picture1[place]->setSizePolicy(politique);
        places->addWidget(Picture1[place]);
    }
    // The other pictures are stores, never on show, except the joker beside the name.
    for (const Carte& c : Cartes) {
        Picture1[c.index]->setPixmap(Images::Image(QLatin1String(c.image), TailleCarte));
        Picture1[c.index]->setAccessibleName(QString::fromUtf8(c.description));
        Picture1[c.index]->setFixedSize(TailleCarte);
    }
}

void FAbout::ConstruireCadres()
{
    Frame1 = new QGroupBox(QStringLiteral("Infos ..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label8 = NouvelleEtiquette(Frame1, "Label8", QStringLiteral("Date de la dernière mise à jour"));
    auto* infos = new QVBoxLayout(Frame1);
    infos->addWidget(Label8);

    Frame3 = new QGroupBox(QStringLiteral("Contact"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* label6 = NouvelleEtiquette<EtiquetteCliquable>(Frame3, "Label6", QStringLiteral("Adresse électronique"));
    label6->setText(Contacts::Courriel);
    label6->clic = [this] { Label6_Click(); };
    auto* label7 = NouvelleEtiquette(Frame3, "Label7", QStringLiteral("Site web"));
    label7->setText(Contacts::SiteWeb);
    auto* contact = new QVBoxLayout(Frame3);
    contact->setSpacing(2);
    contact->addWidget(label6);
    contact->addWidget(label7);

    LKeyCode = NouvelleEtiquette(this, "LKeyCode", QStringLiteral("Code tapé"));
    QPalette gris = LKeyCode->palette();
    gris.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    LKeyCode->setPalette(gris);

    bok = new QPushButton(QStringLiteral("&Ok"), this);
    bok->setObjectName(QStringLiteral("bok"));
    bok->setAccessibleDescription(QStringLiteral("Fermer la fenêtre À propos"));
    DefinirBoutonParDefaut(bok);
    connect(bok, &QPushButton::clicked, this, &FAbout::BOk_Click);
}

void FAbout::Disposer()
{
    auto* nom = new QVBoxLayout;
    nom->setSpacing(2);
    nom->addWidget(Label1);
    nom->addWidget(Label4);
    nom->addWidget(Label2);
    nom->addStretch();
    auto* entete = new QHBoxLayout;
    entete->setSpacing(8);
    // The joker, store 9, is the only picture left shown by Form_Load, so it stands at the top
    // left of the header.
    entete->addWidget(Picture1[9], 0, Qt::AlignTop);
    entete->addLayout(nom, 1);

    auto* bas = new QHBoxLayout;
    // Stretch factor 1 gives LKeyCode all spare width and pushes bok to the right end.
    bas->addWidget(LKeyCode, 1);
    bas->addWidget(bok);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(20, 10, 20, 10);
    colonne->setSpacing(8);
    colonne->addLayout(entete);
    colonne->addWidget(tapis);
    colonne->addWidget(Frame1);
    colonne->addWidget(Frame3);
    colonne->addLayout(bas);
}

void FAbout::Form_Load()
{
    Label1->setText(gNomProgram);
    Label4->setText(gVersion);
    Label8->setText(QStringLiteral("Dernière MAJ le : ") + gDateVersion);
    Label2->setText(QStringLiteral("Conçu et réalisé par ") + gAuteur.trimmed());
    // Hides the places and stores 0 to 8; the places come back only when MontrerPlaces finds a
    // card for them.
    for (int i = 0; i <= 8; ++i)
        Picture1[i]->hide();
    Timer1->DefinirIntervalle(800);
    Timer1->DefinirActive(true);
    // The typed code is shown afresh each time the box is loaded.
    LKeyCode->clear();
    CentrerFenetre(this);
    PointeurNormal(this);
}

void FAbout::Form_Unload()
{
    Timer1->DefinirActive(false);
}

void FAbout::Timer1_Timer()
{
    // Each 800 ms tick moves the animation one step, then copies its state to the screen.
    m_animation.Tic();
    MontrerPlaces();
}

void FAbout::MontrerPlaces()
{
    for (int place = 1; place <= AnimationCartes::NombrePlaces; ++place) {
        // Place returns Vide or the Picture1 index of a store; with 5, for example, the place
        // shows the ace of clubs.
        const int image = m_animation.Place(place);
        if (image == AnimationCartes::Vide) {
            Picture1[place]->hide();
            continue;
        }
        // Copies the store's picture rather than loading the image again, so a place always
        // matches its store.
        Picture1[place]->setPixmap(Picture1[image]->pixmap());
        Picture1[place]->show();
    }
}

void FAbout::Picture1_Click(int16_t index)
{
    // Whichever picture is clicked, the same key is typed: only the number of clicks reaches
    // m_animation.
    Q_UNUSED(index)
    m_animation.TaperCode();
    LKeyCode->setText(m_animation.CodeSecret());
    if (m_animation.CodeComplet()) {
        // The code is forgotten before the game opens, so the next load of the box starts from an
        // empty code.
        m_animation.OublierCode();
        OuvrirJeu();
    }
}

void FAbout::OuvrirJeu()
{
    // The about box makes way for the game. The game's modal loop starts once this click
    // is over, so that it never runs inside a handler of a window being unloaded.
    const QPointer<FEgg> jeu = Fenetres::Charger<FEgg>();
    Decharger();
    // The QPointer and the context object both guard the call: if the game window is destroyed
    // before the event loop reaches it, nothing runs.
    QTimer::singleShot(0, jeu, [jeu] {
        if (jeu)
            jeu->AfficherModal();
    });
}

void FAbout::Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift)
    if (KeyCode == Qt::Key_F2)
        m_animation.BasculerCarteMasquee();
}

void FAbout::keyPressEvent(QKeyEvent* evenement)
{
    // Only F2 is taken here; every other key goes to Fenetre's own handling.
    if (evenement->key() == Qt::Key_F2) {
        Form_KeyDown(evenement->key(), evenement->modifiers());
        return;
    }
    Fenetre::keyPressEvent(evenement);
}

void FAbout::Label6_Click()
{
    m_animation.BasculerCarteMasquee();
}

void FAbout::BOk_Click()
{
    Decharger();
}
