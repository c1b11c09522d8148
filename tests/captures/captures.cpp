// Renders every window to build/screenshots/<window>.png on the offscreen platform.
#include "Captures.h"
#include "Essais.h"
#include "Aleatoire.h"
#include "Dialogues.h"
#include "Fenetres.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <vector>

namespace {
struct Capture
{
    QString nom;
    std::function<QWidget*()> preparer;
};

std::vector<Capture>& captures()
{
    static std::vector<Capture> liste;
    return liste;
}
} // namespace

bool Captures::Ajouter(const QString& nom, std::function<QWidget*()> preparer)
{
    captures().push_back({nom, std::move(preparer)});
    return true;
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dossier);
    Essais::Preparer();
    Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:42"));
    Aleatoire::Semer(2026);
    EnregistrerFenetres();
    // Nothing may wait for a user here: every question takes its default answer.
    Dialogues::Scenario scenario;

    int echecs = 0;
    QTextStream sortie(stdout);
    for (const Capture& c : captures()) {
        QWidget* fenetre = c.preparer();
        if (!fenetre) {
            sortie << "capture impossible : " << c.nom << Qt::endl;
            ++echecs;
            continue;
        }
        if (!fenetre->isVisible())
            fenetre->show();
        QCoreApplication::processEvents();
        const QString fichier = QDir(dossier).filePath(c.nom + QStringLiteral(".png"));
        if (fenetre->grab().save(fichier)) {
            sortie << fichier << Qt::endl;
        } else {
            sortie << "échec de l'écriture : " << fichier << Qt::endl;
            ++echecs;
        }
        Essais::ToutFermer();
    }
    return echecs == 0 ? 0 : 1;
}
