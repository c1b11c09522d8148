/*
 * Builds the supernet exercise window: a subject line with the block size and first network, three
 * rows of four answer boxes, a solution group hidden until correction, and the buttons, counters
 * and face. Unlike the subnet window, the octet arrays here are std::array indexed 0 to 3.
 * m_modele holds the subject and its solution. AfficherSujet and AfficherSolution copy its texts
 * into the widgets, and LireReponse reads the twelve answers in ChampsReponse order. The build
 * order matters, and the window's size is held fixed by the main layout.
 */
#include "FSurReseau.h"
#include "ExplicationSurReseau.h"
#include "Controles.h"
#include "Dialogues.h"
#include "Images.h"
#include "Visages.h"
#include "basZUPresentation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCoteVisage = 48;

// Example: "TIpOctet" and 2 give "TIpOctet_2".
QString NomIndice(const char* nom, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

// A row of four octet boxes; `role` completes "Octet n ..." for screen readers.
std::array<QLineEdit*, 4> CasesOctets(QWidget* parent, const char* nom, const QString& role, int largeur,
                                      bool lectureSeule)
{
    std::array<QLineEdit*, 4> cases{};
    // i runs from 1 so that names and accessible names count octets 1 to 4, while the array slot
    // is i − 1.
    for (int i = 1; i <= 4; ++i) {
        auto* t = new QLineEdit(parent);
        t->setObjectName(NomIndice(nom, i));
        t->setAccessibleName(QStringLiteral("Octet %1 %2").arg(i).arg(role));
        t->setAlignment(Qt::AlignCenter);
        t->setFixedWidth(largeur);
        t->setReadOnly(lectureSeule);
        if (lectureSeule)
            t->setFocusPolicy(Qt::NoFocus);
        cases[i - 1] = t;
    }
    return cases;
}

std::array<QLabel*, 4> LabelsOctets(QWidget* parent, const char* nom, const QString& accessible, int largeur)
{
    std::array<QLabel*, 4> labels{};
    for (int i = 1; i <= 4; ++i) {
        auto* l = new QLabel(parent);
        l->setObjectName(NomIndice(nom, i));
        // accessible is a template whose %1 receives the octet number.
        l->setAccessibleName(accessible.arg(i));
        // Plain text, so a subject or solution text is never read as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setFixedWidth(largeur);
        labels[i - 1] = l;
    }
    return labels;
}

QLabel* Libelle(QWidget* parent, const char* nom, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setTextFormat(Qt::PlainText);
    return l;
}

template<class Case>
void RangerOctets(QGridLayout* grille, int ligne, int colonne, const std::array<Case*, 4>& cases)
{
    // The four cells take columns colonne to colonne + 3 of the row.
    for (int i = 0; i < 4; ++i)
        grille->addWidget(cases[i], ligne, colonne + i, Qt::AlignCenter);
}

} // namespace

FSurReseau::FSurReseau()
    : FExercice(true)
{
    setWindowTitle(QStringLiteral("Les sur-réseaux (SUPERnet)"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // ConstruireSolution must run before ConstruireBoutons, which connects BComplement. Disposer
    // runs last, because it places every widget built before it.
    ConstruireSujet();
    ConstruirePropositions();
    ConstruireSolution();
    ConstruireBoutons();
    ConstruireCompteurs();
    Disposer();

    DefinirCycle(Bcommencer, bArreter, BReponse, BRetour);
    DefinirCompteurs(LNombreExo, LNombreErreur);
    DefinirVisages(ImaVisage, {ImaGagne, ImaNeutre, ImaPerdu}, Visage::Gagne);
}

void FSurReseau::ConstruireSujet()
{
    Label1 = Libelle(this, "Label1", QStringLiteral("Création d'un agrégat de "));
    LTailleBloc = new QLabel(QStringLiteral("2"), this);
    LTailleBloc->setObjectName(QStringLiteral("LTailleBloc"));
    LTailleBloc->setTextFormat(Qt::PlainText);
    LTailleBloc->setAccessibleName(QStringLiteral("Nombre de réseaux de classe C du bloc"));
    LTailleBloc->setAlignment(Qt::AlignCenter);
    LTailleBloc->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont gras = LTailleBloc->font();
    gras.setBold(true);
    LTailleBloc->setFont(gras);
    Label2 = Libelle(this, "Label2", QStringLiteral("adresses RÉSEAU de classe C contigües"));
    Label3 = Libelle(this, "Label3", QStringLiteral("Première adresse réseau du bloc"));
    LOctet = LabelsOctets(this, "LOctet", QStringLiteral("Octet %1 de la première adresse réseau du bloc"), 48);
    for (QLabel* l : LOctet)
        l->setFont(gras);
    // The generator changes these texts 200 times a second. At a fixed size a new text
    // repaints the label alone; a label free to change size makes the whole window lay
    // itself out again at each tick.
    LTailleBloc->setText(QStringLiteral("4096"));
    // The size is taken with "4096" shown and widened to at least 56 pixels. The label then goes
    // back to "2", and a shorter value never shrinks it.
    LTailleBloc->setFixedSize(LTailleBloc->sizeHint().expandedTo(QSize(56, 0)));
    LTailleBloc->setText(QStringLiteral("2"));
    for (QLabel* l : LOctet)
        l->setFixedHeight(l->sizeHint().height());
}

void FSurReseau::ConstruirePropositions()
{
    FPropositions = new QGroupBox(QStringLiteral("Vos Propositions ...."), this);
    FPropositions->setObjectName(QStringLiteral("FPropositions"));
    // Disabled once corrected: the answers in it still read.
    Controles::GarderLisibleDesactive(FPropositions);
    Label5 = Libelle(FPropositions, "Label5", QStringLiteral("Quelle est la dernière adresse réseau du bloc"));
    Label7 = Libelle(FPropositions, "Label7", QStringLiteral("Quel est le masque du  SUPERNET"));
    Label8 = Libelle(FPropositions, "Label8", QStringLiteral("Quelle est l'adresse RESEAU  du  SUPERNET"));
    TIpOctet = CasesOctets(FPropositions, "TIpOctet", QStringLiteral("de votre dernière adresse réseau du bloc"), 48, false);
    TMasqueOctet = CasesOctets(FPropositions, "TMasqueOctet", QStringLiteral("de votre masque du supernet"), 48, false);
    TsrOctet = CasesOctets(FPropositions, "TsrOctet", QStringLiteral("de votre adresse réseau du supernet"), 48, false);
    // The answer boxes start in the marked state that ViderExercice restores.
    for (const auto& rangee : {TIpOctet, TMasqueOctet, TsrOctet})
        for (QLineEdit* t : rangee)
            Marquer(t, true);

    auto* grille = new QGridLayout(FPropositions);
    grille->setVerticalSpacing(4);
    // Rows are placed as label, boxes, and an 8-pixel spacer before each later group. That gives
    // labels in rows 0, 3 and 6, boxes in rows 1, 4 and 7, spacers in rows 2 and 5, and the
    // stretch in row 8.
    int ligne = 0;
    const std::pair<QLabel*, std::array<QLineEdit*, 4>> rangees[] = {
        {Label5, TIpOctet}, {Label7, TMasqueOctet}, {Label8, TsrOctet}};
    for (const auto& [libelle, cases] : rangees) {
        if (ligne > 0)
            grille->setRowMinimumHeight(ligne++, 8);
        grille->addWidget(libelle, ligne++, 0, 1, 4);
        RangerOctets(grille, ligne++, 0, cases);
    }
    grille->setRowStretch(ligne, 1);
}

void FSurReseau::ConstruireSolution()
{
    FSolution = new QGroupBox(QStringLiteral("La solution  : "), this);
    FSolution->setObjectName(QStringLiteral("FSolution"));
    // Hidden until the correction, without the window changing its size.
    QSizePolicy politique = FSolution->sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    FSolution->setSizePolicy(politique);

    const QFont fixe = PoliceCourier(font().pointSize());
    // Eight zeros in the fixed font plus 14 pixels, so a full binary octet fits its box.
    const int largeurBinaire = QFontMetrics(fixe).horizontalAdvance(QStringLiteral("00000000")) + 14;
    TSolIpOctet = CasesOctets(FSolution, "TSolIpOctet", QStringLiteral("de la dernière adresse du bloc (solution)"), 48, true);
    TSolBinDebIpOctet = CasesOctets(FSolution, "TSolBinDebIpOctet", QStringLiteral("de la première adresse en binaire"),
                                    largeurBinaire, true);
    TSolBinIpOctet = CasesOctets(FSolution, "TSolBinIpOctet", QStringLiteral("de la dernière adresse en binaire"),
                                 largeurBinaire, true);
    LBinCommune = LabelsOctets(FSolution, "LBinCommune", QStringLiteral("Groupe %1 de la chaîne binaire commune"),
                               largeurBinaire);
    TsolMasqueOctet = CasesOctets(FSolution, "TsolMasqueOctet", QStringLiteral("du masque du supernet (solution)"), 48, true);
    TSolsrOctet = CasesOctets(FSolution, "TSolsrOctet", QStringLiteral("de l'adresse réseau du supernet (solution)"), 48,
                              true);
    for (const auto& rangee : {TSolBinDebIpOctet, TSolBinIpOctet})
        for (QLineEdit* t : rangee)
            t->setFont(fixe);
    for (QLabel* l : LBinCommune)
        l->setFont(fixe);
    BComplement = Controles::Bouton(FSolution, "BComplement", QStringLiteral("&Complément à lire"), QString(),
                         QStringLiteral("Ce que le masque trouvé représente"));

    auto* grille = new QGridLayout(FSolution);
    grille->setVerticalSpacing(6);
    // The caption goes in column 0 and the four octets in columns 1 to 4 of the same row.
    const auto ranger = [&](int ligne, const char* nom, const QString& texte, const auto& cases) {
        grille->addWidget(Libelle(FSolution, nom, texte), ligne, 0);
        RangerOctets(grille, ligne, 1, cases);
    };
    ranger(0, "Label10", QStringLiteral("Dernière adresse du bloc"), TSolIpOctet);
    ranger(1, "Label6", QStringLiteral("Première adresse en BINAIRE"), TSolBinDebIpOctet);
    ranger(2, "Label9", QStringLiteral("Dernière adresse en BINAIRE"), TSolBinIpOctet);
    ranger(3, "Label13", QStringLiteral("Chaîne binaire commune"), LBinCommune);
    ranger(4, "Label11", QStringLiteral("Masque du SUPERNET"), TsolMasqueOctet);
    ranger(5, "Label12", QStringLiteral("Adresse réseau du SUPERNET"), TSolsrOctet);
    // The complement button spans the four octet columns of row 6, at the right. Row 7 takes the
    // spare height.
    grille->addWidget(BComplement, 6, 1, 1, 4, Qt::AlignRight);
    grille->setRowStretch(7, 1);
    FSolution->hide();
}

void FSurReseau::ConstruireBoutons()
{
    Bcommencer = Controles::Bouton(this, "Bcommencer", QStringLiteral("&Générer"), QString(), QStringLiteral("Pour démarrer le générateur de sujet"));
    bArreter = Controles::Bouton(this, "bArreter", QStringLiteral("&Arrêter"), QString(), QStringLiteral("Pour arrêter le générateur de sujet"));
    BReponse = Controles::Bouton(this, "BReponse", QStringLiteral("&J'ai répondu"), QString(), QStringLiteral("Pour voir le corrigé"));
    BRetour = Controles::Bouton(this, "BRetour", QStringLiteral("&Retour"), QString(), QStringLiteral("Retour au menu principal"));
    // The generator runs from the start, so only "Arrêter" is visible.
    Bcommencer->hide();
    // BComplement must already exist here, which is why ConstruireSolution runs first.
    connect(BComplement, &QPushButton::clicked, this, &FSurReseau::BComplement_Click);
}

void FSurReseau::ConstruireCompteurs()
{
    LNombreExo = Libelle(this, "LNombreExo", QStringLiteral("Nombre d'exercice(s) :"));
    LNombreErreur = Libelle(this, "LNombreErreur", QStringLiteral("Nombre d'erreur(s) :"));

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setAccessibleName(QStringLiteral("Appréciation"));
    ImaVisage = new QLabel(Frame2);
    ImaVisage->setObjectName(QStringLiteral("ImaVisage"));
    ImaVisage->setAccessibleName(QStringLiteral("Appréciation de la dernière réponse"));
    ImaVisage->setFixedSize(kCoteVisage, kCoteVisage);
    auto* pile = new QVBoxLayout(Frame2);
    pile->addWidget(ImaVisage, 0, Qt::AlignCenter);

    // The three source pictures, never shown: the face on view is a copy of one of them.
    std::tie(ImaGagne, ImaNeutre, ImaPerdu) = std::tuple_cat(Visages::CreerSources(this, QSize(kCoteVisage, kCoteVisage)));
}

void FSurReseau::Disposer()
{
    auto* pile = new QVBoxLayout(this);
    // Not resizable; the hidden solution keeps its place, so the size never changes.
    pile->setSizeConstraint(QLayout::SetFixedSize);

    auto* sujet = new QHBoxLayout;
    sujet->addWidget(Label1);
    sujet->addWidget(LTailleBloc);
    sujet->addWidget(Label2);
    sujet->addStretch(1);
    pile->addLayout(sujet);

    auto* premiere = new QHBoxLayout;
    premiere->addWidget(Label3);
    premiere->addSpacing(12);
    for (QLabel* l : LOctet)
        premiere->addWidget(l);
    premiere->addStretch(1);
    pile->addLayout(premiere);
    pile->addSpacing(6);

    auto* centre = new QHBoxLayout;
    centre->addWidget(FPropositions);
    // Only the solution group takes spare width in the middle row.
    centre->addWidget(FSolution, 1);
    pile->addLayout(centre, 1);

    auto* bas = new QHBoxLayout;
    // "&Générer" and "&Arrêter" share one place; only one is ever visible.
    auto* boutons = new QGridLayout;
    boutons->addWidget(Bcommencer, 0, 0);
    boutons->addWidget(bArreter, 0, 0);
    boutons->addWidget(BReponse, 0, 1);
    boutons->addWidget(BoutonExplication(), 0, 2);
    boutons->addWidget(BRetour, 0, 3);
    bas->addLayout(boutons);
    bas->addStretch(1);
    auto* compteurs = new QVBoxLayout;
    compteurs->addWidget(LNombreExo);
    compteurs->addWidget(LNombreErreur);
    // Room for the longest counter texts, so that the window keeps its size.
    LNombreErreur->setMinimumWidth(
        LNombreErreur->fontMetrics().horizontalAdvance(QStringLiteral("Nombre d'erreurs dans l'exercice N° 99999 : 12")));
    bas->addLayout(compteurs);
    bas->addWidget(Frame2);
    pile->addLayout(bas);

    // Tab order: subject answers in reading order, then the buttons.
    QWidget* ordre[] = {TIpOctet[0], TIpOctet[1], TIpOctet[2], TIpOctet[3],
                        TMasqueOctet[0], TMasqueOctet[1], TMasqueOctet[2], TMasqueOctet[3],
                        TsrOctet[0], TsrOctet[1], TsrOctet[2], TsrOctet[3],
                        BReponse, Bcommencer, bArreter, BoutonExplication(), BRetour, BComplement};
    // Chains each widget to the next, eighteen in all, ending on BComplement.
    for (size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void FSurReseau::Form_Load()
{
    BReponse->setEnabled(false);
    bArreter->show();
    Bcommencer->hide();
    // The answer group stays disabled until SujetTire enables it.
    FPropositions->setEnabled(false);
    MontrerVisage(Visage::Gagne);
    // The size is settled before centring, so the centre is computed on the final size.
    adjustSize();
    CentrerFenetre(this);
}

void FSurReseau::Form_Activate()
{
    AfficherCompteursVides();
}

void FSurReseau::AfficherSujet()
{
    // Writes only the block size and the first network. The solution waits for AfficherSolution.
    LTailleBloc->setText(m_modele.TexteTailleBloc());
    const ModeleSurReseau::Textes premiere = m_modele.TextesPremiereAdresse();
    for (int i = 0; i < 4; ++i)
        LOctet[i]->setText(premiere[i]);
}

void FSurReseau::SujetTire()
{
    FPropositions->setEnabled(true);
    AfficherSujet();
    TIpOctet[0]->setFocus();
}

void FSurReseau::ArreterSur(int16_t tailleBloc, const ModeleSurReseau::Octets& premiere)
{
    // The generator is stopped first. The model then takes the given block size and first network,
    // and AfficherSujet shows that subject.
    bArreter_Click();
    m_modele.DefinirSujet(tailleBloc, premiere);
    AfficherSujet();
}

void FSurReseau::ViderReponse()
{
    // ViderExercice clears the boxes and the model. This method also closes the answer group and
    // hides the solution.
    ViderExercice();
    FPropositions->setEnabled(false);
    FSolution->hide();
}

void FSurReseau::ViderExercice()
{
    for (int i = 0; i < 4; ++i) {
        // The two binary rows are not cleared here. AfficherSolution rewrites them before the
        // solution is shown again.
        for (QLineEdit* t : {TIpOctet[i], TSolIpOctet[i], TMasqueOctet[i], TsolMasqueOctet[i], TsrOctet[i], TSolsrOctet[i]})
            t->clear();
        LBinCommune[i]->clear();
    }
    for (QLineEdit* t : ChampsReponse())
        Marquer(t, true);
    m_modele.ViderExercice();
    MontrerVisage(Visage::Neutre);
    // Only the error counter is reset here. The exercise counter keeps its text.
    LNombreErreur->setText(ModeleSurReseau::TexteNombreErreurVide());
}

QList<QLineEdit*> FSurReseau::ChampsReponse() const
{
    // Twelve boxes: the last address, then the mask, then the supernet, each octet 1 to 4. Answer
    // i and mark i refer to the same box.
    QList<QLineEdit*> champs;
    for (const auto* rangee : {&TIpOctet, &TMasqueOctet, &TsrOctet})
        champs.append(QList<QLineEdit*>(rangee->begin(), rangee->end()));
    return champs;
}

QStringList FSurReseau::LireReponse() const
{
    QStringList textes;
    for (const QLineEdit* t : ChampsReponse())
        textes << t->text();
    return textes;
}

void FSurReseau::AfficherCorrection(const Correction& correction)
{
    // The answers are frozen once corrected, and GarderLisibleDesactive keeps them readable.
    FPropositions->setEnabled(false);
    FSolution->show();
    AfficherSolution();
    const QList<QLineEdit*> champs = ChampsReponse();
    MarquerFausses(QList<QWidget*>(champs.begin(), champs.end()), correction);
}

void FSurReseau::AfficherSolution()
{
    const ModeleSurReseau::TextesSolution& s = m_modele.Solution();
    for (int i = 0; i < 4; ++i) {
        TSolIpOctet[i]->setText(s.derniere[i]);
        TSolBinDebIpOctet[i]->setText(s.binDebut[i]);
        TSolBinIpOctet[i]->setText(s.binFin[i]);
        LBinCommune[i]->setText(s.binCommune[i]);
        TsolMasqueOctet[i]->setText(s.masque[i]);
        TSolsrOctet[i]->setText(s.supernet[i]);
    }
}

void FSurReseau::AfficherCompteursVides()
{
    LNombreErreur->setText(ModeleSurReseau::TexteNombreErreurVide());
    LNombreExo->setText(ModeleSurReseau::TexteNombreExoVide());
}

void FSurReseau::BComplement_Click()
{
    // The model's complement must have at least three lines, since indexes 0 to 2 are read.
    const QStringList lignes = m_modele.LignesComplement();
    // If the window is destroyed while the message is open, the QPointer becomes null and
    // Form_Activate is skipped.
    QPointer<FSurReseau> moi(this);
    Dialogues::AfficherMessage(lignes[0], 3, lignes[1], lignes[2]);
    // Back from the message window: this window is active again.
    if (moi)
        moi->Form_Activate();
}

Explication FSurReseau::Expliquer() const
{
    // The leading :: calls the free function Expliquer, which this member would otherwise hide.
    return ::Expliquer(m_modele);
}
