/*
 * Holds three replaceable hooks in file-scope state: the end of the program, the update check and
 * the results summary. Each call runs its hook when set and otherwise does nothing, except
 * Terminer, which falls back to its built-in end.
 */
#include "Programme.h"
#include "basZUPresentation.h"

#include <QApplication>
#include <QWidget>

namespace Programme {

namespace {
std::function<void()> gFin;
std::function<void(const QString&)> gVerification;
std::function<void(const QString&)> gBilan;
bool gTermine = false;
} // namespace

void Terminer()
{
    if (gFin) {
        gFin();
        return;
    }
    // Set before the event loops are told to exit, so Main sees it once the splash's modal loop
    // returns.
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

void OuvrirBilan(const QString& dossier)
{
    if (gBilan)
        gBilan(dossier);
}

void DefinirOuvertureBilan(std::function<void(const QString&)> ouverture)
{
    gBilan = std::move(ouverture);
}

} // namespace Programme
