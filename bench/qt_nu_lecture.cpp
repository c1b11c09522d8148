// The yardstick of the summary's command: a bare QCoreApplication program that reads every
// file of a folder whole and prints how many bytes it read.
//
//   banc_qt_nu_lecture <folder>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QDir dossier(QCoreApplication::arguments().value(1));
    qint64 octets = 0;
    for (const QString& nom : dossier.entryList(QDir::Files)) {
        QFile f(dossier.filePath(nom));
        if (f.open(QIODevice::ReadOnly))
            octets += f.readAll().size();
    }
    std::printf("%lld\n", static_cast<long long>(octets));
    return octets > 0 ? 0 : 1;
}
