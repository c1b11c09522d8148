#include "Captures.h"
#include "Devoirs.h"
#include "Essais.h"
#include "FBilan.h"
#include "Fenetres.h"

#include <QTableView>
#include <QTemporaryDir>

namespace {
const bool enregistree = [] {
    Captures::Ajouter(QStringLiteral("FBilan"), [] {
        // Real result files, written by the exam code into a folder of their own.
        static QTemporaryDir* dossier = nullptr;
        delete dossier;
        dossier = new QTemporaryDir;
        Devoirs::Remplir(dossier->path());
        Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:42"));
        auto* f = Fenetres::Charger<FBilan>();
        f->OuvrirDossier(dossier->path());
        f->Afficher();
        f->findChild<QTableView*>(QStringLiteral("TDevoirs"))->selectRow(6);
        return static_cast<QWidget*>(f);
    });
    return true;
}();
} // namespace
