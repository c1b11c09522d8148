#include "Essais.h"
#include "Modules.h"
#include "Dossiers.h"
#include "Fenetre.h"
#include "Globales.h"
#include "Horloge.h"
#include "Programme.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

namespace Essais {

namespace {
QTemporaryDir* gRacine = nullptr;
int gFins = 0;
} // namespace

void Preparer()
{
    QStandardPaths::setTestModeEnabled(true);
    if (!gRacine) {
        gRacine = new QTemporaryDir;
        QDir racine(gRacine->path());
        racine.mkpath(QStringLiteral("programme"));
        racine.mkpath(QStringLiteral("configuration"));
        racine.mkpath(QStringLiteral("resultats"));
    }
    Identite::InitialiserIdentite();
    Dossiers::DefinirDossierProgramme(DossierProgramme());
    Dossiers::DefinirDossierConfiguration(DossierConfiguration());
    Dossiers::DefinirDossierResultats(DossierResultats());
    Programme::DefinirFin([] { ++gFins; });
    Modules::DefinirDossier(QStringLiteral(ADRELO_DOSSIER_MODULES));
    QApplication::setQuitOnLastWindowClosed(false);
}

QString DossierProgramme() { return gRacine->filePath(QStringLiteral("programme")); }
QString DossierConfiguration() { return gRacine->filePath(QStringLiteral("configuration")); }
QString DossierResultats() { return gRacine->filePath(QStringLiteral("resultats")); }

int FinsDemandees()
{
    const int n = gFins;
    gFins = 0;
    return n;
}

QStringList FenetresVisibles()
{
    QStringList noms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            noms.append(w->objectName());
    noms.sort();
    return noms;
}

void ToutFermer()
{
    for (Fenetre* f : Fenetres::Chargees())
        delete f;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FixerHorloge(const QString& jourHeure)
{
    Horloge::Fixer(QDateTime::fromString(jourHeure, QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

} // namespace Essais
