/*
 * Builds the report window and handles its four buttons. DefinirTexte stores the program's text
 * along with the form the text box gives back, so Texte can return the stored text unchanged as
 * long as the learner has not edited the box. Otherwise Texte rebuilds the text with CR LF line
 * ends. Adding a comment saves the current text in TexteSansCommentaire, which the erase button
 * restores, and only one of those two buttons shows at a time. Printing asks whether to save to
 * the file named when the window loads or to print directly.
 */
#include "FRapport.h"
#include "Controles.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "Globales.h"
#include "Horloge.h"
#include "Rapport.h"
#include "basZUPresentation.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using Controles::Bouton;

FRapport::FRapport()
{
    setObjectName(QStringLiteral("FRapport"));
    setWindowTitle(QStringLiteral("Rapport"));

    TRapport = new QPlainTextEdit(this);
    TRapport->setObjectName(QStringLiteral("TRapport"));
    TRapport->setAccessibleName(QStringLiteral("Texte du rapport"));
    // Lines are never wrapped on screen, and both scroll bars stay visible.
    TRapport->setLineWrapMode(QPlainTextEdit::NoWrap);
    TRapport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TRapport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TRapport->setFont(PoliceCourier(10));
    // Tab leaves the text for the buttons: a keyboard user is never shut in it.
    TRapport->setTabChangesFocus(true);

    BCommentaire = Bouton(this, "BCommentaire", QStringLiteral("Ajout &Commentaire"),
                          QStringLiteral("Ajouter un commentaire"));
    BCommentaire->setToolTip(QStringLiteral("Permet d'ajouter un commentaire"));
    BEfface = Bouton(this, "BEfface", QStringLiteral("Efface &Commentaire"), QStringLiteral("Effacer le commentaire"));
    BEfface->setToolTip(QStringLiteral("Permet d'ajouter un commentaire"));
    // Hidden until a comment has been added.
    BEfface->hide();
    BImprim = Bouton(this, "BImprim", QStringLiteral("&Impression"), QStringLiteral("Imprimer ou enregistrer le rapport"));
    BRetour = Bouton(this, "BRetour", QStringLiteral("&Retour"), QStringLiteral("Retour"));

    connect(BCommentaire, &QPushButton::clicked, this, &FRapport::BCommentaire_Click);
    connect(BEfface, &QPushButton::clicked, this, &FRapport::BEfface_Click);
    connect(BImprim, &QPushButton::clicked, this, &FRapport::BImprim_Click);
    connect(BRetour, &QPushButton::clicked, this, &FRapport::BRetour_Click);
    // Enter goes back to the table, as Escape does; printing is never one stray key away.
    DefinirBoutonParDefaut(BRetour);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BCommentaire);
    boutons->addWidget(BEfface);
    boutons->addStretch();
    boutons->addWidget(BImprim);
    boutons->addWidget(BRetour);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(TRapport, 1);
    colonne->addLayout(boutons);

    setTabOrder(TRapport, BCommentaire);
    setTabOrder(BCommentaire, BEfface);
    setTabOrder(BEfface, BImprim);
    setTabOrder(BImprim, BRetour);
    // Opens with room for the report's 84-character rules and 24 lines; the user may make
    // it larger or smaller.
    const QFontMetrics mesure(TRapport->font());
    // The box never shrinks below 24 characters wide by 6 lines high.
    TRapport->setMinimumSize(mesure.horizontalAdvance(QString(24, QLatin1Char('0'))), 6 * mesure.lineSpacing());
    // expandedTo keeps the layout's own size hint when that is already larger.
    resize(sizeHint().expandedTo({mesure.horizontalAdvance(QString(88, QLatin1Char('0'))) + 80, 24 * mesure.lineSpacing()}));
}

void FRapport::Form_Load()
{
    // Computed once, so the tooltip and every later save in this window use the same name.
    m_fichierRapport = Rapport::NomFichier(Horloge::Maintenant());
    BImprim->setToolTip(QStringLiteral("Impression directe ou dans ") + m_fichierRapport);
    CentrerFenetre(this);
}

void FRapport::DefinirTexte(const QString& texte)
{
    m_texte = texte;
    TRapport->setPlainText(texte);
    // The text the box gives back may differ from the text that was set, so that form is kept for
    // Texte's comparison.
    m_texteAffiche = TRapport->toPlainText();
}

QString FRapport::Texte() const
{
    const QString affiche = TRapport->toPlainText();
    // Not edited by the learner: the exact text that was set is returned, with its own line ends.
    if (affiche == m_texteAffiche)
        return m_texte;
    QString texte = affiche;
    // Edited: each line break of the box becomes CRLF.
    texte.replace(QLatin1Char('\n'), CRLF);
    return texte;
}

QString FRapport::CheminRapport() const
{
    return Dossiers::Joindre(Dossiers::DossierCourant(), m_fichierRapport);
}

void FRapport::BCommentaire_Click()
{
    // Taken before the dialog, so erasing the comment restores the text as it stood then,
    // including any edits.
    TexteSansCommentaire = Texte();
    // If the window is destroyed while the dialog is open, moi turns null and nothing more is
    // done.
    QPointer<FRapport> moi(this);
    const QString commentaire = Dialogues::InputBox(QStringLiteral("Tapez votre texte"), QStringLiteral("Commentaire"));
    // An empty answer leaves the report as it was, and the buttons stay as they are.
    if (!moi || commentaire.isEmpty())
        return;
    DefinirTexte(Rapport::AvecCommentaire(TexteSansCommentaire, commentaire));
    BCommentaire->hide();
    BEfface->show();
}

void FRapport::BEfface_Click()
{
    // Any edit made after the comment was added is lost along with it.
    DefinirTexte(TexteSansCommentaire);
    BEfface->hide();
    BCommentaire->show();
}

void FRapport::BImprim_Click()
{
    // The text is taken before the dialog, so what goes out is what was shown when the button was
    // pressed.
    const QString texte = Texte();
    QPointer<FRapport> moi(this);
    const auto choix = Dialogues::MsgBox(QStringLiteral("Cliquez sur Oui pour imprimer dans ") + m_fichierRapport
                                             + QStringLiteral(", ") + QStringLiteral("sur Non pour imprimer directement,")
                                             + CRLF,
                                         Dialogues::Boutons::OuiNonAnnuler, Dialogues::Icone::Information,
                                         QStringLiteral("Choix d'impression"));
    if (!moi)
        return;
    // Oui saves to the file and Non prints; any other answer does nothing.
    if (choix == Dialogues::Reponse::Non)
        Imprimer(texte);
    else if (choix == Dialogues::Reponse::Oui)
        Enregistrer(texte);
}

void FRapport::Enregistrer(const QString& texte)
{
    const QString chemin = CheminRapport();
    QString erreur;
    // On failure, the reason that Rapport::Enregistrer puts in erreur is shown under the path.
    if (Rapport::Enregistrer(chemin, texte, &erreur)) {
        Dialogues::MsgBox(QStringLiteral("Édition terminée"), Dialogues::Boutons::Ok, Dialogues::Icone::Information,
                          QStringLiteral("Information"));
        return;
    }
    Dialogues::MsgBox(QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier ") + chemin
                          + QStringLiteral(".") + CRLF + erreur,
                      Dialogues::Boutons::Ok, Dialogues::Icone::Critique, QStringLiteral("Enregistrement du rapport"));
}

void FRapport::Imprimer(const QString& texte)
{
    QString erreur;
    // The pointer shows an hourglass while printing, and is restored before the result message
    // appears.
    DefinirPointeur(Pointeur::Sablier);
    const Rapport::Impression resultat = Rapport::Imprimer(texte, &erreur);
    PointeurNormal(this);
    Rapport::SignalerImpression(resultat, erreur, QStringLiteral("Impression du rapport"));
}

void FRapport::BRetour_Click()
{
    Decharger();
}
