#include "Programme.h"
#include "basZUPresentation.h"

#include <QApplication>
#include <QWidget>

namespace Programme {

namespace {
std::function<void()> gFin;
std::function<void(const QString&)> gVerification;
} // namespace

void Terminer()
{
    if (gFin) {
        gFin();
        return;
    }
    DefinirPointeur(Pointeur::Defaut);
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

void DefinirFin(std::function<void()> fin) { gFin = std::move(fin); }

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
