#include "Fenetres.h"
#include "baszuPrincipal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Adrelo"));
    QApplication::setQuitOnLastWindowClosed(false);
    EnregistrerFenetres();
    if (!Main())
        return 0;
    return application.exec();
}
