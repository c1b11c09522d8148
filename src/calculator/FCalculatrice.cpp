/*
 * A window that converts an IPv4 address between dotted-decimal and a single decimal value,
 * revealing each intermediate value in its boxes one at a time with a pause in between. A click
 * creates an Occupation guard, clears the boxes, then alternates writing a value and calling
 * Patienter. Whenever a pause finds the window gone or unloading, the handler returns at once and
 * the guard's destructor re-enables the buttons. The arithmetic comes from Calculatrice, and the
 * summary is rebuilt from what the boxes show at the end.
 */
#include "FCalculatrice.h"
#include "Controles.h"
#include "Dialogues.h"
#include "FPrincipal.h"
#include "basZUPresentation.h"
#include "basZUTOOLSAppli.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using Controles::Bouton;

namespace {

// Pause length in milliseconds, shared by every calculator window: the least time a step waits,
// counted from before Attendre.
int gDureePause = 100;

QFont PoliceFixe(int points)
{
    // Marked fixed-pitch on top of the typewriter hint, so binary digits line up from one box to
    // the next.
    QFont police = PoliceCourier(points);
    police.setFixedPitch(true);
    return police;
}

// A boxed value: empty until a conversion writes into it.
QLabel* Case(QWidget* parent, const QString& nom, const QString& accessible, int minimum)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setAccessibleName(accessible);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setBackgroundRole(QPalette::Base);
    l->setAutoFillBackground(true);
    l->setFont(PoliceFixe(11));
    l->setMinimumWidth(minimum);
    l->setMinimumHeight(26);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

// While it lives a conversion is under way: the conversion buttons are greyed and a
// click that still reaches them is ignored. It may outlive the window (closed during a
// pause), hence the guarded pointer.
class FCalculatrice::Occupation
{
public:
    // The focus is sampled before and after greying: disabling the focused button moves the focus
    // away, and the difference tells the destructor whether it moved.
    explicit Occupation(FCalculatrice* f)
        : m_fenetre(f)
    {
        f->m_enCours = true;
        m_focusAvant = f->focusWidget();
        f->BIpv42Dec->setEnabled(false);
        f->BDec2Ipv4->setEnabled(false);
        m_focusDeplace = f->focusWidget();
    }
    ~Occupation()
    {
        // The window was destroyed during a pause: there is nothing left to restore.
        if (!m_fenetre)
            return;
        m_fenetre->m_enCours = false;
        m_fenetre->BIpv42Dec->setEnabled(true);
        m_fenetre->BDec2Ipv4->setEnabled(true);
        // Greying the clicked button moved the focus away from it; give it back unless
        // the learner has put it elsewhere since.
        if (m_focusAvant && m_focusAvant != m_focusDeplace && m_fenetre->focusWidget() == m_focusDeplace)
            m_focusAvant->setFocus();
    }
    Occupation(const Occupation&) = delete;
    Occupation& operator=(const Occupation&) = delete;

private:
    QPointer<FCalculatrice> m_fenetre;
    QPointer<QWidget> m_focusAvant;
    QPointer<QWidget> m_focusDeplace;
};

FCalculatrice::FCalculatrice()
{
    setWindowTitle(QStringLiteral("Calculatrice IPv4"));
    auto* pile = new QVBoxLayout(this);
    pile->setSpacing(10);
    ConstruireEntrees();
    ConstruireAffichage();
    ConstruireResume();
    setTabOrder(Tipv4, BIpv42Dec);
    setTabOrder(BIpv42Dec, TDec);
    setTabOrder(TDec, BDec2Ipv4);
    setTabOrder(BDec2Ipv4, TextResume);
    setTabOrder(TextResume, BCopier);
    setTabOrder(BCopier, BRetour);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void FCalculatrice::DefinirDureePause(int ms)
{
    // Negative values are clamped to 0, so Patienter then waits only for Attendre.
    gDureePause = std::max(ms, 0);
}

int FCalculatrice::DureePause()
{
    return gDureePause;
}

void FCalculatrice::ConstruireEntrees()
{
    auto* grille = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("Ipv4 - Notation Décimale Pointée"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Tipv4 = new QLineEdit(QStringLiteral("192.168.100.4"), this);
    Tipv4->setObjectName(QStringLiteral("Tipv4"));
    Tipv4->setToolTip(QStringLiteral("Entrez l'adresse en notation décimale pointée"));
    Tipv4->setAccessibleName(QStringLiteral("Adresse IPv4 en notation décimale pointée"));
    Label1->setBuddy(Tipv4);
    BIpv42Dec = Bouton(this, "BIpv42Dec", QStringLiteral("Ipv4 vers Décimal"),
                       QStringLiteral("Convertir l'adresse IPv4 en valeur décimale"));

    Label2 = new QLabel(QStringLiteral("Ipv4  Valeur décimale"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    TDec = new QLineEdit(QStringLiteral("0"), this);
    TDec->setObjectName(QStringLiteral("TDec"));
    TDec->setToolTip(QStringLiteral("Entrez l'adresse en décimale (0-4294967295)"));
    TDec->setAccessibleName(QStringLiteral("Adresse IPv4 en valeur décimale"));
    Label2->setBuddy(TDec);
    BDec2Ipv4 = Bouton(this, "BDec2Ipv4", QStringLiteral("Décimal vers Ipv4"),
                       QStringLiteral("Convertir la valeur décimale en adresse IPv4"));

    for (QLineEdit* t : {Tipv4, TDec}) {
        t->setFont(PoliceFixe(11));
        t->setMinimumWidth(180);
    }
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(Tipv4, 0, 1);
    grille->addWidget(BIpv42Dec, 0, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(TDec, 1, 1);
    grille->addWidget(BDec2Ipv4, 1, 2);
    grille->setColumnStretch(1, 1);
    // The constructor installs the vertical layout before calling the builders, so layout() is
    // that QVBoxLayout here; a builder called before it would cast a null pointer.
    static_cast<QVBoxLayout*>(layout())->addLayout(grille);

    connect(BIpv42Dec, &QPushButton::clicked, this, &FCalculatrice::BIpv42Dec_Click);
    connect(BDec2Ipv4, &QPushButton::clicked, this, &FCalculatrice::BDec2Ipv4_Click);
    // Enter in a box runs its conversion, as its button would.
    DefinirBoutonParDefaut(BIpv42Dec);
    DefinirBoutonDuChamp(Tipv4, BIpv42Dec);
    DefinirBoutonDuChamp(TDec, BDec2Ipv4);
}

void FCalculatrice::ConstruireAffichage()
{
    // The octets side by side with their binary groups under them, then the whole
    // binary string and the decimal value, both across the full width.
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    for (int i = 1; i <= 4; ++i) {
        // Octet i sits in column 2(i−1): octets in columns 0, 2, 4 and 6 with dots in 1, 3 and 5,
        // hence the span of 7 columns below.
        const int colonne = 2 * (i - 1);
        LOctet[i] = Case(this, QStringLiteral("LOctet_%1").arg(i),
                         QStringLiteral("Octet %1 en décimal").arg(i), 60);
        LBin[i] = Case(this, QStringLiteral("LBin_%1").arg(i),
                       QStringLiteral("Octet %1 en binaire").arg(i), 100);
        grille->addWidget(LOctet[i], 0, colonne);
        grille->addWidget(LBin[i], 1, colonne);
        grille->setColumnStretch(colonne, 1);
        if (i < 4) {
            auto* point = new QLabel(QStringLiteral("."), this);
            point->setAlignment(Qt::AlignCenter);
            point->setFont(PoliceFixe(11));
            grille->addWidget(point, 0, colonne + 1);
        }
    }
    // Index 0 of LBin holds the full 32-bit string and indices 1 to 4 the octets; LOctet uses only
    // indices 1 to 4.
    LBin[0] = Case(this, QStringLiteral("LBin_0"), QStringLiteral("Adresse en binaire sur 32 bits"), 0);
    LDec = Case(this, QStringLiteral("LDec"), QStringLiteral("Valeur décimale de l'adresse"), 0);
    grille->addWidget(LBin[0], 2, 0, 1, 7);
    grille->addWidget(LDec, 3, 0, 1, 7);
    static_cast<QVBoxLayout*>(layout())->addLayout(grille);
}

void FCalculatrice::ConstruireResume()
{
    TextResume = new QPlainTextEdit(this);
    TextResume->setObjectName(QStringLiteral("TextResume"));
    TextResume->setAccessibleName(QStringLiteral("Résumé de la conversion"));
    TextResume->setFont(PoliceFixe(10));
    TextResume->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextResume->setTabChangesFocus(true);
    // Five lines of the summary font, plus the frame on both sides and 12 more pixels, fixed so
    // that the window does not grow with the text.
    const int lignes = QFontMetrics(TextResume->font()).lineSpacing() * 5;
    TextResume->setFixedHeight(lignes + 2 * TextResume->frameWidth() + 12);
    static_cast<QVBoxLayout*>(layout())->addWidget(TextResume);

    BCopier = Bouton(this, "BCopier", QStringLiteral("&Copier"), QStringLiteral("Refaire le résumé"));
    BRetour = Bouton(this, "BRetour", QStringLiteral("&Retour"), QStringLiteral("Retour au menu principal"));
    connect(BCopier, &QPushButton::clicked, this, &FCalculatrice::BCopier_Click);
    connect(BRetour, &QPushButton::clicked, this, &FCalculatrice::BRetour_Click);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BCopier);
    boutons->addWidget(BRetour);
    static_cast<QVBoxLayout*>(layout())->addLayout(boutons);
}

void FCalculatrice::Form_Load()
{
    // DelaiAffichage is the argument Patienter hands to Attendre at every step.
    DelaiAffichage = 300;
    adjustSize();
    CentrerFenetre(this);
}

void FCalculatrice::Form_QueryUnload(bool& annuler)
{
    // Closing the window does what Retour does; the close is never cancelled.
    Q_UNUSED(annuler)
    BRetour_Click();
}

void FCalculatrice::EffaceTout()
{
    for (int i = 1; i <= 4; ++i) {
        LBin[i]->clear();
        LOctet[i]->clear();
    }
    LBin[0]->clear();
    LDec->clear();
    Controles::DireValeurs(this);
}

// Returns false when the window was destroyed or began unloading during the wait, and the caller
// must then stop touching members. With the default 100 ms, if Attendre took 30 ms the event loop
// waits 70 ms more; if it took 100 ms or more, there is no extra wait.
bool FCalculatrice::Patienter()
{
    QPointer<FCalculatrice> moi(this);
    QElapsedTimer chrono;
    chrono.start();
    Attendre(DelaiAffichage);
    if (!moi || EnDechargement())
        return false;
    // Running the pending events alone takes no visible time: the rest of the pause is
    // spent in an event loop, so that the window keeps repainting and answering.
    const qint64 reste = gDureePause - chrono.elapsed();
    if (reste > 0) {
        QEventLoop boucle;
        QTimer::singleShot(static_cast<int>(reste), &boucle, &QEventLoop::quit);
        // Unloading ends the wait at once instead of letting the timer run out.
        connect(this, &Fenetre::Dechargee, &boucle, &QEventLoop::quit);
        boucle.exec();
    }
    // Checked through moi, since this may be dangling once the loop returns.
    return moi && !moi->EnDechargement();
}

// Shows the error, then clears the boxes only if the window survived the message; returns false
// when it did not.
bool FCalculatrice::Refuser(const QString& message)
{
    QPointer<FCalculatrice> moi(this);
    Dialogues::AfficherMessage(message, 4, QString(), QString());
    if (!moi || EnDechargement())
        return false;
    EffaceTout();
    return true;
}

void FCalculatrice::BDec2Ipv4_Click()
{
    // A click that still arrives while a conversion runs, through the nested event loops of the
    // pauses, is dropped.
    if (m_enCours)
        return;
    // Lives until the handler returns, on every early return too, so the buttons come back
    // whichever path ends the conversion.
    Occupation occupation(this);
    // The other input is cleared first, so that it shows only this conversion's result, written at
    // the very end.
    Tipv4->clear();
    EffaceTout();
    if (!Patienter())
        return;

    // The text is read only after the first pause, so an edit made during that pause is the one
    // converted.
    DecIpv4 = TDec->text();
    const auto etapes = Calculatrice::DecimalVersIpv4(DecIpv4);
    if (!etapes) {
        Refuser(Calculatrice::MessageDecimalIncorrect());
        return;
    }
    // Decimal to IPv4 reveals in this order: the decimal value, the 32-bit string, the four binary
    // groups, then the octets and the address.
    BinIpv4[0] = etapes->BinIpv4[0];
    LDec->setText(DecIpv4);
    if (!Patienter())
        return;
    LBin[0]->setText(BinIpv4[0]);
    for (int i = 1; i <= 4; ++i) {
        BinIpv4[i] = etapes->BinIpv4[i];
        LBin[i]->setText(BinIpv4[i]);
        if (!Patienter())
            return;
    }
    for (int i = 1; i <= 4; ++i) {
        OctetIpv4[i] = etapes->OctetIpv4[i];
        LOctet[i]->setText(OctetIpv4[i]);
        if (!Patienter())
            return;
    }
    AdresseIpv4 = etapes->AdresseIpv4;
    Tipv4->setText(AdresseIpv4);
    Controles::DireValeurs(this);
    BCopier_Click();
}

void FCalculatrice::BIpv42Dec_Click()
{
    if (m_enCours)
        return;
    Occupation occupation(this);
    EffaceTout();
    if (!Patienter())
        return;

    AdresseIpv4 = Tipv4->text();
    const auto etapes = Calculatrice::Ipv4VersDecimal(AdresseIpv4);
    if (!etapes) {
        Refuser(Calculatrice::MessageIpv4Incorrect());
        return;
    }
    // IPv4 to decimal runs the other way: octets, binary groups, the 32-bit string, then the
    // decimal value.
    for (int i = 1; i <= 4; ++i) {
        OctetIpv4[i] = etapes->OctetIpv4[i];
        LOctet[i]->setText(OctetIpv4[i]);
        if (!Patienter())
            return;
    }
    for (int i = 1; i <= 4; ++i) {
        BinIpv4[i] = etapes->BinIpv4[i];
        LBin[i]->setText(BinIpv4[i]);
        if (!Patienter())
            return;
    }
    BinIpv4[0] = etapes->BinIpv4[0];
    LBin[0]->setText(BinIpv4[0]);
    if (!Patienter())
        return;
    DecIpv4 = etapes->DecIpv4;
    LDec->setText(DecIpv4);
    // Written to both the box and the input, so the reverse conversion can start from it.
    TDec->setText(DecIpv4);
    Controles::DireValeurs(this);
    BCopier_Click();
}

void FCalculatrice::BCopier_Click()
{
    // Each box is read back as it shows now, so a click midway through a conversion, which
    // Occupation leaves enabled, summarises the partial state.
    Calculatrice::Affichage a;
    a.Tipv4 = Tipv4->text();
    for (int i = 0; i <= 4; ++i) {
        if (i > 0)
            a.LOctet[i] = LOctet[i]->text();
        a.LBin[i] = LBin[i]->text();
    }
    a.LDec = LDec->text();
    TextResume->setPlainText(Calculatrice::Resume(a));
}

void FCalculatrice::BRetour_Click()
{
    // The guard covers FPrincipal::Revenir: Decharger runs only if this window still exists after
    // it.
    QPointer<FCalculatrice> moi(this);
    FPrincipal::Revenir();
    if (moi)
        Decharger();
}
