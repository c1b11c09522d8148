/*
 * Builds the main window: a menu bar, a header with title, date and time, the radio buttons that
 * choose the exercise, and the buttons that start it. A choice sets gExercice; Entraînement and
 * Devoir read it, with gModeDevoir, to open FClasses, FSousReseau, FSurReseau or FTableau, hiding
 * this window meanwhile, and Revenir shows it again. m_quitterSurFermeture decides whether closing
 * this window ends the program through Quitter and the goodbye window: it is cleared while another
 * window takes over and set again on activation. A timer refreshes the time shown every minute.
 */
#include "FPrincipal.h"
#include "FAide.h"
#include "Controles.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "EtiquetteCliquable.h"
#include "FAuRevoir.h"
#include "FAvertissement.h"
#include "FinDeSession.h"
#include "Globales.h"
#include "Images.h"
#include "ParametresSalle.h"
#include "Programme.h"
#include "basZUPresentation.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

using Controles::Bouton;

FPrincipal::FPrincipal()
{
    setWindowTitle(QStringLiteral("Adressage IP et sous-réseaux"));
    ImaCoeur = new QLabel(this);
    ImaCoeur->setObjectName(QStringLiteral("ImaCoeur"));
    ImaCoeur->setPixmap(Images::Image(QStringLiteral("coeur"), QSize(32, 32)));
    ImaCoeur->hide();
    auto* imaPique = new QLabel(this);
    imaPique->setObjectName(QStringLiteral("ImaPique"));
    imaPique->setPixmap(Images::Image(QStringLiteral("pique"), QSize(32, 32)));
    imaPique->hide();

    auto* pile = new QVBoxLayout(this);
    ConstruireMenus();
    // The bar made by ConstruireMenus is found among the children and given to the layout, which
    // places it above everything else.
    pile->setMenuBar(findChild<QMenuBar*>());
    // These steps run after the layout exists, since each adds to layout() through a cast to
    // QVBoxLayout; their order is the order from top to bottom.
    ConstruireEntete();
    ConstruireChoix();
    ConstruireBoutons();

    Timer1 = new Minuterie(this);
    Timer1->DefinirActive(false);
    connect(Timer1, &Minuterie::Tic, this, &FPrincipal::Timer1_Timer);
}

void FPrincipal::ConstruireMenus()
{
    auto* barre = new QMenuBar(this);
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("MNU_Fichier"));
    QAction* bilan = fichier->addAction(QStringLiteral("&Bilan des devoirs…"));
    bilan->setObjectName(QStringLiteral("MNUBilan"));
    connect(bilan, &QAction::triggered, this, &FPrincipal::MNUBilan_Click);
    QAction* progression = fichier->addAction(QStringLiteral("Ma &progression"));
    progression->setObjectName(QStringLiteral("MNU_Progression"));
    connect(progression, &QAction::triggered, this, &FPrincipal::MNU_Progression_Click);
    QAction* quitter = fichier->addAction(QStringLiteral("&Quitter"));
    quitter->setObjectName(QStringLiteral("MNU_FicQuitter"));
    // Quitting from the menu takes the same path as the Quitter button.
    connect(quitter, &QAction::triggered, this, &FPrincipal::BFin_Click);

    QMenu* aide = barre->addMenu(QStringLiteral("&?"));
    aide->setObjectName(QStringLiteral("MNU_Aide"));
    QAction* web = aide->addAction(QStringLiteral("&Web"));
    web->setObjectName(QStringLiteral("MNUWeb"));
    connect(web, &QAction::triggered, this, &FPrincipal::MNUWeb_Click);
    QAction* about = aide->addAction(QStringLiteral("&A Propos"));
    about->setObjectName(QStringLiteral("MNUAbout"));
    connect(about, &QAction::triggered, this, &FPrincipal::BAbout_Click);
    // The program's own help pages, always there (F1 opens them in every window).
    QAction* pages = aide->addAction(QStringLiteral("A&ide\tF1"));
    pages->setObjectName(QStringLiteral("MNUAide"));
    connect(pages, &QAction::triggered, this, &FPrincipal::MNUAide_Click);
    // Made visible in Form_Load only when the .hlp file is found.
    MNU_Help = aide->addAction(QStringLiteral("&Sommaire de l'aide"));
    MNU_Help->setObjectName(QStringLiteral("MNU_Help"));
    connect(MNU_Help, &QAction::triggered, this, &FPrincipal::MNU_Help_Click);
}

void FPrincipal::ConstruireEntete()
{
    auto* entete = new QGridLayout;
    auto* label2 = new EtiquetteCliquable(this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFixedSize(24, 24);
    label2->setAccessibleName(QStringLiteral("Coin du titre"));
    // Clicks on the 24-pixel corner go to Label2_Click, which counts them.
    label2->clic = [this] { Label2_Click(); };
    auto label = [this](const char* nom) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nom));
        return l;
    };
    QLabel* titre = label("L_Titre");
    QLabel* societe = label("L_Societe");
    QLabel* date = label("L_Date");
    QLabel* heure = label("L_Heure");
    // The date says what it is in its own text ("Date : 13/12/2026"): it is heard as shown.
    Controles::ValeurVivante(heure, QStringLiteral("Heure"));
    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setPixmap(Images::Image(QStringLiteral("reseau"), QSize(64, 64)));
    entete->addWidget(label2, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    // The picture spans rows 0 and 1; title and company sit beside it, date and time on the right,
    // and only the title column stretches.
    entete->addWidget(picture1, 0, 1, 2, 1);
    entete->addWidget(titre, 0, 2);
    entete->addWidget(societe, 1, 2);
    entete->addWidget(date, 0, 3, Qt::AlignRight);
    entete->addWidget(heure, 1, 3, Qt::AlignRight);
    entete->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(entete);
}

void FPrincipal::ConstruireChoix()
{
    // Index 0 is empty for the hidden button; indices 1 to 5 are the values of gExercice that
    // BEntrainement_Click handles.
    static const char* const libelles[] = {"", "Décoder une adresse IP", "Proposer une adresse IP",
                                           "Décoder un sous-réseau", "Proposer un SUR-réseau",
                                           "Tableau à compléter"};
    auto* fIp = new QGroupBox(this);
    fIp->setObjectName(QStringLiteral("FIp"));
    fIp->setAccessibleName(QStringLiteral("Choix de l'exercice"));
    auto* pile = new QVBoxLayout(fIp);
    m_groupe = new QButtonGroup(this);
    for (int i = 0; i <= 5; ++i) {
        OptMode[i] = new QRadioButton(i == 0 ? QStringLiteral("bidon") : QString::fromUtf8(libelles[i]), fIp);
        OptMode[i]->setObjectName(QStringLiteral("OptMode_%1").arg(i));
        // The id equals i, so checkedId gives the exercise number, or 0 for the hidden button.
        m_groupe->addButton(OptMode[i], i);
        if (i == 0) {
            // The hidden button 0 belongs to the exclusive group so that checking it clears the
            // visible ones; Form_Activate relies on it.
            OptMode[i]->hide();
        } else {
            pile->addWidget(OptMode[i]);
            // The learner's tick, by any means; the clearing on return chooses nothing.
            Controles::SurClic(OptMode[i], [this, i] { OptMode_Click(i); });
        }
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(fIp);
}

void FPrincipal::ConstruireBoutons()
{
    auto* grille = new QGridLayout;
    BEntrainement = Bouton(this, "BEntrainement", QStringLiteral("&Entraînement"),
                           QStringLiteral("Commencer l'exercice en entraînement"));
    BDevoir = Bouton(this, "BDevoir", QStringLiteral("&Devoir"),
                     QStringLiteral("Commencer l'exercice en devoir noté"));
    // Hidden here and shown by Form_Load.
    BCalcul = Bouton(this, "BCalcul", QStringLiteral("Décimale pointée<--> Décimale (32 bits)"),
                     QStringLiteral("Calculatrice décimale pointée"));
    BCalcul->setToolTip(QStringLiteral("exemple : 27.7.19.52 <--> 453448500"));
    BCalcul->hide();
    auto* bAbout = Bouton(this, "BAbout", QStringLiteral("&A propos ..."), QStringLiteral("À propos du programme"));
    auto* bFin = Bouton(this, "BFin", QStringLiteral("&Quitter"), QStringLiteral("Quitter le programme"));
    grille->addWidget(BEntrainement, 0, 0);
    grille->addWidget(BDevoir, 0, 1);
    grille->addWidget(BCalcul, 1, 0, 1, 2);
    grille->addWidget(bAbout, 2, 0);
    grille->addWidget(bFin, 2, 1);
    // Two roomy columns, each as wide as the longest caption.
    for (int c = 0; c < 2; ++c)
        grille->setColumnMinimumWidth(c, BCalcul->sizeHint().width());
    static_cast<QVBoxLayout*>(layout())->addLayout(grille);

    connect(BEntrainement, &QPushButton::clicked, this, &FPrincipal::BEntrainement_Click);
    connect(BDevoir, &QPushButton::clicked, this, &FPrincipal::BDevoir_Click);
    connect(BCalcul, &QPushButton::clicked, this, &FPrincipal::BCalcul_Click);
    connect(bAbout, &QPushButton::clicked, this, &FPrincipal::BAbout_Click);
    connect(bFin, &QPushButton::clicked, this, &FPrincipal::BFin_Click);
    // Enter starts the chosen exercise. Escape has nothing to go back to here, and the
    // close box quits the program: a stray key must not.
    DefinirBoutonParDefaut(BEntrainement);
    DefinirEchapAutorise(false);

    // The five launch actions, never visible.
    struct Lancement { const char* nom; const char* texte; void (FPrincipal::*action)(); };
    const Lancement lancements[] = {
        {"BDecoderAdresse", "&Décoder une adresse IP", &FPrincipal::BDecoderAdresse_Click},
        {"BProposerAdresse", "&Proposer une adresse IP", &FPrincipal::BProposerAdresse_Click},
        {"BDecoderSR", "Décoder &un sous-réseau", &FPrincipal::BDecoderSR_Click},
        {"BSurReseau", "Décoder &un SUR-réseau", &FPrincipal::BSurReseau_Click},
        {"BCompleterTableau", "Compléter Tableau", &FPrincipal::BCompleterTableau_Click},
    };
    for (const auto& l : lancements) {
        // The accessible name is the caption without its '&' mnemonic marker.
        auto* b = Bouton(this, l.nom, QString::fromUtf8(l.texte), QString::fromUtf8(l.texte).remove(QLatin1Char('&')));
        b->hide();
        connect(b, &QPushButton::clicked, this, l.action);
    }
    setTabOrder(OptMode[5], BEntrainement);
    setTabOrder(BEntrainement, BDevoir);
    setTabOrder(BDevoir, BCalcul);
    setTabOrder(BCalcul, bAbout);
    setTabOrder(bAbout, bFin);
}

void FPrincipal::Form_Load()
{
    PreparerFenetre(this);
    // Shows the time at once, without waiting for the first tick.
    Timer1_Timer();
    setWindowTitle(QStringLiteral("Adressage IP et sous-réseaux"));
    Timer1->DefinirActive(true);
    // Interval 1 makes the first tick come almost at once; that tick sets the interval back to a
    // minute.
    Timer1->DefinirIntervalle(1);
    AfficherEntete(this, QString());
    setWindowIcon(Images::Icone(QStringLiteral("coeur")));
    // The help-file entry shows only when <gappli>.hlp exists in the current folder.
    MNU_Help->setVisible(QFileInfo::exists(Dossiers::Joindre(Dossiers::DossierCourant(), gappli + QStringLiteral(".hlp"))));
    BCalcul->setVisible(true);
    PointeurNormal(this);
}

void FPrincipal::Form_Activate()
{
    // Activation means this window is back in front, so closing it quits again.
    m_quitterSurFermeture = true;
    // Options 1 to 4 appear cleared on return; option 5 and gExercice keep their state.
    if (const int choisi = m_groupe->checkedId(); choisi >= 1 && choisi <= 4)
        Controles::Cocher(OptMode[0]);
}

void FPrincipal::Form_QueryUnload(bool&)
{
    // When the session ends, the program ends without its goodbye window.
    if (m_quitterSurFermeture && !FinDeSession::EnCours())
        Quitter();
}

void FPrincipal::Timer1_Timer()
{
    AfficherHeure(this);
    // After the first call, ticks come one minute apart.
    Timer1->DefinirIntervalle(60000);
}

void FPrincipal::OptMode_Click(int index)
{
    // index is 1 to 5, from the visible buttons only.
    gExercice = static_cast<int16_t>(index);
    BEntrainement->setEnabled(true);
    BDevoir->setEnabled(true);
}

void FPrincipal::BEntrainement_Click()
{
    // Cleared so that this window giving way to the exercise window does not end the program.
    m_quitterSurFermeture = false;
    gModeDevoir = false;
    // gExercice 0, nothing chosen, or any other value opens nothing.
    switch (gExercice) {
    case 1: BDecoderAdresse_Click(); break;
    case 2: BProposerAdresse_Click(); break;
    case 3: BDecoderSR_Click(); break;
    case 4: BSurReseau_Click(); break;
    case 5: BCompleterTableau_Click(); break;
    default: break;
    }
    // Nothing opened (no choice, or a window this build lacks): still the main window.
    if (isVisible())
        m_quitterSurFermeture = true;
}

void FPrincipal::BDevoir_Click()
{
    gModeDevoir = true;
    if (gExercice == 1 || gExercice == 2) {
        // The lab's result folder is checked now, not after the tenth answer.
        if (const QString obstacle = ParametresSalle::ObstacleDossierResultats(); !obstacle.isEmpty()) {
            gModeDevoir = false;
            Dialogues::MsgBox(obstacle, Dialogues::Boutons::Ok, Dialogues::Icone::Critique,
                              QStringLiteral("Devoir impossible"));
            return;
        }
        // The log restarts for each graded exam, with the candidate line first.
        JournalExercices.clear();
        // The QPointer turns null if this window is destroyed while the input box is open.
        QPointer<FPrincipal> moi(this);
        gCandidat = Dialogues::InputBox(QStringLiteral("Module décodage ") + CRLF + QStringLiteral("Entrez vos nom et prénom : "),
                                        gExercice == 1 ? QStringLiteral("Décodage IP - 10 exercices")
                                                       : QStringLiteral("Proposition IP - 10 exercices"));
        // The session may have ended while the name was asked.
        if (!moi || FinDeSession::EnCours())
            return;
        // The name keeps what was typed (the result file is named from it); the log and the
        // messages show it on one line.
        JournalExercices += QStringLiteral("Candidat : ") + MettreSurUneLigne(gCandidat) + CRLF;
        if (gExercice == 1)
            BDecoderAdresse_Click();
        else
            BProposerAdresse_Click();
    } else {
        // Only exercises 1 and 2 have a graded mode; every other choice gets this message.
        Dialogues::MsgBox(QStringLiteral("Seuls les deux premiers items existent en mode Devoir."),
                          Dialogues::Boutons::Ok, Dialogues::Icone::Information,
                          QStringLiteral("Velquin - Information"));
    }
}

bool FPrincipal::Ouvrir(const QString& fenetre)
{
    // Returns false and opens nothing while the session is ending.
    if (FinDeSession::EnCours())
        return false;
    // Cleared before the load, so this window giving way does not quit.
    m_quitterSurFermeture = false;
    QPointer<Fenetre> f = Fenetres::Charger(fenetre);
    if (!f) {
        // Nothing opened: closing quits again only if this window is still on screen.
        m_quitterSurFermeture = isVisible();
        return false;
    }
    // Hidden, not unloaded, so that Revenir can show it again.
    hide();
    f->Afficher();
    return true;
}

void FPrincipal::BDecoderAdresse_Click()
{
    // FClasses serves both exercises 1 and 2; it and its help page read gExercice to tell them
    // apart.
    gExercice = 1;
    Ouvrir(QStringLiteral("FClasses"));
}

void FPrincipal::BProposerAdresse_Click()
{
    gExercice = 2;
    Ouvrir(QStringLiteral("FClasses"));
}

void FPrincipal::BDecoderSR_Click()
{
    m_quitterSurFermeture = false;
    gExercice = 3;
    // The exercise window is loaded before the rules are shown, so a failed load shows no rules.
    QPointer<Fenetre> f = Fenetres::Charger(QStringLiteral("FSousReseau"));
    if (!f) {
        m_quitterSurFermeture = isVisible();
        return;
    }
    QPointer<FPrincipal> moi(this);
    // Returns once the rules window is closed; then the exercise window, this window and the
    // session are checked again before going on.
    Fenetres::Charger<FAvertissement>()->AfficherModal();
    if (!f || !moi || FinDeSession::EnCours())
        return;
    hide();
    f->Afficher();
}

void FPrincipal::BSurReseau_Click()
{
    gExercice = 4;
    Ouvrir(QStringLiteral("FSurReseau"));
}

void FPrincipal::BCompleterTableau_Click()
{
    gExercice = 5;
    Ouvrir(QStringLiteral("FTableau"));
}

void FPrincipal::BCalcul_Click()
{
    // The calculator opens with gExercice set to 1.
    gExercice = 1;
    Ouvrir(QStringLiteral("FCalculatrice"));
}

void FPrincipal::BAbout_Click()
{
    // Optional windows are loaded by name; when the load fails, the click does nothing.
    if (Fenetre* f = Fenetres::Charger(QStringLiteral("FAbout")))
        f->Afficher();
}

void FPrincipal::MNU_Progression_Click()
{
    if (Fenetre* f = Fenetres::Charger(QStringLiteral("FProgression")))
        f->Afficher();
}

void FPrincipal::MNUWeb_Click()
{
    if (Fenetre* f = Fenetres::Charger(QStringLiteral("FInfosWeb")))
        f->Afficher();
}

void FPrincipal::MNUAide_Click()
{
    Aide::Ouvrir(Aide::PagePour(this));
}

void FPrincipal::MNUBilan_Click()
{
    // Starts where this machine's exams go: the lab's folder when the lab sets one.
    const QString dossier = Dialogues::ChoisirDossier(QStringLiteral("Bilan des devoirs : dossier des résultats"),
                                                      ParametresSalle::DossierResultats().chemin);
    // An empty folder means the choice was cancelled.
    if (!dossier.isEmpty())
        Programme::OuvrirBilan(dossier);
}

void FPrincipal::MNU_Help_Click()
{
    // The viewer's answer is ignored: a missing file is left to the desktop to tell.
    Bureau::Ouvrir(QUrl::fromLocalFile(
        Dossiers::Joindre(Dossiers::DossierCourant(), gappli + QStringLiteral(".hlp"))));
}

void FPrincipal::Label2_Click()
{
    // Clicks count only while HeureEgaleJour holds; other clicks are ignored and the count stays
    // as it was.
    if (!HeureEgaleJour())
        return;
    // The third counted click resets the count to 0 and opens FEgg.
    if (++m_clics >= 3) {
        m_clics = 0;
        if (Fenetre* f = Fenetres::Charger(QStringLiteral("FEgg")))
            f->Afficher();
    }
}

void FPrincipal::BFin_Click()
{
    Quitter();
}

void FPrincipal::Quitter()
{
    // m_quitte makes the goodbye run once, even when the button, the menu and the close all reach
    // here.
    if (m_quitte)
        return;
    m_quitte = true;
    // Cleared before Decharger, so the unload does not call Quitter again through
    // Form_QueryUnload.
    m_quitterSurFermeture = false;
    // The goodbye window is on screen before this one unloads.
    Fenetres::Charger<FAuRevoir>()->Afficher();
    Decharger();
}

void FPrincipal::Revenir()
{
    // The session is ending: nobody to come back to.
    if (FinDeSession::EnCours())
        return;
    // If the main window cannot be loaded, nothing is shown.
    if (FPrincipal* f = Fenetres::Charger<FPrincipal>())
        f->Afficher();
}
