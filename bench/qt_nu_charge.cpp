// The yardstick of the generator load: the smallest Qt Widgets program that flickers, one
// label whose number changes on a 5 ms timer. Measured exactly as banc_charge measures an
// exercise window, it shows what the toolkit itself costs for a flicker on this machine.
//
//   banc_qt_nu_charge [seconds] [vide]
//   prints: <processor seconds> <wall seconds> <ticks>
// With "vide" the timer changes nothing: what the wake-ups alone cost.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double tempsProcesseur()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    auto secondes = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return secondes(r.ru_utime) + secondes(r.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const double secondes = QApplication::arguments().value(1, QStringLiteral("5")).toDouble();
    const bool vide = QApplication::arguments().value(2) == QLatin1String("vide");
    QLabel etiquette(QStringLiteral("255"));
    etiquette.show();
    long tics = 0;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        ++tics;
        if (!vide)
            etiquette.setText(QString::number(QRandomGenerator::global()->bounded(256)));
    });
    minuterie.start(5);

    QEventLoop boucle;
    QTimer::singleShot(500, &boucle, &QEventLoop::quit);
    boucle.exec();

    tics = 0;
    QElapsedTimer montre;
    const double debut = tempsProcesseur();
    montre.start();
    QTimer::singleShot(qRound(secondes * 1000), Qt::PreciseTimer, &boucle, &QEventLoop::quit);
    boucle.exec();
    std::printf("%.6f %.6f %ld\n", tempsProcesseur() - debut, montre.nsecsElapsed() * 1e-9, tics);
    return 0;
}
