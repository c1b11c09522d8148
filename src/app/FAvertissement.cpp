/*
 * Shows three blocks of fixed French text stating the subnet rules used in the exercises. The
 * constructor stacks three plain-text labels above a Close button; Form_Load fills them from the
 * three static Texte functions, sizes the window to them and centres it. Close unloads the window.
 */
#include "FAvertissement.h"
#include "Controles.h"
#include "Globales.h"
#include "basZUPresentation.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FAvertissement::FAvertissement()
{
    setWindowTitle(QStringLiteral("Avertissements ..."));
    // Read out whole as it shows, as a message box is.
    Controles::DonnerRole(this, QAccessible::AlertMessage);
    auto* pile = new QVBoxLayout(this);
    // Pointers to the member pointers let one loop create the three labels and store each in its
    // own field; i numbers them Label1 to Label3.
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    int i = 1;
    for (QLabel** l : labels) {
        *l = new QLabel(this);
        (*l)->setObjectName(QStringLiteral("Label%1").arg(i++));
        (*l)->setTextFormat(Qt::PlainText);
        pile->addWidget(*l);
    }
    // Only the first block, the heading, is bold.
    QFont gras = Label1->font();
    gras.setBold(true);
    Label1->setFont(gras);
    BFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    BFermer->setObjectName(QStringLiteral("BFermer"));
    DefinirBoutonParDefaut(BFermer);
    pile->addWidget(BFermer, 0, Qt::AlignHCenter);
    connect(BFermer, &QPushButton::clicked, this, &FAvertissement::BFermer_Click);
    // No minimize or maximize button on this small fixed window.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
}

QString FAvertissement::TexteA()
{
    return QStringLiteral(" Nous appliquerons pour les sous-réseaux la RFC N° 1860 ") + CRLF
        + QStringLiteral(" dans laquelle il est précisé que :");
}

QString FAvertissement::TexteB()
{
    // Begins and ends with CRLF, so this block has an empty line above and below it inside its
    // label.
    return CRLF + QStringLiteral("    une adresse de poste est composée de 3 parties ") + CRLF
        + QStringLiteral("    -- une partie adresse réseau ") + CRLF
        + QStringLiteral("    -- une partie adresse sous-réseau ") + CRLF
        + QStringLiteral("    -- une partie adresse poste ") + CRLF
        + QStringLiteral(" ") + CRLF
        + QStringLiteral("    Pour la partie adresse sous-réseau ") + CRLF
        + QStringLiteral("    les combinaisons Full 0 et Full 1 sont interdites ") + CRLF;
}

QString FAvertissement::TexteC()
{
    return QStringLiteral(" Pour les exercices, nous considérerons que  ") + CRLF + CRLF
        + QStringLiteral("le sous-réseau N°2 aura comme adresse de sous-réseau la 2 ème combinaison possible") + CRLF
        + QStringLiteral("le sous-réseau N°3 aura comme adresse de sous-réseau la 3 ème combinaison possible") + CRLF
        + QStringLiteral("etc ...");
}

void FAvertissement::Form_Load()
{
    Label1->setText(TexteA());
    Label2->setText(TexteB());
    Label3->setText(TexteC());
    // Sized after the texts are set, so the window fits them before it is centred.
    adjustSize();
    CentrerFenetre(this);
}

void FAvertissement::BFermer_Click()
{
    Decharger();
}
