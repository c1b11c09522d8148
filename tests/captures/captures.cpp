// Renders every window to build/screenshots/<window>.png on the offscreen platform, and
// again in a dark scheme (the Fusion style with a dark palette) to screenshots/sombre/.
#include "Captures.h"
#include "Essais.h"
#include "Aleatoire.h"
#include "Dialogues.h"
#include "Fenetres.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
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
    Essais::Preparer();
    EnregistrerFenetres();
    // Nothing may wait for a user here: every question takes its default answer.
    Dialogues::Scenario scenario;

    int echecs = 0;
    QTextStream sortie(stdout);
    // Every window into `vers`, the same subjects each time.
    auto capturer = [&](const QString& vers) {
        QDir().mkpath(vers);
        Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:42"));
        Aleatoire::Semer(2026);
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
            const QString fichier = QDir(vers).filePath(c.nom + QStringLiteral(".png"));
            if (fenetre->grab().save(fichier)) {
                sortie << fichier << Qt::endl;
            } else {
                sortie << "échec de l'écriture : " << fichier << Qt::endl;
                ++echecs;
            }
            Essais::ToutFermer();
        }
    };
    capturer(dossier);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(Essais::PaletteSombre());
    capturer(QDir(dossier).filePath(QStringLiteral("sombre")));
    return echecs == 0 ? 0 : 1;
}
