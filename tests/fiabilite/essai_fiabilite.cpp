// A real Adrelo process for the fault tests, which need files the program cannot read or
// write. Run as root, "-u" makes it an unprivileged user first, so that permission bits
// bind it as they bind a learner. Test code only; the program itself takes no arguments.
//   essai_fiabilite [-u] demarrage <dossier programme> <dossier configuration>
//       runs Main(), validates the splash, prints what it read and what is on screen.
//   essai_fiabilite [-u] rapport <dossier> [supprime]
//       in <dossier> (removed first with "supprime"), saves a report from FRapport, then
//       checks that the window still answers: a comment, then "&Retour".
//   essai_fiabilite [-u] devoir <programme> <configuration> <resultats> <candidat> fermer|tuer
//       starts a decode exam from the main window. "fermer" closes it at once (an early
//       end); "tuer" answers the ten exercises, then waits at the end message, printing
//       "attente=1", for the test to kill it.
//   essai_fiabilite session <programme> <configuration> <resultats> <candidat> devoir|accueil|lanceur [gestionnaire]
//       starts like the program (Main); "devoir" then draws two decode exercises of an
//       exam and answers the first, "accueil" stays at the main window, "lanceur" stays
//       at the splash. It prints "pret=1" and waits in the event loop for the test's
//       signals; with "gestionnaire" it asks itself to end as the session manager would.
//       Prints "fin=<code>" when the event loop returns.
#include "Dialogues.h"
#include "Dossiers.h"
#include "Essais.h"
#include "FClasses.h"
#include "FPrincipal.h"
#include "FLanceur.h"
#include "FRapport.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Modules.h"
#include "Programme.h"
#include "Rapport.h"
#include "baszuPrincipal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <grp.h>
#include <unistd.h>

namespace {

void Ecrire(const QString& cle, const QString& valeur)
{
    QString v = valeur;
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    std::fputs(qPrintable(cle + QLatin1Char('=') + v + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

bool SansPrivilege()
{
    if (::geteuid() != 0)
        return true;
    constexpr gid_t personne = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(personne) == 0 && ::setuid(personne) == 0;
}

void Cliquer(QWidget* fenetre, const char* nom)
{
    if (auto* b = fenetre->findChild<QAbstractButton*>(QLatin1String(nom)))
        b->click();
    else
        Ecrire(QStringLiteral("absent"), QLatin1String(nom));
}

// The decoding exam started from the main window, the name given through `s`; its window,
// or nullptr.
FClasses* CommencerDevoir(FPrincipal* p, Dialogues::Scenario& s, const QString& candidat)
{
    Cliquer(p, "OptMode_1");
    s.Saisir(candidat);
    Cliquer(p, "BDevoir");
    return Fenetres::Existante<FClasses>();
}

int Demarrage(const QStringList& a)
{
    Modules::DefinirDossier(QStringLiteral(ADRELO_DOSSIER_MODULES));
    Dossiers::DefinirDossierProgramme(a.value(0));
    Dossiers::DefinirDossierConfiguration(a.value(1));
    EnregistrerFenetres();
    Programme::DefinirVerificationMiseAJour([](const QString& mode) { Ecrire(QStringLiteral("verification"), mode); });
    QTimer::singleShot(0, [] {
        if (FLanceur* lanceur = Fenetres::Existante<FLanceur>())
            lanceur->BOk_Click();
    });
    const bool suite = Main();
    Ecrire(QStringLiteral("main"), QString::number(suite));
    Ecrire(QStringLiteral("version"), gVersionLocale);
    Ecrire(QStringLiteral("maj"), gModeMAJ);
    Ecrire(QStringLiteral("visibles"), Essais::FenetresVisibles().join(QLatin1Char(',')));
    return 0;
}

int EnregistrerRapport(const QStringList& a)
{
    const QString dossier = a.value(0);
    if (!QDir::setCurrent(dossier))
        return 5;
    if (a.value(1) == QLatin1String("supprime") && !QDir(dossier).removeRecursively())
        return 6;
    Identite::InitialiserIdentite();
    EnregistrerFenetres();
    Rapport::DefinirImprimante([] { return std::unique_ptr<QPrinter>(); });

    FRapport* f = Fenetres::Charger<FRapport>();
    f->DefinirTexte(QStringLiteral("Rapport d'essai"));
    f->Afficher();
    Dialogues::Scenario s;
    s.Repondre(Dialogues::Reponse::Oui);
    Cliquer(f, "BImprim");
    const QList<Dialogues::Demande> demandes = s.Demandes();
    Ecrire(QStringLiteral("questions"), QString::number(demandes.size()));
    if (demandes.size() == 2) {
        Ecrire(QStringLiteral("message"), demandes[1].texte);
        Ecrire(QStringLiteral("icone"), QString::number(int(demandes[1].icone)));
    }
    Ecrire(QStringLiteral("visibles"), Essais::FenetresVisibles().join(QLatin1Char(',')));

    s.Effacer();
    s.Saisir(QStringLiteral("Encore là"));
    Cliquer(f, "BCommentaire");
    Ecrire(QStringLiteral("commentaire"), QString::number(f->Texte().contains(QStringLiteral("Encore là"))));
    Cliquer(f, "BRetour");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ecrire(QStringLiteral("apres retour"), Essais::FenetresVisibles().join(QLatin1Char(',')));
    Ecrire(QStringLiteral("fichiers"), QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u','));
    return 0;
}

int Devoir(const QStringList& a)
{
    Dossiers::DefinirDossierProgramme(a.value(0));
    Dossiers::DefinirDossierConfiguration(a.value(1));
    Dossiers::DefinirDossierResultats(a.value(2));
    Identite::InitialiserIdentite();
    EnregistrerFenetres();
    Programme::DefinirVerificationMiseAJour([](const QString&) {});
    const bool tuer = a.value(4) == QLatin1String("tuer");

    Dialogues::Scenario s;
    int n = 0;
    s.QuandDemande([tuer, &n](const Dialogues::Demande& d) {
        if (d.genre == Dialogues::Demande::Saisie)
            return;
        ++n;
        Ecrire(QStringLiteral("question%1").arg(n), d.texte);
        Ecrire(QStringLiteral("icone%1").arg(n), QString::number(int(d.icone)));
        if (tuer && d.texte.contains(QStringLiteral("terminé"))) {
            Ecrire(QStringLiteral("attente"), QStringLiteral("1"));
            for (;;)
                ::pause();
        }
    });
    FPrincipal* p = Fenetres::Charger<FPrincipal>();
    p->Afficher();
    FClasses* f = CommencerDevoir(p, s, a.value(3));
    if (!f)
        return 4;
    if (!tuer) {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ecrire(QStringLiteral("visibles"), Essais::FenetresVisibles().join(QLatin1Char(',')));
        return 0;
    }
    for (int i = 0; i < 10; ++i) {
        Cliquer(f, "bArreter");
        Cliquer(f, "OptClasse_1");
        Cliquer(f, "OptType_1");
        Cliquer(f, "OptMasque_1");
        Cliquer(f, "BReponse");
        if (Fenetres::Existante<FClasses>() == f)
            Cliquer(f, "bCommencer");
    }
    return 7; // the end message never came
}

// Answers every question of the dialogs layer and prints it: when the session ends, no
// question may come.
void NoterQuestions(Dialogues::Scenario& s)
{
    s.QuandDemande([n = 0](const Dialogues::Demande& d) mutable {
        if (d.genre == Dialogues::Demande::Saisie)
            return;
        ++n;
        Ecrire(QStringLiteral("question%1").arg(n), d.texte);
    });
}

int Session(const QStringList& a)
{
    Modules::DefinirDossier(QStringLiteral(ADRELO_DOSSIER_MODULES));
    Dossiers::DefinirDossierProgramme(a.value(0));
    Dossiers::DefinirDossierConfiguration(a.value(1));
    Dossiers::DefinirDossierResultats(a.value(2));
    EnregistrerFenetres();
    Programme::DefinirVerificationMiseAJour([](const QString&) {});
    const QString etape = a.value(4);
    const bool gestionnaire = a.value(5) == QLatin1String("gestionnaire");
    Dialogues::Scenario s;
    NoterQuestions(s);

    auto pret = [gestionnaire] {
        Ecrire(QStringLiteral("pret"), QStringLiteral("1"));
        if (gestionnaire) {
            QTimer::singleShot(0, [] {
                if (auto* m = qApp->findChild<QSessionManager*>()) {
                    emit qApp->commitDataRequest(*m);
                    Ecrire(QStringLiteral("visibles"), Essais::FenetresVisibles().join(QLatin1Char(',')));
                    Ecrire(QStringLiteral("sauvegarde"), QStringLiteral("1"));
                } else {
                    Ecrire(QStringLiteral("absent"), QStringLiteral("QSessionManager"));
                }
            });
        }
    };
    QTimer::singleShot(0, [etape, pret] {
        if (etape == QLatin1String("lanceur"))
            pret();
        else if (FLanceur* lanceur = Fenetres::Existante<FLanceur>())
            lanceur->BOk_Click();
    });
    if (!Main()) {
        Ecrire(QStringLiteral("main"), QStringLiteral("0"));
        return 0;
    }
    if (etape == QLatin1String("devoir")) {
        FPrincipal* p = Fenetres::Existante<FPrincipal>();
        FClasses* f = p ? CommencerDevoir(p, s, a.value(3)) : nullptr;
        if (!f)
            return 4;
        Cliquer(f, "bArreter");
        Cliquer(f, "OptClasse_1");
        Cliquer(f, "BReponse");
        Cliquer(f, "bCommencer");
        Cliquer(f, "bArreter");
    }
    if (etape != QLatin1String("lanceur"))
        pret();
    const int code = QApplication::exec();
    Ecrire(QStringLiteral("fin"), QString::number(code));
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList a;
    for (int i = 1; i < argc; ++i)
        a.append(QString::fromLocal8Bit(argv[i]));
    if (a.value(0) == QLatin1String("-u")) {
        if (!SansPrivilege())
            return 3;
        a.removeFirst();
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString mode = a.value(0);
    a.removeFirst();
    if (mode == QLatin1String("demarrage"))
        return Demarrage(a);
    if (mode == QLatin1String("rapport"))
        return EnregistrerRapport(a);
    if (mode == QLatin1String("devoir"))
        return Devoir(a);
    if (mode == QLatin1String("session"))
        return Session(a);
    return 2;
}
