#include "FAbout.h"
#include "Contacts.h"
#include "EtiquetteCliquable.h"
#include "FEgg.h"
#include "Globales.h"
#include "Images.h"
#include "basZUPresentation.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {
// The card pictures kept by the hidden stores of Picture1.
struct Carte
{
    int index;
    const char* image;
    const char* description;
};
const Carte Cartes[] = {
    {0, "carte_dos", "Dos de carte"},
    {5, "carte_as_trefle", "As de trèfle"},
    {6, "carte_as_carreau", "As de carreau"},
    {7, "carte_as_coeur", "As de cœur"},
    {8, "carte_as_pique", "As de pique"},
    {9, "carte_joker", "Joker"},
};

const QSize TailleCarte(64, 90);
// Left edge of places 1 to 4 on the table.
constexpr int GauchePlace[] = {0, 52, 149, 246, 343};
constexpr int HautPlace = 116;

template<class Etiquette = QLabel>
Etiquette* NouvelleEtiquette(const Fenetre* f, QWidget* parent, const char* nom, const QString& accessible,
                             const QRect& zone)
{
    auto* e = new Etiquette(parent);
    e->setObjectName(QLatin1String(nom));
    e->setAccessibleName(accessible);
    f->Placer(e, zone.x(), zone.y(), zone.width(), zone.height());
    return e;
}
} // namespace

FAbout::FAbout()
{
    setWindowTitle(QStringLiteral("- A Propos ...-"));
    setFocusPolicy(Qt::StrongFocus);
    DefinirEchellePixels(true);
    DimensionnerClient(460, 386);
    ConstruireEntete();
    ConstruireTapis();
    ConstruireCadres();

    Timer1 = new Minuterie(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->DefinirActive(false);
    connect(Timer1, &Minuterie::Tic, this, &FAbout::Timer1_Timer);
}

void FAbout::ConstruireEntete()
{
    Label1 = NouvelleEtiquette(this, this, "Label1", QStringLiteral("Nom du programme"), QRect(92, 14, 348, 36));
    QFont grand = Label1->font();
    grand.setPointSize(20);
    grand.setBold(true);
    Label1->setFont(grand);
    Label4 = NouvelleEtiquette(this, this, "Label4", QStringLiteral("Version"), QRect(92, 52, 348, 20));
    Label2 = NouvelleEtiquette(this, this, "Label2", QStringLiteral("Auteur"), QRect(92, 74, 348, 20));
}

void FAbout::ConstruireTapis()
{
    auto* tapis = new QLabel(this);
    tapis->setObjectName(QStringLiteral("Tapis"));
    tapis->setAutoFillBackground(true);
    QPalette vert = tapis->palette();
    vert.setColor(QPalette::Window, QColor(0x1e, 0x6b, 0x3a));
    tapis->setPalette(vert);
    tapis->setFrameShape(QFrame::Panel);
    tapis->setFrameShadow(QFrame::Sunken);
    Placer(tapis, 20, 106, 420, 110);

    for (int i = 0; i <= 9; ++i) {
        auto* image = new EtiquetteCliquable(this);
        image->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        image->clic = [this, i] { Picture1_Click(static_cast<int16_t>(i)); };
        Picture1[i] = image;
    }
    for (int place = 1; place <= AnimationCartes::NombrePlaces; ++place) {
        Picture1[place]->setAccessibleName(QStringLiteral("Carte %1 du tapis").arg(place));
        Placer(Picture1[place], GauchePlace[place], HautPlace, TailleCarte.width(), TailleCarte.height());
    }
    for (const Carte& c : Cartes) {
        Picture1[c.index]->setPixmap(Images::Image(QLatin1String(c.image), TailleCarte));
        Picture1[c.index]->setAccessibleName(QString::fromUtf8(c.description));
        Placer(Picture1[c.index], GauchePlace[1], HautPlace, TailleCarte.width(), TailleCarte.height());
    }
    // The one card that stays on show, beside the program's name.
    Placer(Picture1[9], 20, 10, TailleCarte.width(), TailleCarte.height());
}

void FAbout::ConstruireCadres()
{
    Frame1 = new QGroupBox(QStringLiteral("Infos ..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Placer(Frame1, 20, 226, 420, 50);
    Label8 = NouvelleEtiquette(this, Frame1, "Label8", QStringLiteral("Date de la dernière mise à jour"),
                               QRect(12, 22, 396, 20));

    Frame3 = new QGroupBox(QStringLiteral("Contact"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Placer(Frame3, 20, 284, 420, 62);
    auto* label6 = NouvelleEtiquette<EtiquetteCliquable>(this, Frame3, "Label6", QStringLiteral("Adresse électronique"),
                                                         QRect(12, 20, 396, 18));
    label6->setText(Contacts::Courriel);
    label6->clic = [this] { Label6_Click(); };
    auto* label7 = NouvelleEtiquette(this, Frame3, "Label7", QStringLiteral("Site web"), QRect(12, 38, 396, 18));
    label7->setText(Contacts::SiteWeb);

    LKeyCode = NouvelleEtiquette(this, this, "LKeyCode", QStringLiteral("Code tapé"), QRect(20, 356, 200, 20));
    QPalette gris = LKeyCode->palette();
    gris.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    LKeyCode->setPalette(gris);

    bok = new QPushButton(QStringLiteral("&Ok"), this);
    bok->setObjectName(QStringLiteral("bok"));
    bok->setAccessibleName(QStringLiteral("Fermer la fenêtre À propos"));
    DefinirBoutonParDefaut(bok);
    Placer(bok, 350, 352, 90, 28);
    connect(bok, &QPushButton::clicked, this, &FAbout::BOk_Click);
}

void FAbout::Form_Load()
{
    Label1->setText(gNomProgram);
    Label4->setText(gVersion);
    Label8->setText(QStringLiteral("Dernière MAJ le : ") + gDateVersion);
    Label2->setText(QStringLiteral("Conçu et réalisé par ") + gAuteur.trimmed());
    for (int i = 0; i <= 8; ++i)
        Picture1[i]->hide();
    Timer1->DefinirIntervalle(800);
    Timer1->DefinirActive(true);
    LKeyCode->clear();
    EchellePixels(this);
    CentrerFenetre(this);
    PointeurNormal(this);
}

void FAbout::Form_Unload()
{
    Timer1->DefinirActive(false);
}

void FAbout::Timer1_Timer()
{
    m_animation.Tic();
    MontrerPlaces();
}

void FAbout::MontrerPlaces()
{
    for (int place = 1; place <= AnimationCartes::NombrePlaces; ++place) {
        const int image = m_animation.Place(place);
        if (image == AnimationCartes::Vide) {
            Picture1[place]->hide();
            continue;
        }
        Picture1[place]->setPixmap(Picture1[image]->pixmap());
        Picture1[place]->show();
    }
}

void FAbout::Picture1_Click(int16_t index)
{
    Q_UNUSED(index)
    m_animation.TaperCode();
    LKeyCode->setText(m_animation.CodeSecret());
    if (m_animation.CodeComplet()) {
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
