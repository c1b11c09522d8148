/*
 * Builds the message window: one 48-pixel icon slot, a bold wrapped text, two more lines and an Ok
 * button. Montrer loads the window, Remplir fills it, and AfficherModal shows it until Ok unloads
 * it. The seven icons are loaded into hidden labels 1 to 7; label 0, the only one placed in the
 * layout, gets a copy of the chosen icon's pixmap.
 */
#include "FMessage.h"
#include "Controles.h"
#include "Dialogues.h"
#include "Images.h"
#include "basZUPresentation.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

FMessage::FMessage()
{
    setWindowTitle(Titre());
    // Read out whole as it shows, as a message box is.
    Controles::DonnerRole(this, QAccessible::AlertMessage);
    auto* grille = new QGridLayout(this);
    // i runs from 0 to NbIcones inclusive, matching the array of NbIcones + 1; slot 0 gets no
    // picture of its own.
    for (int i = 0; i <= NbIcones; ++i) {
        PictMsg[i] = new QLabel(this);
        PictMsg[i]->setObjectName(QStringLiteral("PictMsg_%1").arg(i));
        PictMsg[i]->setFixedSize(48, 48);
        if (i > 0) {
            // Images msg1 to msg7, loaded once and kept hidden as the source of slot 0.
            PictMsg[i]->setPixmap(Images::Image(QStringLiteral("msg%1").arg(i), QSize(48, 48)));
            PictMsg[i]->hide();
        }
    }
    PictMsg[0]->setAccessibleName(QStringLiteral("Icône du message"));
    LTexte = new QLabel(this);
    LTexte->setObjectName(QStringLiteral("LTexte"));
    LTexte->setWordWrap(true);
    // At least 380 pixels wide, so the text wraps only beyond that width.
    LTexte->setMinimumWidth(380);
    QFont gras = LTexte->font();
    gras.setBold(true);
    LTexte->setFont(gras);
    Lstr1 = new QLabel(this);
    Lstr1->setObjectName(QStringLiteral("Lstr1"));
    LStr2 = new QLabel(this);
    LStr2->setObjectName(QStringLiteral("LStr2"));
    BOk = new QPushButton(QStringLiteral("&Ok"), this);
    BOk->setObjectName(QStringLiteral("BOk"));
    DefinirBoutonParDefaut(BOk);
    BOk->setAccessibleDescription(QStringLiteral("Fermer le message"));
    connect(BOk, &QPushButton::clicked, this, &FMessage::BOk_Click);

    for (QLabel* l : {LTexte, Lstr1, LStr2})
        Dialogues::MontrerTelQuel(l);

    // The icon spans the three text rows, at the top; Ok sits centred under all of it.
    grille->addWidget(PictMsg[0], 0, 0, 3, 1, Qt::AlignTop);
    grille->addWidget(LTexte, 0, 1);
    grille->addWidget(Lstr1, 1, 1);
    grille->addWidget(LStr2, 2, 1);
    grille->addWidget(BOk, 3, 0, 1, 2, Qt::AlignHCenter);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
}

QString FMessage::Titre()
{
    return QStringLiteral("[Velquin] Informations ...");
}

void FMessage::Remplir(const QString& texte, int icone, const QString& ligne1, const QString& ligne2)
{
    LTexte->setText(texte);
    Lstr1->setText(ligne1);
    LStr2->setText(ligne2);
    // An icon number out of range leaves the picture empty rather than failing.
    m_icone = (icone >= 1 && icone <= NbIcones) ? icone : 0;
    PictMsg[0]->setPixmap(m_icone ? PictMsg[m_icone]->pixmap() : QPixmap());
    // Resized to each new text before centring, since one window serves many messages.
    adjustSize();
    CentrerFenetre(this);
}

void FMessage::Montrer(const QString& texte, int icone, const QString& ligne1, const QString& ligne2)
{
    FMessage* f = Fenetres::Charger<FMessage>();
    f->Remplir(texte, icone, ligne1, ligne2);
    f->AfficherModal();
}

void FMessage::BOk_Click()
{
    Decharger();
}
