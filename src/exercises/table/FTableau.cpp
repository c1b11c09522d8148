/*
 * Window of the fourteen-zone table exercise. Each zone has a caption, a clickable answer cell and
 * a solution box, and the zones sit in six frames beside a column of buttons. The model holds
 * every value; each handler changes the model and then calls AfficherCellules to repaint all cells
 * from it. A session runs Commencer, which asks the model for a subject, possibly through the
 * teacher's questions. Cell clicks then ask for answers, "J'ai fini" reveals Corriger, and
 * Corriger shows the solutions and emits Corrige. Any dialog may outlive the window, so each
 * handler that opens one checks a QPointer before touching members again.
 */
#include "FTableau.h"
#include "ExplicationTableau.h"
#include "Controles.h"
#include "Dialogues.h"
#include "FPrincipal.h"
#include "FRapport.h"
#include "Globales.h"
#include "ParametresSalle.h"
#include "basZUPresentation.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Used for both the frames' grids and the heading row, so the headings line up with the cell
// columns.
constexpr int kMargeCadre = 4;
constexpr int kEspace = 4;

// An answer cell: a white box that asks for its answer when clicked, or when Space or
// Enter is pressed while it has the focus. A disabled cell (a given zone) does not react.
class CaseReponse : public QLabel
{
public:
    // StrongFocus lets Tab and clicks reach the cell; autoFillBackground makes the Window colour
    // set by Peindre fill the box.
    explicit CaseReponse(QWidget* parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setFrameShape(QFrame::Box);
        setLineWidth(1);
        setIndent(4);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // A given value stays readable: dark blue (as far as it reads on `fond`) rather than the
    // faint grey of disabled text. On the red of a mark, black.
    void Peindre(const QColor& fond, bool marque)
    {
        // Given cells are disabled by AfficherCellules, so only the Disabled role carries the dark
        // blue, and active or inactive text keeps the palette's colour.
        const QColor texte = QApplication::palette().color(QPalette::WindowText);
        const QColor donnee = marque ? QColor(Qt::black) : Controles::Lisible(QColor(0, 0, 128), fond, texte);
        QPalette p = palette();
        p.setColor(QPalette::Window, fond);
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text}) {
            p.setColor(QPalette::Active, r, marque ? QColor(Qt::black) : texte);
            p.setColor(QPalette::Inactive, r, marque ? QColor(Qt::black) : texte);
            p.setColor(QPalette::Disabled, r, donnee);
        }
        setPalette(p);
    }

    // Left empty, the cell ignores clicks and keys; ConstruireTableau sets it to LRep_Click with
    // the cell's zone number.
    std::function<void()> clic;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The release must fall inside the cell, so pressing and then dragging off it cancels the
        // click; a disabled widget receives no mouse events in Qt.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic)
            clic();
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        // Other keys go on to QLabel so that Tab and the like keep their usual handling.
        if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && clic) {
            clic();
            return;
        }
        QLabel::keyPressEvent(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        // QLabel draws no focus frame, so one is drawn 2 pixels inside the box once the label has
        // painted.
        QLabel::paintEvent(e);
        if (!hasFocus())
            return;
        QStylePainter peintre(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        peintre.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

// The table's buttons stand in one column of the column's width.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& accessible)
{
    QPushButton* b = Controles::Bouton(parent, nom, texte, accessible);
    // A Preferred width lets the column's layout stretch each button to the column; the fixed
    // height keeps them from growing vertically.
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

// A cell holds the widest value of the table, an address in 32 binary digits, whatever
// the font; every cell has that size, so that the window never grows with its values.
QSize TailleCase(const QLabel* modele)
{
    const QFontMetrics mesure = modele->fontMetrics();
    const int cadre = 2 * modele->frameWidth();
    // Room for 32 zeros plus the frame and indent on both sides and 2 pixels spare; the height
    // adds 7 pixels to one line of text and the frame.
    return {mesure.horizontalAdvance(QString(32, QLatin1Char('0'))) + cadre + 2 * modele->indent() + 2,
            mesure.height() + cadre + 7};
}

QLabel* Libelle(QWidget* parent, const QString& nom, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    // Plain text, so a value or caption is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The solution column and its headings keep their room while hidden, so that the window
// does not change size at the correction.
void GarderPlace(QWidget* w)
{
    QSizePolicy politique = w->sizePolicy();
    // Without this, hiding the solution column would let the layout shrink and the window jump at
    // each correction.
    politique.setRetainSizeWhenHidden(true);
    w->setSizePolicy(politique);
}

// Frames of the table, in their order on screen: name number, caption, first and last zone.
struct Cadre
{
    // Index into Frame; zones premiere to derniere inclusive become its rows, in order.
    int numero;
    const char* titre;
    int premiere;
    int derniere;
};
// Each of the zones 1 to 14 falls in exactly one frame. The frames appear in zone order while
// their name numbers do not, so Frame2 comes first.
constexpr Cadre kCadres[] = {
    {2, " Adresse  - Classe ", 1, 3},
    {1, " Le masque utilisé ", 4, 5},
    {3, " Structure de l'adresse (Res - SRes - Noeud)", 6, 8},
    {4, " Sous-réseaux / Hôtes (RFC 1860) ", 9, 10},
    {5, " Adresse Réseau du Sous-Réseau - Broadcast du Sous-Réseau", 11, 12},
    {6, " Numéro d'ordre (sous-réseau, poste) parmi les combinaisons exploitables ", 13, 14},
};

const QString kMessageAccueil = QStringLiteral("Cliquer sur le bouton Commencer...");

} // namespace

FTableau::FTableau()
{
    // Disposer must run last because it places the widgets the two builders create.
    setObjectName(QStringLiteral("FTableau"));
    setWindowTitle(QStringLiteral("Tableau à compléter"));
    ConstruireTableau();
    ConstruireBoutons();
    Disposer();
}

void FTableau::ConstruireTableau()
{
    QSize taille;
    for (int i = 1; i <= Tableau::NbZones; ++i) {
        Label[i] = Libelle(this, QStringLiteral("Label_%1").arg(i), Tableau::Libelle(i));

        auto* cellule = new CaseReponse(this);
        cellule->setObjectName(QStringLiteral("LRep_%1").arg(i));
        // Every cell gets the same size from the same font, and the last value is reused for the
        // column headings below.
        taille = TailleCase(cellule);
        cellule->setFixedSize(taille);
        cellule->clic = [this, i] { LRep_Click(i); };
        LRep[i] = cellule;

        LSol[i] = Libelle(this, QStringLiteral("LSol_%1").arg(i), QString());
        LSol[i]->setFixedSize(taille);
        LSol[i]->setFrameShape(QFrame::Panel);
        LSol[i]->setFrameShadow(QFrame::Sunken);
        LSol[i]->setIndent(4);
        LSol[i]->setAutoFillBackground(true);
        LSol[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The palette's base, tinted a little green.
        const QColor base = palette().color(QPalette::Base);
        const QColor vert(0, 128, 0);
        // 92 % of the palette's base plus 8 % green. On a white base that gives about (0.92, 0.96,
        // 0.92), so the solutions read as a light green column that follows a dark theme too.
        Controles::Colorer(LSol[i], QPalette::Window,
                           QColor::fromRgbF(0.92f * base.redF() + 0.08f * vert.redF(),
                                            0.92f * base.greenF() + 0.08f * vert.greenF(),
                                            0.92f * base.blueF() + 0.08f * vert.blueF()));
        LSol[i]->setAccessibleName(QStringLiteral("Solution ") + Tableau::Libelle(i));
        GarderPlace(LSol[i]);
    }
    // The captions share one width, so that the cells of the six frames line up.
    int largeurLibelle = 0;
    // The widest caption sets every caption's width, since captions in different frames sit in
    // separate grids.
    for (int i = 1; i <= Tableau::NbZones; ++i)
        largeurLibelle = std::max(largeurLibelle, Label[i]->sizeHint().width());
    for (int i = 1; i <= Tableau::NbZones; ++i)
        Label[i]->setFixedWidth(largeurLibelle);
    for (const Cadre& c : kCadres) {
        // The frames are only created here; Disposer gives each its grid of rows.
        Frame[c.numero] = new QGroupBox(QString::fromUtf8(c.titre), this);
        Frame[c.numero]->setObjectName(QStringLiteral("Frame%1").arg(c.numero));
    }
    LCopie = Libelle(this, QStringLiteral("LCopie"), QStringLiteral("Vos réponses"));
    LSolution = Libelle(this, QStringLiteral("LSolution"), QStringLiteral("Le corrigé"));
    for (QLabel* titre : {LCopie, LSolution}) {
        QFont gras = titre->font();
        gras.setBold(true);
        titre->setFont(gras);
        // A heading as wide as a cell, centred, sits over its own column.
        titre->setFixedWidth(taille.width());
        titre->setAlignment(Qt::AlignCenter);
        GarderPlace(titre);
    }
    LMessage = Libelle(this, QStringLiteral("LMessage"), QString());
    LMessage->setWordWrap(true);
    // Two lines of text plus margin, so that the two-line instructions of Commencer fit without
    // resizing the window.
    LMessage->setMinimumHeight(2 * LMessage->fontMetrics().lineSpacing() + 8);
    LMessage->setFrameShape(QFrame::StyledPanel);
    LMessage->setAccessibleName(QStringLiteral("Message"));
    QPalette bleu = LMessage->palette();
    bleu.setColor(QPalette::WindowText, Controles::Lisible(QColor(0, 0, 160), bleu.color(QPalette::Window),
                                                           bleu.color(QPalette::WindowText)));
    LMessage->setPalette(bleu);
}

void FTableau::ConstruireBoutons()
{
    BRetour = Bouton(this, "BRetour", QStringLiteral("&Retour"), QStringLiteral("Retour au menu principal"));
    Bcommencer = Bouton(this, "Bcommencer", QStringLiteral("&Commencer"), QStringLiteral("Commencer un tableau"));
    BFini = Bouton(this, "BFini", QStringLiteral("&J'ai fini"), QStringLiteral("J'ai fini"));
    BCorriger = Bouton(this, "BCorriger", QStringLiteral("&Corriger"), QStringLiteral("Corriger le tableau"));
    BImprimer = Bouton(this, "BImprimer", QStringLiteral("&Imprimer"), QStringLiteral("Rapport du tableau"));
    Bzu = Bouton(this, "Bzu", QStringLiteral("&zu"), QStringLiteral("Remplir le tableau avec la solution"));
    BClasse = Bouton(this, "BClasse", QStringLiteral("&Classe"), QStringLiteral("Enseignant : imposer la classe"));
    BNbBitSR = Bouton(this, "BNbBitSR", QStringLiteral("&Nb bits SR"),
                      QStringLiteral("Enseignant : imposer le nombre de bits de sous-réseau"));
    BRangSR = Bouton(this, "BRangSR", QStringLiteral("&Rang SR"), QStringLiteral("Enseignant : imposer le rang du sous-réseau"));
    BRangNoeud = Bouton(this, "BRangNoeud", QStringLiteral("Rang &Noeud"), QStringLiteral("Enseignant : imposer le rang du noeud"));
    // Each teacher button is paired with the handler that sets its choice flag in the model.
    const std::pair<QPushButton*, void (FTableau::*)()> choix[] = {
        {BClasse, &FTableau::BClasse_Click},
        {BNbBitSR, &FTableau::BNbBitSR_Click},
        {BRangSR, &FTableau::BRangSR_Click},
        {BRangNoeud, &FTableau::BRangNoeud_Click},
    };
    for (const auto& [b, clic] : choix) {
        b->setCheckable(true);
        b->setToolTip(QStringLiteral("Enseignant : la valeur sera demandée à chaque nouveau tableau"));
        Controles::SurClic(b, [this, clic = clic] { (this->*clic)(); });
        // A teacher's choice holds until the window closes: whatever releases the button
        // (a second click, a screen reader's toggle) finds it down again.
        connect(b, &QPushButton::toggled, this, [b = b](bool coche) {
            if (!coche)
                Controles::Cocher(b);
        });
    }

    connect(BRetour, &QPushButton::clicked, this, &FTableau::BRetour_Click);
    connect(Bcommencer, &QPushButton::clicked, this, &FTableau::Bcommencer_Click);
    connect(BFini, &QPushButton::clicked, this, &FTableau::BFini_Click);
    connect(BCorriger, &QPushButton::clicked, this, &FTableau::BCorriger_Click);
    connect(BImprimer, &QPushButton::clicked, this, &FTableau::BImprimer_Click);
    connect(Bzu, &QPushButton::clicked, this, &FTableau::Bzu_Click);
}

void FTableau::Disposer()
{
    // Headings above the two columns of cells; the row keeps its height while they are hidden.
    auto* entete = new QWidget(this);
    Controles::DonnerRole(entete, QAccessible::Grouping, QStringLiteral("Titres des colonnes"));
    entete->setFixedHeight(LCopie->sizeHint().height() + 4);
    auto* titres = new QHBoxLayout(entete);
    titres->setContentsMargins(kMargeCadre + 1, 0, kMargeCadre, 0);
    titres->setSpacing(kEspace);
    // After setFixedWidth, the caption's minimum width is the shared caption width, so the first
    // heading starts above the answer cells.
    titres->addSpacing(Label[1]->minimumWidth());
    titres->addWidget(LCopie);
    titres->addWidget(LSolution);
    titres->addStretch();

    auto* tableau = new QVBoxLayout;
    tableau->setSpacing(4);
    tableau->addWidget(entete);
    for (const Cadre& c : kCadres) {
        auto* grille = new QGridLayout(Frame[c.numero]);
        grille->setContentsMargins(kMargeCadre, 3, kMargeCadre, 4);
        grille->setHorizontalSpacing(kEspace);
        grille->setVerticalSpacing(2);
        for (int i = c.premiere; i <= c.derniere; ++i) {
            grille->addWidget(Label[i], i - c.premiere, 0);
            grille->addWidget(LRep[i], i - c.premiere, 1);
            grille->addWidget(LSol[i], i - c.premiere, 2);
        }
        // An empty fourth column takes the extra width, which keeps the three fixed-size columns
        // packed to the left.
        grille->setColumnStretch(3, 1);
        tableau->addWidget(Frame[c.numero]);
    }
    tableau->addWidget(LMessage);

    // The buttons are read after the whole table, as one group beside it.
    auto* commandes = new QWidget(this);
    Controles::DonnerRole(commandes, QAccessible::Grouping, QStringLiteral("Commandes du tableau"));
    auto* boutons = new QVBoxLayout(commandes);
    boutons->setContentsMargins(0, 0, 0, 0);
    boutons->addWidget(Bcommencer);
    boutons->addWidget(BFini);
    boutons->addWidget(BCorriger);
    boutons->addWidget(BoutonExplication());
    boutons->addSpacing(12);
    boutons->addWidget(BImprimer);
    boutons->addStretch();
    for (QPushButton* b : {BClasse, BNbBitSR, BRangSR, BRangNoeud, Bzu})
        boutons->addWidget(b);
    boutons->addSpacing(24);
    boutons->addWidget(BRetour);

    auto* fenetre = new QHBoxLayout(this);
    fenetre->setContentsMargins(6, 6, 6, 6);
    fenetre->setSpacing(6);
    // Only the table stretches with the window; the button column keeps its own width.
    fenetre->addLayout(tableau, 1);
    fenetre->addWidget(commandes);

    QWidget* precedent = nullptr;
    // Tab goes through the cells in zone order, which is also their order on screen, then through
    // the buttons in their column order.
    for (int i = 1; i <= Tableau::NbZones; ++i) {
        if (precedent)
            setTabOrder(precedent, LRep[i]);
        precedent = LRep[i];
    }
    for (QPushButton* b : {Bcommencer, BFini, BCorriger, BoutonExplication(), BImprimer, BClasse, BNbBitSR, BRangSR, BRangNoeud, Bzu, BRetour}) {
        setTabOrder(precedent, b);
        precedent = b;
    }
}

void FTableau::Form_Load()
{
    // The table is emptied before the model opens, and the solution boxes are hidden, so a
    // reopened window shows no previous values.
    VideTableau();
    m_modele.Ouvrir();
    AfficherCellules();
    LMessage->setText(kMessageAccueil);
    // A lab may keep the teacher's buttons off the learners' screens.
    const bool enseignant = ParametresSalle::BoutonsEnseignant();
    // The casts to QWidget give the initializer list one element type.
    for (QWidget* w : {static_cast<QWidget*>(BClasse), static_cast<QWidget*>(BNbBitSR), static_cast<QWidget*>(BRangSR),
                       static_cast<QWidget*>(BRangNoeud), static_cast<QWidget*>(Bzu)})
        w->setVisible(enseignant);
    BImprimer->show();
    for (QWidget* w : {static_cast<QWidget*>(BFini), static_cast<QWidget*>(BCorriger), static_cast<QWidget*>(LCopie),
                       static_cast<QWidget*>(LSolution)})
        w->hide();
    DefinirBoutonParDefaut(Bcommencer);
    // The keyboard starts on the step's button, not in a cell that would ask for an answer.
    Bcommencer->setFocus();
    adjustSize();
    CentrerFenetre(this);
}

void FTableau::Form_QueryUnload(bool& annuler)
{
    // annuler is never set, so closing is never refused.
    Q_UNUSED(annuler)
    // Leaving the table by any means brings the main window back.
    FPrincipal::Revenir();
}

void FTableau::BRetour_Click()
{
    Decharger();
}

ModeleTableau::Demandeur FTableau::Demandeur()
{
    // The model asks the teacher through this function. The window may close or be destroyed while
    // a dialog is open, so it checks before and after each dialog. A nullopt then tells the model
    // that no answer will come.
    QPointer<FTableau> moi(this);
    return [moi](const QString& invite, const QString& titre) -> std::optional<QString> {
        // Once the window is closed or the program ends, nobody is left to answer.
        if (!moi || !moi->isVisible())
            return std::nullopt;
        const QString reponse = Dialogues::InputBox(invite, titre);
        if (!moi || !moi->isVisible())
            return std::nullopt;
        return reponse;
    };
}

void FTableau::Bcommencer_Click()
{
    // The previous correction is dropped first so the new table starts without red marks.
    OublierCorrection();
    LMessage->setText(QStringLiteral("Cliquer sur chaque zone blanche pour compléter le tableau") + CRLF
                      + QStringLiteral("Quand vous avez terminé, cliquer sur le bouton 'J'ai Fini'"));
    BFini->show();
    DefinirBoutonParDefaut(BFini);
    LCopie->show();
    LSolution->hide();
    Bcommencer->hide();
    for (int i = 1; i <= Tableau::NbZones; ++i)
        LSol[i]->hide();
    // The cells are emptied on screen before the teacher's questions, so that an answer
    // is never read against the previous table.
    m_modele.ViderCellules();
    AfficherCellules();
    QPointer<FTableau> moi(this);
    m_modele.PoserSujet(Demandeur());
    // If the window was destroyed during the teacher's questions, no member may be touched.
    if (!moi)
        return;
    AfficherCellules();
    // The answer starts in the first cell to fill.
    for (int i = 1; i <= Tableau::NbZones; ++i) {
        if (LRep[i]->isEnabled()) {
            LRep[i]->setFocus();
            break;
        }
    }
}

void FTableau::GenererTableau()
{
    m_modele.GenererTableau(Demandeur());
    AfficherCellules();
}

void FTableau::MelangeNumExo()
{
    m_modele.MelangeNumExo();
}

void FTableau::VideTableau()
{
    // Clears the model's table and hides the solution boxes; the cells keep their text until the
    // next AfficherCellules.
    m_modele.VideTableau();
    for (int i = 1; i <= Tableau::NbZones; ++i)
        LSol[i]->hide();
}

void FTableau::InitTabZ()
{
    m_modele.InitTabZ();
}

void FTableau::EcrireUneValeurDuTableauDansFormulaire(int index, const QString& valeur)
{
    // The written value is shown at once, since the cells only change on AfficherCellules.
    m_modele.EcrireUneValeurDuTableauDansFormulaire(index, valeur);
    AfficherCellules();
}

void FTableau::LRep_Click(int index)
{
    // Out-of-range zones and given zones are ignored, so a given value can never be overwritten
    // from the window.
    if (index < 1 || index > Tableau::NbZones || m_modele.EstDonnee(index))
        return;
    QPointer<FTableau> moi(this);
    const QString reponse = Dialogues::InputBox(QStringLiteral("Tapez votre réponse... "), Tableau::Description(index));
    // The input dialog can outlive the window, and then the answer is dropped.
    if (!moi)
        return;
    m_modele.Repondre(index, reponse);
    AfficherCellules();
}

void FTableau::Bzu_Click()
{
    m_modele.RemplirAvecSolution();
    AfficherCellules();
}

void FTableau::MarquerChoix(QPushButton* bouton)
{
    // The choice holds until the window closes: the button stays down.
    Controles::Cocher(bouton);
}

void FTableau::BClasse_Click()
{
    // The flag asks the model to prompt for the class at each new table, through Demandeur.
    m_modele.ChoixClasse = true;
    MarquerChoix(BClasse);
}

void FTableau::BNbBitSR_Click()
{
    m_modele.ChoixNbBitSR = true;
    MarquerChoix(BNbBitSR);
}

void FTableau::BRangSR_Click()
{
    m_modele.ChoixRangSR = true;
    MarquerChoix(BRangSR);
}

void FTableau::BRangNoeud_Click()
{
    m_modele.ChoixRangNoeud = true;
    MarquerChoix(BRangNoeud);
}

void FTableau::BFini_Click()
{
    // Nothing is checked at this step; it only hands over to Corriger.
    BCorriger->show();
    DefinirBoutonParDefaut(BCorriger);
    BCorriger->setFocus();
    BFini->hide();
    LMessage->setText(QStringLiteral("Pour voir la solution, cliquer sur le bouton 'Corriger'"));
}

void FTableau::BCorriger_Click()
{
    LCopie->show();
    for (int i = 1; i <= Tableau::NbZones; ++i)
        LSol[i]->show();
    // The heading is reset on each correction so that a previous special case does not leave "Une
    // proposition" on an ordinary table.
    LSolution->setText(QStringLiteral("Le corrigé"));
    if (m_modele.CasSpecial) {
        LSolution->setText(QStringLiteral("Une proposition"));
        QPointer<FTableau> moi(this);
        Dialogues::MsgBox(ModeleTableau::TexteAvertissement(), Dialogues::Boutons::Ok, Dialogues::Icone::Exclamation,
                          ModeleTableau::TitreAvertissement());
        // The warning can outlive the window; the correction is then skipped.
        if (!moi)
            return;
    }
    // Corriger returns the message to show, and the cells are repainted afterwards so its red
    // marks and solutions appear.
    LMessage->setText(m_modele.Corriger());
    AfficherCellules();
    LSolution->show();
    BCorriger->hide();
    Bcommencer->show();
    DefinirBoutonParDefaut(Bcommencer);
    Bcommencer->setFocus();
    // Listeners receive the model's result after the window shows the correction.
    emit Corrige(m_modele.ResultatCorrection());
}

void FTableau::BImprimer_Click()
{
    // The report text is read before the report window is loaded; when loading gives no window,
    // nothing is shown.
    const QString texte = m_modele.TexteRapport();
    QPointer<FRapport> rapport = Fenetres::Charger<FRapport>();
    if (!rapport)
        return;
    rapport->DefinirTexte(texte);
    rapport->AfficherModal();
}

void FTableau::AfficherCellules()
{
    const QColor blanc = palette().color(QPalette::Base);
    for (int i = 1; i <= Tableau::NbZones; ++i) {
        const QString& valeur = m_modele.Cellule(i);
        LRep[i]->setText(valeur);
        // A given zone is disabled, so it takes no click or key and Peindre's Disabled colour
        // shows its value in dark blue.
        LRep[i]->setEnabled(!m_modele.EstDonnee(i));
        // Every LRep entry was created as a CaseReponse in ConstruireTableau.
        static_cast<CaseReponse*>(LRep[i])->Peindre(m_modele.EstRouge(i) ? Rouge : blanc, m_modele.EstRouge(i));
        // Said aloud what the colours show.
        QString nom = QStringLiteral("Votre réponse ") + Tableau::Libelle(i) + QStringLiteral(" : ") + valeur;
        if (m_modele.EstDonnee(i))
            nom += QStringLiteral(" (donnée du sujet)");
        else if (m_modele.EstRouge(i))
            nom += QStringLiteral(" (fausse)");
        LRep[i]->setAccessibleName(nom);
        LRep[i]->setAccessibleDescription(Tableau::Description(i).trimmed());
        LSol[i]->setText(m_modele.TabSolution[i]);
    }
}

Explication FTableau::Expliquer() const
{
    // The leading :: calls the free function from ExplicationTableau rather than this member.
    return ::Expliquer(m_modele);
}
