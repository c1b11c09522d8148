#pragma once
// The program's own help: French pages compiled into the program (:/aide/), one per
// window, shown with their contents list. F1 in any window opens the page of that window
// (Fenetre), the main window's menu opens it too.

#include "Fenetre.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class QListWidget;
class QTextBrowser;

namespace Aide {

// The pages in the order of the contents list: file stem ("decoder") and title.
QList<QPair<QString, QString>> Pages();
// The page of a window (by its class and, for the class exercise, the mode chosen).
QString PagePour(const QWidget* fenetre);
QUrl Adresse(const QString& page);
// Shows the help window at `page`, above a modal window when one is on screen.
void Ouvrir(const QString& page);

} // namespace Aide

class FAide : public Fenetre
{
    Q_OBJECT
public:
    FAide();

    void MontrerPage(const QString& page);
    // The stem of the page on view ("sommaire").
    QString PageAffichee() const;

    QListWidget* LPages = nullptr;
    QTextBrowser* TAide = nullptr;
    QPushButton* BFermer = nullptr;

protected:
    void Form_Load() override;

private:
    void SuivreSource(const QUrl& source);
};
