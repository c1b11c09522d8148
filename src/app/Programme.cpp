#include "Programme.h"
#include "basZUPresentation.h"

#include <QApplication>
#include <QWidget>

namespace Programme {

namespace {
std::function<void()> gFin;
std::function<void(const QString&)> gVerification;
bool gTermine = false;
} // namespace

void Terminer()
{
    if (gFin) {
        gFin();
        return;
    }
    gTermine = true;
    DefinirPointeur(Pointeur::Defaut);
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

void DefinirFin(std::function<void()> fin) { gFin = std::move(fin); }

bool Termine() { return gTermine; }

void VerifierMiseAJour(const QString& mode)
{
    if (gVerification)
        gVerification(mode);
}

void DefinirVerificationMiseAJour(std::function<void(const QString&)> verification)
{
    gVerification = std::move(verification);
}

} // namespace Programme
