/*
 * Builds the subnet exercise window from four blocks: the subject, the answer boxes, a solution
 * panel hidden until correction, and a right column with the face, the counters and the buttons.
 * The buttons, counters and face are then handed to FExercice through DefinirCycle,
 * DefinirCompteurs and DefinirVisages. The overrides connect that base to m_exercice. SujetTire
 * copies the drawn exercise's texts into the labels and the solution boxes, and LireReponse
 * returns the nine answers in ChampsReponse order. AfficherCorrection reveals the solution and
 * marks the wrong boxes, and ViderReponse clears them. Every octet array is indexed 1 to 4 and
 * leaves slot 0 null.
 */
#include "FSousReseau.h"
#include "Controles.h"
#include "ExplicationSousReseau.h"
#include "Compteurs.h"
#include "Images.h"
#include "Visages.h"
#include "basZUPresentation.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Side in pixels of the square face pictures. It is used for the three source pictures and for the
// face on view.
constexpr int kCoteVisage = 64;          // pixels
// The subject, the answers and the solution stand in three blocks with the same inner
// margins and the same octet width, so that their four octet columns line up.
constexpr int kMarge = 9;


// The font for octet labels and binary strings, at the same point size as the window font, so that
// every block measures its octet width with the same metrics.
QFont policeMachine(const QFont& base)
{
    return PoliceCourier(base.pointSize());
}

// The object name lets findChild find the label again, as ConstruireSolution does for "Label12"
// and "Label6".
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    return l;
}

// A label that shows one octet of the subject. Its size never changes, so the generator's
// rapid updates only repaint it and never relayout the window.
QLabel* caseOctet(QWidget* parent, const QString& nom, const QString& accessible, const QFont& police, int largeur)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setAccessibleName(accessible);
    l->setFont(police);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // One line of the font plus 8 pixels for the sunken frame. Width and height are both fixed, so
    // a new text never changes the label's size.
    l->setFixedSize(largeur, QFontMetrics(police).height() + 8);
    // Opaque: when the generator changes an octet 200 times a second, the label repaints
    // alone, not the frame and the window behind it.
    l->setAutoFillBackground(true);
    return l;
}

// Read-only boxes get ClickFocus, so Tab passes over the solution boxes while a click can still
// select their text.
QLineEdit* boite(QWidget* parent, const QString& nom, const QString& accessible, int largeur, bool lectureSeule)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(nom);
    t->setAccessibleName(accessible);
    t->setAlignment(Qt::AlignCenter);
    t->setFixedWidth(largeur);
    t->setReadOnly(lectureSeule);
    if (lectureSeule)
        t->setFocusPolicy(Qt::ClickFocus);
    return t;
}

// Eight zeros plus 16 pixels, so one column holds a decimal octet or its eight binary digits.
// Every block uses this width, which keeps the four octet columns aligned from block to block.
int largeurOctet(const QFont& machine)
{
    return QFontMetrics(machine).horizontalAdvance(QStringLiteral("00000000")) + 16;
}

// Column 0 holds the caption and takes all spare width through its stretch, which pushes the
// fixed-width octet columns to the right edge of every block alike.
QGridLayout* grilleOctets(QWidget* bloc)
{
    auto* grille = new QGridLayout(bloc);
    grille->setContentsMargins(kMarge, kMarge, kMarge, kMarge);
    grille->setColumnStretch(0, 1);
    return grille;
}

// A new label on each call, because a widget can stand in only one cell of a layout.
QLabel* point(QWidget* parent)
{
    return new QLabel(QStringLiteral("."), parent);
}

// Row of a grid: a caption in column 0, then four octet widgets with dots between them.
template<class W>
void rangee(QGridLayout* grille, int ligne, QWidget* legende, W* (&octets)[5], bool points)
{
    grille->addWidget(legende, ligne, 0);
    // Octet i goes in column 2i−1 and its dot in column 2i. The octets fill columns 1, 3, 5 and 7
    // and the dots fill 2, 4 and 6. A row without dots leaves the even columns empty, and its
    // octets still line up with the dotted rows.
    for (int i = 1; i <= 4; ++i) {
        grille->addWidget(octets[i], ligne, 2 * i - 1, Qt::AlignCenter);
        if (i < 4 && points)
            grille->addWidget(point(legende->parentWidget()), ligne, 2 * i, Qt::AlignCenter);
    }
}

// Returns the same label, so it can wrap a call to etiquette inline.
QLabel* gras(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, const QString& accessible,
                    const QString& bulle = QString())
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setAccessibleName(accessible);
    // BRetour is built with no tooltip, so an empty text means no tooltip at all.
    if (!bulle.isEmpty())
        b->setToolTip(bulle);
    return b;
}

QString numero(int i)
{
    return QString::number(i);
}

} // namespace

// The generator runs from the start: the window opens on a flicker of addresses.
FSousReseau::FSousReseau()
    : FExercice(true)
{
    setWindowTitle(QStringLiteral("Les Sous-réseaux"));
    setWindowIcon(Images::Icone(QStringLiteral("reseau")));

    auto* page = new QHBoxLayout(this);
    // The menu bar must exist before the next line, since findChild looks it up among this
    // window's children.
    ConstruireMenus();
    page->setMenuBar(findChild<QMenuBar*>());
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(ConstruireSujet());
    gauche->addWidget(ConstruireReponses());
    gauche->addWidget(ConstruireSolution());
    gauche->addStretch(1);
    // The left column gets stretch 1 and the right column none, so spare width goes to the
    // exercise blocks.
    page->addLayout(gauche, 1);
    page->addWidget(ConstruireColonneDroite());

    // Tab goes through the count, the four subnet octets, the four broadcast octets, and then the
    // buttons.
    setTabOrder(TNbSousReseau, TsrOctet[1]);
    for (int i = 1; i < 4; ++i)
        setTabOrder(TsrOctet[i], TsrOctet[i + 1]);
    setTabOrder(TsrOctet[4], TbroadcastOctet[1]);
    for (int i = 1; i < 4; ++i)
        setTabOrder(TbroadcastOctet[i], TbroadcastOctet[i + 1]);
    setTabOrder(TbroadcastOctet[4], BReponse);
    setTabOrder(BReponse, bArreter);
    setTabOrder(bArreter, Bcommencer);
    setTabOrder(Bcommencer, BoutonExplication());
    setTabOrder(BoutonExplication(), BRetour);

    DefinirCycle(Bcommencer, bArreter, BReponse, BRetour);
    DefinirCompteurs(LNombreExo, LNombreErreur);
    DefinirVisages(ImaVisage, {ImaGagne, ImaNeutre, ImaPerdu}, Visage::Gagne);

    // The size is taken once, with the hidden solution still counted, because its size policy
    // retains its space. The window therefore keeps this size when the solution appears.
    setFixedSize(sizeHint());
}

void FSousReseau::ConstruireMenus()
{
    auto* barre = new QMenuBar(this);
    MNU_RFC = barre->addMenu(QStringLiteral("&RFC"));
    MNU_RFC->setObjectName(QStringLiteral("MNU_RFC"));
    mnu_full = MNU_RFC->addAction(QStringLiteral("&Full 0 et Full 1 interdits"));
    mnu_full->setObjectName(QStringLiteral("mnu_full"));
    mnu_full->setCheckable(true);
    // Checked from the start. mnu_full_Click keeps it checked.
    mnu_full->setChecked(true);
    connect(mnu_full, &QAction::triggered, this, &FSousReseau::mnu_full_Click);
}

QWidget* FSousReseau::ConstruireSujet()
{
    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("FSujet"));
    cadre->setFrameShape(QFrame::StyledPanel);
    QGridLayout* grille = grilleOctets(cadre);
    const QFont machine = policeMachine(font());
    const int largeur = largeurOctet(machine);
    // LOctet holds the address in decimal and LMasque holds the mask in binary. Both use the same
    // width, so a binary mask octet fits under its decimal octet.
    for (int i = 1; i <= 4; ++i) {
        LOctet[i] = caseOctet(cadre, QStringLiteral("LOctet_") + numero(i),
                              QStringLiteral("Octet %1 de l'adresse du réseau").arg(i), machine, largeur);
        LMasque[i] = caseOctet(cadre, QStringLiteral("LMasque_") + numero(i),
                               QStringLiteral("Octet %1 du masque en binaire").arg(i), machine, largeur);
    }
    // The address row has dots between octets and the binary mask row has none.
    rangee(grille, 0, etiquette(cadre, "Label1", QStringLiteral("Pour le réseau d'adresse :")), LOctet, true);
    rangee(grille, 1, etiquette(cadre, "Label3", QStringLiteral("ayant comme masque binaire :")), LMasque, false);

    // Never added to the grid and kept hidden. It only holds the class number that SujetTire
    // writes.
    LClasse = etiquette(cadre, "LClasse", QString());
    LClasse->setAccessibleName(QStringLiteral("Classe du réseau"));
    LClasse->hide();
    return cadre;
}

QWidget* FSousReseau::ConstruireReponses()
{
    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("FReponses"));
    cadre->setFrameShape(QFrame::StyledPanel);
    QGridLayout* grille = grilleOctets(cadre);
    // The heading spans all eight columns: the caption, four octets and three dots.
    grille->addWidget(gras(etiquette(cadre, "Label4", QStringLiteral("Vos propositions ..."))), 0, 0, 1, 8);

    const int largeur = largeurOctet(policeMachine(font()));
    TNbSousReseau = boite(cadre, QStringLiteral("TNbSousReseau"), QStringLiteral("Nombre de sous-réseaux"),
                          largeur, false);
    grille->addWidget(etiquette(cadre, "Label2", QStringLiteral("Combien peut-on faire de sous-réseau ?")), 1, 0);
    // The count box sits in column 1, under the first octet column.
    grille->addWidget(TNbSousReseau, 1, 1, Qt::AlignCenter);

    // The caption and the bold subnet number are grouped in one widget, so rangee can place them
    // together in column 0.
    auto* ligneNumero = new QWidget(cadre);
    Controles::DonnerRole(ligneNumero, QAccessible::Grouping, QStringLiteral("Sous-réseau demandé"));
    auto* enLigne = new QHBoxLayout(ligneNumero);
    enLigne->setContentsMargins(0, 0, 0, 0);
    enLigne->addWidget(etiquette(ligneNumero, "Label5", QStringLiteral("Quelle est l'adresse du sous réseau N°")));
    LNumSR1 = gras(etiquette(ligneNumero, "LNumSR1", QString()));
    LNumSR1->setAccessibleName(QStringLiteral("Numéro du sous-réseau demandé"));
    enLigne->addWidget(LNumSR1);
    enLigne->addStretch(1);

    for (int i = 1; i <= 4; ++i) {
        TsrOctet[i] = boite(cadre, QStringLiteral("TsrOctet_") + numero(i),
                            QStringLiteral("Octet %1 de l'adresse du sous-réseau").arg(i), largeur, false);
        TbroadcastOctet[i] = boite(cadre, QStringLiteral("TbroadcastOctet_") + numero(i),
                                   QStringLiteral("Octet %1 de l'adresse de broadcast").arg(i), largeur, false);
    }
    rangee(grille, 2, ligneNumero, TsrOctet, true);
    rangee(grille, 3, etiquette(cadre, "Label7", QStringLiteral("Quelle est son Adresse de broadcast ?")),
           TbroadcastOctet, true);
    // Each answer box starts in the same marked state that ViderReponse restores.
    for (QLineEdit* t : {TNbSousReseau, TsrOctet[1], TsrOctet[2], TsrOctet[3], TsrOctet[4], TbroadcastOctet[1],
                         TbroadcastOctet[2], TbroadcastOctet[3], TbroadcastOctet[4]})
        Marquer(t, true);
    return cadre;
}

QWidget* FSousReseau::ConstruireSolution()
{
    FSolution = new QGroupBox(QStringLiteral("La solution  : "), this);
    FSolution->setObjectName(QStringLiteral("FSolution"));
    QGridLayout* grille = grilleOctets(FSolution);
    const QFont machine = policeMachine(font());
    const int largeur = largeurOctet(machine);

    // Row 0 holds the count. Rows 1 to 4 hold the subnet address and the broadcast address, each
    // in decimal and then in binary.
    TSolNbSousReseau = boite(FSolution, QStringLiteral("TSolNbSousReseau"),
                             QStringLiteral("Solution : nombre de sous-réseaux"), largeur, true);
    grille->addWidget(etiquette(FSolution, "Label9", QStringLiteral("Nombre de sous-réseau maxi :")), 0, 0);
    grille->addWidget(TSolNbSousReseau, 0, 1, Qt::AlignCenter);

    auto* ligneNumero = new QWidget(FSolution);
    Controles::DonnerRole(ligneNumero, QAccessible::Grouping, QStringLiteral("Sous-réseau de la solution"));
    auto* enLigne = new QHBoxLayout(ligneNumero);
    enLigne->setContentsMargins(0, 0, 0, 0);
    enLigne->addWidget(etiquette(ligneNumero, "Label10", QStringLiteral("Adresse du sous réseau N°")));
    LNumSR2 = gras(etiquette(ligneNumero, "LNumSR2", QString()));
    LNumSR2->setAccessibleName(QStringLiteral("Numéro du sous-réseau"));
    enLigne->addWidget(LNumSR2);
    enLigne->addStretch(1);

    for (int i = 1; i <= 4; ++i) {
        TSolsrOctet[i] = boite(FSolution, QStringLiteral("TSolsrOctet_") + numero(i),
                               QStringLiteral("Solution : octet %1 de l'adresse du sous-réseau").arg(i), largeur, true);
        TSolsrOctetBin[i] = boite(FSolution, QStringLiteral("TSolsrOctetBin_") + numero(i),
                                  QStringLiteral("Solution : octet %1 de l'adresse du sous-réseau en binaire").arg(i),
                                  largeur, true);
        TsolBroadcastOctet[i] = boite(FSolution, QStringLiteral("TsolBroadcastOctet_") + numero(i),
                                      QStringLiteral("Solution : octet %1 de l'adresse de broadcast").arg(i), largeur,
                                      true);
        TsolBroadcastOctetBin[i] = boite(
            FSolution, QStringLiteral("TsolBroadcastOctetBin_") + numero(i),
            QStringLiteral("Solution : octet %1 de l'adresse de broadcast en binaire").arg(i), largeur, true);
        // Only the binary boxes take the octet font. The decimal boxes keep the window font.
        TSolsrOctetBin[i]->setFont(machine);
        TsolBroadcastOctetBin[i]->setFont(machine);
    }
    rangee(grille, 1, ligneNumero, TSolsrOctet, true);
    rangee(grille, 2, etiquette(FSolution, "Label12", QStringLiteral("en binaire")), TSolsrOctetBin, false);
    rangee(grille, 3, etiquette(FSolution, "Label11", QStringLiteral("Adresse de broadcast :")), TsolBroadcastOctet,
           true);
    rangee(grille, 4, etiquette(FSolution, "Label6", QStringLiteral("en binaire")), TsolBroadcastOctetBin, false);
    // The two "en binaire" captions are indented 24 pixels so they read as sub-rows. The names
    // must match the ones given just above, since findChild looks them up by name.
    for (const char* nom : {"Label12", "Label6"})
        FSolution->findChild<QLabel*>(QLatin1String(nom))->setIndent(24);

    // Hidden until the learner answers; its place stays reserved so that the window does
    // not change size when it appears.
    QSizePolicy politique = FSolution->sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    FSolution->setSizePolicy(politique);
    FSolution->hide();
    return FSolution;
}

QWidget* FSousReseau::ConstruireColonneDroite()
{
    auto* colonne = new QWidget(this);
    Controles::DonnerRole(colonne, QAccessible::Grouping, QStringLiteral("Compteurs et commandes"));
    auto* pile = new QVBoxLayout(colonne);
    pile->setContentsMargins(0, 0, 0, 0);

    auto* frame2 = new QGroupBox(colonne);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setAccessibleName(QStringLiteral("Appréciation"));
    auto* cadreVisage = new QVBoxLayout(frame2);
    const QSize cote(kCoteVisage, kCoteVisage);
    // The three source pictures from Visages::CreerSources are unpacked in order: winning,
    // neutral, losing.
    std::tie(ImaGagne, ImaNeutre, ImaPerdu) = std::tuple_cat(Visages::CreerSources(frame2, cote));
    ImaVisage = etiquette(frame2, "ImaVisage", QString());
    ImaVisage->setFixedSize(cote);
    cadreVisage->addWidget(ImaVisage, 0, Qt::AlignCenter);
    pile->addWidget(frame2, 0, Qt::AlignHCenter);

    LNombreExo = etiquette(colonne, "LNombreExo", QStringLiteral("Nombre d'exercice(s) :"));
    LNombreErreur = etiquette(colonne, "LNombreErreur", QStringLiteral("Nombre d'erreur(s) :"));
    // The counters take the room of their widest texts, so that the window never grows with them.
    LNombreExo->setMinimumWidth(
        LNombreExo->fontMetrics().horizontalAdvance(QStringLiteral("Nombre d'exercices : ") + QString::number(CompteurMax)));
    LNombreErreur->setMinimumWidth(
        LNombreErreur->fontMetrics().horizontalAdvance(QStringLiteral("Nombre d'erreurs : ") + QString::number(CompteurMax)));
    pile->addWidget(LNombreExo);
    pile->addWidget(LNombreErreur);
    pile->addStretch(1);

    Bcommencer = bouton(colonne, "Bcommencer", QStringLiteral("&Générer"), QStringLiteral("Générer un exercice"),
                        QStringLiteral("Pour démarrer le générateur d'adresse"));
    bArreter = bouton(colonne, "bArreter", QStringLiteral("&Arrêter"), QStringLiteral("Arrêter le générateur"),
                      QStringLiteral("Pour arrêter le générateur d'adresse"));
    BReponse = bouton(colonne, "BReponse", QStringLiteral("&J'ai répondu"), QStringLiteral("Voir le corrigé"),
                      QStringLiteral("Pour voir le corrigé"));
    BRetour = bouton(colonne, "BRetour", QStringLiteral("&Retour"), QStringLiteral("Retour au menu principal"));
    // "&Générer" and "&Arrêter" share one place; only one of them is ever visible.
    auto* place = new QGridLayout;
    place->addWidget(Bcommencer, 0, 0);
    place->addWidget(bArreter, 0, 0);
    pile->addLayout(place);
    pile->addWidget(BReponse);
    pile->addWidget(BoutonExplication());
    pile->addWidget(BRetour);
    // The generator runs from the start, so "Arrêter" is the one shown.
    Bcommencer->hide();


    // A fresh window greets the learner with the winning face.
    ImaVisage->setPixmap(ImaGagne->pixmap());
    ImaVisage->setAccessibleName(ImaGagne->accessibleName());
    return colonne;
}

void FSousReseau::Form_Load()
{
    CentrerFenetre(this);
    // The answer button starts disabled at load.
    BReponse->setEnabled(false);
}

void FSousReseau::AfficherSujet()
{
    // Writes only the four address octets. The mask, the numbers and the solution are written by
    // SujetTire.
    for (int i = 1; i <= 4; ++i)
        LOctet[i]->setText(QString::number(m_exercice.AdresseReseau[i]));
}

void FSousReseau::SujetTire()
{
    AfficherSujet();
    const ExerciceSousReseau& e = m_exercice;
    LClasse->setText(QString::number(e.Classe));
    // The solution texts are filled in now, while FSolution stays hidden until AfficherCorrection
    // shows it.
    TSolNbSousReseau->setText(e.SolNbSousReseau);
    for (int i = 1; i <= 4; ++i) {
        LMasque[i]->setText(e.MasqueBinaire[i]);
        TSolsrOctet[i]->setText(e.SolsrOctet[i]);
        TSolsrOctetBin[i]->setText(e.SolsrOctetBin[i]);
        TsolBroadcastOctet[i]->setText(e.SolBroadcastOctet[i]);
        TsolBroadcastOctetBin[i]->setText(e.SolBroadcastOctetBin[i]);
    }
    LNumSR1->setText(QString::number(e.NumSousReseau));
    // The subnet number asked and the one in the solution are the same number.
    LNumSR2->setText(LNumSR1->text());
    TNbSousReseau->setFocus();
}

QList<QLineEdit*> FSousReseau::ChampsReponse() const
{
    // Nine boxes: the count, then the four subnet octets, then the four broadcast octets.
    // LireReponse and AfficherCorrection both use this list, so answer i and mark i refer to the
    // same box.
    QList<QLineEdit*> champs{TNbSousReseau};
    for (int i = 1; i <= 4; ++i)
        champs << TsrOctet[i];
    for (int i = 1; i <= 4; ++i)
        champs << TbroadcastOctet[i];
    return champs;
}

QStringList FSousReseau::LireReponse() const
{
    QStringList textes;
    for (const QLineEdit* t : ChampsReponse())
        textes << t->text();
    return textes;
}

void FSousReseau::AfficherCorrection(const Correction& correction)
{
    FSolution->show();
    const QList<QLineEdit*> champs = ChampsReponse();
    // MarquerFausses takes QWidget pointers, so the list of line edits is copied into that type.
    MarquerFausses(QList<QWidget*>(champs.begin(), champs.end()), correction);
}

// The address octets and the solution boxes are not cleared here. SujetTire rewrites all of them.
void FSousReseau::ViderReponse()
{
    FSolution->hide();
    LNumSR1->clear();
    LNumSR2->clear();
    for (int i = 1; i <= 4; ++i)
        LMasque[i]->clear();
    for (QLineEdit* t : ChampsReponse()) {
        t->clear();
        Marquer(t, true);
    }
}

void FSousReseau::DecrireVisage(QLabel* vue, QLabel* source, Visage visage)
{
    Q_UNUSED(visage)
    vue->setAccessibleName(source->accessibleName());
}

void FSousReseau::mnu_full_Click()
{
    // The rule cannot be switched off: the subnet count always leaves out the all-zeros
    // and all-ones fields. The item only states it.
    if (!mnu_full->isChecked())
        mnu_full->setChecked(true);
}

Explication FSousReseau::Expliquer() const
{
    // The leading :: picks the free function Expliquer, which the member of the same name would
    // otherwise hide.
    return ::Expliquer(m_exercice);
}
