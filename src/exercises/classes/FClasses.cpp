#include "FClasses.h"
#include "ExplicationClasses.h"
#include "Compteurs.h"
#include "Controles.h"
#include "Dialogues.h"
#include "FinDeSession.h"
#include "Globales.h"
#include "Images.h"
#include "Visages.h"
#include "basIPv4code.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int CoteVisage = 96;           // pixels
const QColor RougeErreur(255, 0, 0);
const QColor BleuSolution(0, 0, 128);

// "0" to "255" built once: the generator shows four octets every 5 ms and must not
// build a text each time.
const QString& TexteOctet(int16_t octet)
{
    static const std::array<QString, 256> textes = [] {
        std::array<QString, 256> t;
        for (int i = 0; i < 256; ++i)
            t[i] = QString::number(i);
        return t;
    }();
    return textes[static_cast<uint8_t>(octet)];
}

// The colour of a frame's inside as the style paints it (Fusion tints it a little darker
// than the window).
QColor FondInterieur(const QGroupBox* cadre)
{
    QStyleOptionGroupBox option;
    option.initFrom(cadre);
    option.rect = QRect(0, 0, 64, 64);
    option.subControls = QStyle::SC_GroupBoxFrame;
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(cadre->palette().color(QPalette::Window));
    QPainter peintre(&image);
    cadre->style()->drawComplexControl(QStyle::CC_GroupBox, &option, &peintre, cadre);
    peintre.end();
    return image.pixelColor(32, 40);
}

// The generator changes these controls 200 times a second. Painted opaque, in the colour
// that the frame shows behind them, they repaint alone: the frame and its title are not
// drawn again at each tick. The colour goes through a role that their own drawing does
// not use, so that nothing else about them changes.
void PeindreSurCadre(QWidget* controle, const QGroupBox* cadre)
{
    QPalette palette = controle->palette();
    palette.setColor(QPalette::AlternateBase, FondInterieur(cadre));
    controle->setPalette(palette);
    controle->setBackgroundRole(QPalette::AlternateBase);
    controle->setAutoFillBackground(true);
}

QColor FaceBouton()
{
    return QApplication::palette().color(QPalette::Button);
}

// A solution label on the button face, its text dark blue as far as it reads there.
void PeindreSolution(QLabel* l)
{
    const QColor fond = FaceBouton();
    Controles::Colorer(l, QPalette::Window, fond);
    Controles::Colorer(l, QPalette::WindowText,
                       Controles::Lisible(BleuSolution, fond, QApplication::palette().color(QPalette::ButtonText)));
}

// The four octets of an address side by side, separated by three dots.
template<class Controle>
QHBoxLayout* LigneOctets(QWidget* parent, std::array<Controle*, 5>& octets)
{
    auto* ligne = new QHBoxLayout;
    for (int k = 1; k <= 4; ++k) {
        if (k > 1) {
            auto* point = new QLabel(QStringLiteral("."), parent);
            QFont f = point->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 2);
            point->setFont(f);
            ligne->addWidget(point);
        }
        ligne->addWidget(octets[k]);
    }
    ligne->addStretch();
    return ligne;
}

QFont PoliceOctet(const QFont& base)
{
    QFont f = base;
    f.setBold(true);
    f.setPointSizeF(base.pointSizeF() * 1.8);
    return f;
}

} // namespace

FClasses::FClasses()
    : FExercice(false)
{
    setWindowTitle(QStringLiteral("Les classes IP"));
    setWindowIcon(Images::Icone(QStringLiteral("coeur")));
    ConstruireSujet();
    ConstruireChoix();
    ConstruireSolution();
    ConstruireBoutons();
    Disposer();

    DefinirCycle(bCommencer, bArreter, BReponse, BRetour);
    DefinirCompteurs(LNombreExo, LNombreErreur);
    DefinirVisages(ImaVisage, {ImaGagne, ImaNeutre, ImaPerdu}, Visage::Perdu);
}

void FClasses::ConstruireSujet()
{
    const QFont police = PoliceOctet(font());
    const QFontMetrics mesure(police);
    const QSize taille(mesure.horizontalAdvance(QStringLiteral("8888")), mesure.height() + 10);

    Fsujet = new QGroupBox(QStringLiteral("Je décode cette adresse ..."), this);
    Fsujet->setObjectName(QStringLiteral("Fsujet"));
    Fsujet->setAccessibleName(QStringLiteral("Adresse à décoder"));
    for (int k = 1; k <= 4; ++k) {
        auto* l = new QLabel(Fsujet);
        l->setObjectName(QStringLiteral("LOctet_%1").arg(k));
        l->setAccessibleName(QStringLiteral("Octet %1 de l'adresse").arg(k));
        l->setFont(police);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A fixed size keeps the layout still while the generator changes the text.
        l->setFixedSize(taille);
        PeindreSurCadre(l, Fsujet);
        LOctet[k] = l;
    }
    Fsujet->setLayout(LigneOctets(Fsujet, LOctet));

    FPropose = new QGroupBox(QStringLiteral("Je propose ..."), this);
    FPropose->setObjectName(QStringLiteral("FPropose"));
    FPropose->setAccessibleName(QStringLiteral("Adresse proposée"));
    for (int k = 1; k <= 4; ++k) {
        auto* t = new QLineEdit(FPropose);
        t->setObjectName(QStringLiteral("TOctet_%1").arg(k));
        t->setAccessibleName(QStringLiteral("Octet %1 de l'adresse proposée").arg(k));
        t->setFont(police);
        t->setAlignment(Qt::AlignCenter);
        t->setFixedSize(taille);
        TOctet[k] = t;
    }
    FPropose->setLayout(LigneOctets(FPropose, TOctet));
    FPropose->hide();
}

QGroupBox* FClasses::ConstruireGroupe(const char* nom, const QString& titre, const char* prefixe,
                                      QString (*libelle)(int16_t), int dernier,
                                      QRadioButton** options, void (FClasses::*clic)(int))
{
    auto* cadre = new QGroupBox(titre, this);
    cadre->setObjectName(QLatin1String(nom));
    Controles::GarderLisibleDesactive(cadre);
    auto* pile = new QVBoxLayout(cadre);
    auto* groupe = new QButtonGroup(cadre);
    for (int i = 0; i <= dernier; ++i) {
        // Option 0 stands for "nothing ticked": ticking it clears the visible choice.
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("bidon") : libelle(static_cast<int16_t>(i)), cadre);
        o->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(prefixe)).arg(i));
        groupe->addButton(o, i);
        PeindreSurCadre(o, cadre);
        // Once corrected the frame is disabled, and the ticked answers still read.
        Controles::GarderLisibleDesactive(o);
        if (i == 0)
            o->hide();
        else
            pile->addWidget(o);
        options[i] = o;
    }
    pile->addStretch();
    // Ticks set by the program run the handler too, as the learner's clicks do.
    connect(groupe, &QButtonGroup::idToggled, this, [this, clic](int id, bool coche) {
        if (coche)
            (this->*clic)(id);
    });
    return cadre;
}

void FClasses::ConstruireChoix()
{
    FClasse = ConstruireGroupe("FClasse", QStringLiteral("Classes"), "OptClasse", &LibelleClasse, 6,
                               OptClasse, &FClasses::OptClasse_Click);
    FClasse->setAccessibleName(QStringLiteral("Classe de l'adresse"));
    FType = ConstruireGroupe("FType", QStringLiteral("Type"), "OptType", &LibelleType, 6,
                             OptType, &FClasses::OptType_Click);
    FType->setAccessibleName(QStringLiteral("Type de l'adresse"));
    FMasque = ConstruireGroupe("FMasque", QStringLiteral("Masque"), "OptMasque", &LibelleMasque, 5,
                               OptMasque, &FClasses::OptMasque_Click);
    FMasque->setAccessibleName(QStringLiteral("Masque par défaut"));

    // The mode is chosen by the main window; the frame stays hidden.
    FMode = new QGroupBox(QStringLiteral("Mode de travail "), this);
    FMode->setObjectName(QStringLiteral("FMode"));
    auto* pile = new QVBoxLayout(FMode);
    auto* groupe = new QButtonGroup(FMode);
    const QString libelles[] = {QString(), QStringLiteral("Décoder"), QStringLiteral("Proposer")};
    for (int i = 1; i <= 2; ++i) {
        OptMode[i] = new QRadioButton(libelles[i], FMode);
        OptMode[i]->setObjectName(QStringLiteral("OptMode_%1").arg(i));
        groupe->addButton(OptMode[i], i);
        pile->addWidget(OptMode[i]);
    }
    connect(groupe, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        if (coche)
            OptMode_Click(id);
    });
    FMode->hide();
}

void FClasses::ConstruireSolution()
{
    LSolution = new QLabel(QStringLiteral("La solution était ..."), this);
    LSolution->setObjectName(QStringLiteral("LSolution"));
    Controles::Colorer(LSolution, QPalette::WindowText,
                       Controles::Lisible(RougeErreur, palette().color(QPalette::Window),
                                          palette().color(QPalette::WindowText)));
    LSolution->hide();

    QLabel** solutions[] = {&LSolClasse, &LSolType, &LSolMasque};
    const char* noms[] = {"LSolClasse", "LSolType", "LSolMasque"};
    const QString accessibles[] = {QStringLiteral("Classe attendue"), QStringLiteral("Type attendu"),
                                   QStringLiteral("Masque attendu")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(noms[i]));
        l->setAccessibleName(accessibles[i]);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumHeight(fontMetrics().height() + 8);
        l->setAutoFillBackground(true);
        PeindreSolution(l);
        l->hide();
        *solutions[i] = l;
    }

    LNombreExo = new QLabel(QStringLiteral("Nombre d'exercice(s) :"), this);
    LNombreExo->setObjectName(QStringLiteral("LNombreExo"));
    LNombreErreur = new QLabel(QStringLiteral("Nombre d'erreur(s) :"), this);
    LNombreErreur->setObjectName(QStringLiteral("LNombreErreur"));
    LProgression = new QLabel(this);
    LProgression->setObjectName(QStringLiteral("LProgression"));
    LProgression->setAccessibleName(QStringLiteral("Progression du devoir"));
    QFont gras = LProgression->font();
    gras.setBold(true);
    LProgression->setFont(gras);
    LAvertissementDevoir = new QLabel(ModeleClasses::TexteAvertissementDevoir(), this);
    LAvertissementDevoir->setObjectName(QStringLiteral("LAvertissementDevoir"));
    LAvertissementDevoir->setWordWrap(true);
    LProgression->hide();
    LAvertissementDevoir->hide();

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setAccessibleName(QStringLiteral("Appréciation"));
    auto* cadre = new QVBoxLayout(Frame2);
    ImaVisage = new QLabel(Frame2);
    ImaVisage->setObjectName(QStringLiteral("ImaVisage"));
    ImaVisage->setAccessibleName(QStringLiteral("Appréciation de la dernière réponse"));
    ImaVisage->setFixedSize(CoteVisage, CoteVisage);
    cadre->addWidget(ImaVisage, 0, Qt::AlignCenter);

    std::tie(ImaGagne, ImaNeutre, ImaPerdu) = std::tuple_cat(Visages::CreerSources(this, QSize(CoteVisage, CoteVisage)));
}

void FClasses::ConstruireBoutons()
{
    bCommencer = Controles::Bouton(this, "bCommencer", QStringLiteral("&Générer"),
                                   QStringLiteral("Nouvel exercice"),
                                   QStringLiteral("Pour démarrer le générateur d'adresse"));
    bCommencer->hide();
    bArreter = Controles::Bouton(this, "bArreter", QStringLiteral("&Arrêter"),
                                 QStringLiteral("Arrêter le générateur et tirer l'exercice"),
                                 QStringLiteral("Pour arrêter le générateur d'adresse"));
    BReponse = Controles::Bouton(this, "BReponse", QStringLiteral("&J'ai répondu"),
                                 QStringLiteral("Corriger ma réponse"), QStringLiteral("Pour voir le corrigé"));
    BReponse->setEnabled(false);
    BRetour = Controles::Bouton(this, "BRetour", QStringLiteral("&Retour"),
                                QStringLiteral("Retour au menu principal"));
}

void FClasses::Disposer()
{
    auto* grille = new QGridLayout(this);
    // "&Générer" and "&Arrêter" share one place; only one of them is visible at a time.
    grille->addWidget(Fsujet, 0, 0, 1, 3);
    grille->addWidget(FPropose, 0, 0, 1, 3);
    grille->addWidget(Frame2, 0, 3, 1, 1, Qt::AlignCenter);
    grille->addWidget(FClasse, 1, 0);
    grille->addWidget(FType, 1, 1);
    grille->addWidget(FMasque, 1, 2);
    auto* compteurs = new QVBoxLayout;
    compteurs->addStretch();
    compteurs->addWidget(LNombreExo);
    compteurs->addWidget(LNombreErreur);
    grille->addLayout(compteurs, 1, 3);
    grille->addWidget(LSolution, 2, 0, 1, 3);
    grille->addWidget(LSolClasse, 3, 0);
    grille->addWidget(LSolType, 3, 1);
    grille->addWidget(LSolMasque, 3, 2);
    grille->addWidget(bCommencer, 4, 0);
    grille->addWidget(bArreter, 4, 0);
    grille->addWidget(BReponse, 4, 1);
    grille->addWidget(BoutonExplication(), 4, 2);
    grille->addWidget(BRetour, 4, 3);
    grille->addWidget(FMode, 5, 0);
    grille->addWidget(LProgression, 6, 0);
    grille->addWidget(LAvertissementDevoir, 6, 1, 1, 3);
    // The counters take the room of their widest texts, so that the window never grows with them.
    LNombreExo->setMinimumWidth(
        LNombreExo->fontMetrics().horizontalAdvance(QStringLiteral("Nombre d'exercices : ") + QString::number(CompteurMax)));
    LNombreErreur->setMinimumWidth(
        LNombreErreur->fontMetrics().horizontalAdvance(QStringLiteral("Nombre d'erreurs : ") + QString::number(CompteurMax)));
    // The solution's place is kept while it is hidden, so that the window never changes size.
    for (QLabel* l : {LSolution, LSolClasse, LSolType, LSolMasque}) {
        QSizePolicy politique = l->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        l->setSizePolicy(politique);
    }
    grille->setRowMinimumHeight(2, fontMetrics().height() + 4);
    grille->setRowMinimumHeight(3, fontMetrics().height() + 8);
    for (int c = 0; c < 3; ++c)
        grille->setColumnStretch(c, 1);
    grille->setSizeConstraint(QLayout::SetFixedSize);

    // Reading order: the address, the three choices, then the buttons.
    QWidget* ordre[] = {TOctet[1], TOctet[2], TOctet[3], TOctet[4]};
    for (int k = 0; k + 1 < 4; ++k)
        setTabOrder(ordre[k], ordre[k + 1]);
    QWidget* precedent = TOctet[4];
    for (QRadioButton** groupe : {OptClasse, OptType})
        for (int i = 1; i <= 6; ++i)
            setTabOrder(std::exchange(precedent, groupe[i]), groupe[i]);
    for (int i = 1; i <= 5; ++i)
        setTabOrder(std::exchange(precedent, OptMasque[i]), OptMasque[i]);
    for (QWidget* b : {static_cast<QWidget*>(bArreter), static_cast<QWidget*>(bCommencer),
                       static_cast<QWidget*>(BReponse), static_cast<QWidget*>(BoutonExplication()),
                       static_cast<QWidget*>(BRetour)})
        setTabOrder(std::exchange(precedent, b), b);
}

void FClasses::Form_Load()
{
    const bool decoder = gExercice == ModeleClasses::Decoder;
    m_modele.Demarrer(decoder ? ModeleClasses::Decoder : ModeleClasses::Proposer);
    BReponse->setEnabled(false);
    FMasque->setVisible(decoder);
    if (!decoder)
        LSolMasque->hide();
    OptMode[decoder ? 1 : 2]->setChecked(true);
    ViderFrame();
    // In an exam the candidate leaves only by closing the window (an early end).
    if (ModeleClasses::Devoir())
        BRetour->setEnabled(false);
    // An exam explains nothing; it says how far the candidate has gone instead.
    BoutonExplication()->setVisible(!ModeleClasses::Devoir());
    LProgression->setVisible(ModeleClasses::Devoir());
    LAvertissementDevoir->setVisible(ModeleClasses::Devoir());
    AfficherProgression(true);
}

void FClasses::AfficherProgression(bool sujetSuivant)
{
    if (ModeleClasses::Devoir()) {
        LProgression->setText(m_modele.TexteProgression(sujetSuivant));
        Controles::DireValeur(LProgression);
    }
}

void FClasses::OptMode_Click(int index)
{
    m_modele.ChoisirMode(index == 1 ? ModeleClasses::Decoder : ModeleClasses::Proposer);
    Timer1->DefinirActive(true);
    Fsujet->setVisible(index == 1);
    bCommencer->hide();
    bArreter->show();
    DefinirBoutonParDefaut(bArreter);
    bArreter->setFocus();
    FPropose->setVisible(Fsujet->isHidden());
    if (index != 1) {
        for (int k = 1; k <= 4; ++k)
            TOctet[k]->clear();
    }
}

void FClasses::OptClasse_Click(int index) { m_modele.ClasseChoisie = static_cast<int16_t>(index); }
void FClasses::OptType_Click(int index) { m_modele.TypeChoisi = static_cast<int16_t>(index); }
void FClasses::OptMasque_Click(int index) { m_modele.MasqueChoisi = static_cast<int16_t>(index); }

void FClasses::AfficherSujet()
{
    if (m_modele.ModeCourant() == ModeleClasses::Decoder) {
        for (int k = 1; k <= 4; ++k)
            LOctet[k]->setText(TexteOctet(OctetCourant[k]));
    } else {
        OptType[TypeCourant]->setChecked(true);
        OptClasse[ClasseCourante]->setChecked(true);
        OptMasque[MasqueCourant]->setChecked(true);
    }
}

void FClasses::SujetTire()
{
    const bool decoder = m_modele.ModeCourant() == ModeleClasses::Decoder;
    if (decoder) {
        for (int k = 1; k <= 4; ++k)
            LOctet[k]->setText(TexteOctet(OctetCourant[k]));
        LSolution->setText(QStringLiteral("La solution est ..."));
        LSolution->show();
        ViderFrame();
    } else {
        // The ticks are the request; their handlers store it in the model.
        OptType[TypeCourant]->setChecked(true);
        OptClasse[ClasseCourante]->setChecked(true);
        OptMasque[MasqueCourant]->setChecked(true);
        if (!ModeleClasses::Devoir()) {
            LSolution->setText(QStringLiteral("Votre Proposition correspond à  ..."));
            LSolution->show();
        }
    }
    LSolClasse->hide();
    LSolType->hide();
    LSolMasque->hide();
    ActiverChoix(decoder);

    // In training the expected answer is prepared now and shown after the answer; the
    // binary form of the first octet is a hint on demand (its tool tip).
    if (decoder && !ModeleClasses::Devoir()) {
        LOctet[1]->setToolTip(ModeleClasses::IndiceBinaire());
        LSolClasse->setText(LibelleClasse(ClasseCourante));
        LSolType->setText(LibelleType(TypeCourant));
        LSolMasque->setText(LibelleMasque(MasqueCourant));
    }
    if (decoder)
        OptClasse[1]->setFocus();
    else
        TOctet[1]->setFocus();
    AfficherProgression(false);
}

void FClasses::ViderReponse()
{
    for (QLabel* l : {LSolMasque, LSolClasse, LSolType}) {
        PeindreSolution(l);
        l->hide();
    }
    LSolution->hide();
    LOctet[1]->setToolTip(QString());
    AfficherProgression(true);
    if (m_modele.ModeCourant() == ModeleClasses::Proposer) {
        for (int k = 1; k <= 4; ++k)
            TOctet[k]->clear();
    }
}

QStringList FClasses::LireReponse() const
{
    QStringList champs;
    if (m_modele.ModeCourant() == ModeleClasses::Decoder) {
        for (int16_t choix : {m_modele.ClasseChoisie, m_modele.TypeChoisi, m_modele.MasqueChoisi})
            champs << QString::number(choix);
    } else {
        for (int k = 1; k <= 4; ++k)
            champs << TOctet[k]->text();
    }
    return champs;
}

void FClasses::AfficherCorrection(const Correction& correction)
{
    if (m_modele.ModeCourant() == ModeleClasses::Decoder) {
        ActiverChoix(false);
        // In an exam the labels were never filled: they show no text, but a wrong item
        // still turns red.
        LSolClasse->show();
        LSolType->show();
        LSolMasque->show();
        MarquerFausses({LSolClasse, LSolType, LSolMasque}, correction, QPalette::Window);
        return;
    }
    if (correction.rejetee) {
        Dialogues::AfficherMessage(QStringLiteral("ce n'est pas une adresse IP"), 2,
                                   QStringLiteral("donc c'est compté pour 3 ERREURS"), QString());
        return;
    }
    for (int k = 1; k <= 4; ++k)
        LOctet[k]->setText(TexteOctet(OctetCourant[k]));
    // Only training tells what the typed address really is.
    if (!ModeleClasses::Devoir()) {
        LSolClasse->setText(LibelleClasse(ClasseCourante));
        LSolType->setText(LibelleType(TypeCourant));
        LSolMasque->setText(LibelleMasque(MasqueCourant));
        LSolClasse->show();
        LSolType->show();
        MarquerFausses({LSolClasse, LSolType}, correction, QPalette::Window);
    }
}

void FClasses::TerminerSerie()
{
    AnnoncerFinDevoir(m_modele.TerminerDevoir());
}

void FClasses::DecrireVisage(QLabel* vue, QLabel* source, Visage visage)
{
    Q_UNUSED(source)
    // Said of the last answer as a whole, in other words than a wrong field's "Réponse
    // fausse": the face is not one of the fields the announcement lists.
    QString description = QStringLiteral("Dernière réponse : fausse");
    if (visage == Visage::Gagne)
        description = QStringLiteral("Dernière réponse : juste");
    else if (visage == Visage::Neutre)
        description = QStringLiteral("Dernière réponse : à moitié juste");
    vue->setAccessibleDescription(description);
}

void FClasses::ViderFrame()
{
    OptMasque[0]->setChecked(true);
    OptType[0]->setChecked(true);
    OptClasse[0]->setChecked(true);
    update();
}

void FClasses::ActiverChoix(bool actif)
{
    FClasse->setEnabled(actif);
    FType->setEnabled(actif);
    FMasque->setEnabled(actif);
}

void FClasses::AnnoncerFinDevoir(const ModeleClasses::FinDevoir& fin)
{
    if (!fin.enregistre) {
        Dialogues::MsgBox(ModeleClasses::AvertissementEcriture(fin.fichier), Dialogues::Boutons::Ok,
                          Dialogues::Icone::Exclamation, QStringLiteral("Avertissement"));
    }
    Dialogues::MsgBox(fin.message, Dialogues::Boutons::Ok, Dialogues::Icone::Information,
                      QStringLiteral("Information"), fin.informations);
}

void FClasses::Form_QueryUnload(bool& annuler)
{
    // Any close of an exam that has not been stored is an early end, the tenth exercise
    // drawn but not answered included: every exam leaves its result file.
    if (m_modele.DevoirEnCours()) {
        Timer1->DefinirActive(false);
        const ModeleClasses::FinDevoir fin = m_modele.AbandonnerDevoir();
        // The session ending under the exam: the candidate has gone, no message waits.
        if (!FinDeSession::EnCours())
            AnnoncerFinDevoir(fin);
    }
    FExercice::Form_QueryUnload(annuler);
}

Explication FClasses::Expliquer() const
{
    return ::Expliquer(m_modele);
}
