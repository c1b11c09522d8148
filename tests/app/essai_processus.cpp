// A real Adrelo process for the tests that need one: the single-instance rule and the end
// of the program. Test code only; the program itself takes no arguments.
//   essai_processus premier  <dossier programme> <dossier configuration>
//       takes the instance lock like a running program, prints "pret", then waits.
//   essai_processus second   <dossier programme> <dossier configuration>
//       runs Main(); when a modal window shows, prints what is on screen, presses its
//       button, then prints "main=<result>".
//   essai_processus aurevoir <dossier programme> <dossier configuration>
//       opens the goodbye window beside another window and runs the event loop.
#include "Dossiers.h"
#include "FAuRevoir.h"
#include "FMessage.h"
#include "Fenetres.h"
#include "Globales.h"
#include "baszuPrincipal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

void Ecrire(const QString& ligne)
{
    std::fputs(qPrintable(ligne + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString Texte(QWidget* fenetre, const char* nom)
{
    auto* l = fenetre->findChild<QLabel*>(QLatin1String(nom));
    return l ? l->text() : QStringLiteral("<absent>");
}

// Reports the first modal window and presses its button.
void SurveillerModale()
{
    auto* minuterie = new QTimer(qApp);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        minuterie->stop();
        QStringList visibles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visibles.append(w->objectName());
        Ecrire(QStringLiteral("visibles=") + visibles.join(QLatin1Char(',')));
        Ecrire(QStringLiteral("titre=") + modale->windowTitle());
        Ecrire(QStringLiteral("texte=") + Texte(modale, "LTexte"));
        Ecrire(QStringLiteral("ligne1=") + Texte(modale, "Lstr1"));
        Ecrire(QStringLiteral("ligne2=") + Texte(modale, "LStr2"));
        if (auto* f = qobject_cast<FMessage*>(modale))
            Ecrire(QStringLiteral("icone=%1").arg(f->IconeAffichee()));
        if (auto* ok = modale->findChild<QAbstractButton*>(QStringLiteral("BOk")))
            ok->click();
    });
    minuterie->start(20);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 4)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    Dossiers::DefinirDossierProgramme(QString::fromLocal8Bit(argv[2]));
    Dossiers::DefinirDossierConfiguration(QString::fromLocal8Bit(argv[3]));
    Identite::InitialiserIdentite();
    EnregistrerFenetres();

    if (mode == QLatin1String("premier")) {
        if (!Instance::Verrouiller())
            return 3;
        Ecrire(QStringLiteral("pret"));
        return application.exec();
    }
    if (mode == QLatin1String("second")) {
        SurveillerModale();
        const bool suite = Main();
        Ecrire(QStringLiteral("main=%1").arg(suite ? 1 : 0));
        return 0;
    }
    if (mode == QLatin1String("aurevoir")) {
        Fenetres::Charger<FMessage>()->Afficher();
        Fenetres::Charger<FAuRevoir>()->Afficher();
        Ecrire(QStringLiteral("pret"));
        return application.exec() == 0 ? 0 : 4;
    }
    return 2;
}
