// The random permutation kept in gOrdre, and the wait that lets events run.

#include "Aleatoire.h"
#include "Globales.h"
#include "Horloge.h"
#include "basZUTOOLSAppli.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

// Counts event-processing rounds: each delivery posts the next event, which Qt keeps
// for the following round.
class CompteurDeTours : public QObject
{
public:
    int tours = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++tours;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
};

} // namespace

class TstOutils : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(7, 5, 9)));
        Aleatoire::Semer(42);
    }
    void cleanup() { Horloge::Liberer(); }

    void melangerOrdre_data();
    void melangerOrdre();
    void melangerOrdreMelange_data();
    void melangerOrdreMelange();
    void melangerOrdreSansElement_data();
    void melangerOrdreSansElement();
    void attendre_data();
    void attendre();
};

void TstOutils::melangerOrdre_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("baseZero");

    QTest::newRow("12, base 1") << 12 << false;
    QTest::newRow("12, base 0") << 12 << true;
    QTest::newRow("14, base 0") << 14 << true;
    QTest::newRow("255, base 0") << 255 << true;
    QTest::newRow("1, base 1") << 1 << false;
    QTest::newRow("1, base 0") << 1 << true;
    QTest::newRow("2, base 0") << 2 << true;
    QTest::newRow("32767, base 1") << 32767 << false;
}

// Indices 0 to n; the working range holds a permutation of its own indices and the
// element outside it stays 0.
void TstOutils::melangerOrdre()
{
    QFETCH(int, n);
    QFETCH(bool, baseZero);
    gOrdre = QVector<int16_t>(3, 7); // left over from an earlier call
    MelangerOrdre(int16_t(n), baseZero);
    QCOMPARE(gOrdre.size(), n + 1);

    const int premier = baseZero ? 0 : 1;
    QVector<int16_t> plage(gOrdre.begin() + premier, gOrdre.begin() + premier + n);
    std::sort(plage.begin(), plage.end());
    QVector<int16_t> attendu(n);
    std::iota(attendu.begin(), attendu.end(), int16_t(premier));
    QCOMPARE(plage, attendu);
    QCOMPARE(gOrdre[baseZero ? n : 0], 0);
}

// Over repeated calls every value reaches every place of the range, index 0 included
// with base 0 (it moves only when it is itself the element being swapped).
void TstOutils::melangerOrdreMelange_data()
{
    QTest::addColumn<bool>("baseZero");
    QTest::newRow("base 1") << false;
    QTest::newRow("base 0") << true;
}

void TstOutils::melangerOrdreMelange()
{
    QFETCH(bool, baseZero);
    const int n = 6;
    const int premier = baseZero ? 0 : 1;
    QSet<int> vus[n + 1];
    for (int k = 0; k < 2000; ++k) {
        MelangerOrdre(n, baseZero);
        for (int i = premier; i < premier + n; ++i)
            vus[i].insert(gOrdre[i]);
    }
    for (int i = premier; i < premier + n; ++i)
        QCOMPARE(vus[i].size(), n);
}

void TstOutils::melangerOrdreSansElement_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("taille");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-3") << -3 << 0;
    QTest::newRow("-32768") << -32768 << 0;
}

void TstOutils::melangerOrdreSansElement()
{
    QFETCH(int, n);
    QFETCH(int, taille);
    for (bool baseZero : {false, true}) {
        gOrdre = QVector<int16_t>(5, 9);
        MelangerOrdre(int16_t(n), baseZero);
        QCOMPARE(gOrdre, QVector<int16_t>(taille, 0));
    }
}

void TstOutils::attendre_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("tours");
    QTest::newRow("-5") << -5 << 1;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("300") << 300 << 300;
}

void TstOutils::attendre()
{
    QFETCH(int, n);
    QFETCH(int, tours);
    CompteurDeTours compteur;
    QCoreApplication::postEvent(&compteur, new QEvent(QEvent::User));
    Attendre(n);
    QCOMPARE(compteur.tours, tours);
    QCoreApplication::removePostedEvents(&compteur);
}

QTEST_GUILESS_MAIN(TstOutils)
#include "tst_outils.moc"
