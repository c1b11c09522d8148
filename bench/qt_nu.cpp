// The yardstick: the smallest Qt Widgets program that shows something, one label. It
// ends as soon as the label has been painted, the way banc_demarrage ends as soon as the
// splash has been, so that the two processes do the same kind of work and can be compared.
//
// Built a second time as banc_qt_modules: the same label under a menu bar, in a program
// linked against the Qt modules that Adrelo links (Network, PrintSupport, Svg). It shows
// how much of Adrelo's figures comes with the toolkit before any code of ours runs.

#include <QApplication>
#include <QLabel>
#include <QPointer>

#ifdef BANC_MODULES
#include <QMenuBar>
#include <QVBoxLayout>
#endif

namespace {

class Guetteur : public QObject
{
public:
    explicit Guetteur(QWidget* fenetre)
        : m_fenetre(fenetre)
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint && objet == m_fenetre && !m_vu) {
            m_vu = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_fenetre;
    bool m_vu = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
#ifdef BANC_MODULES
    QWidget fenetre;
    auto* pile = new QVBoxLayout(&fenetre);
    auto* barre = new QMenuBar(&fenetre);
    barre->addMenu(QStringLiteral("&Fichier"));
    pile->setMenuBar(barre);
    pile->addWidget(new QLabel(QStringLiteral("Bonjour")));
#else
    QLabel fenetre(QStringLiteral("Bonjour"));
#endif
    Guetteur guetteur(&fenetre);
    application.installEventFilter(&guetteur);
    fenetre.show();
    return application.exec();
}
