// The figures of a learner's progress: counts per kind, the error rate day by day, and
// the fields most often wrong, with octets of one address counted as one field.
#include "StatistiquesProgression.h"

#include <QTest>

namespace {

// Builds a timestamp on day jour at heure o'clock, with minutes 0 and hour 10 by default.
QDateTime Le(int jour, int heure = 10)
{
    return QDateTime(QDate(2026, 12, jour), QTime(heure, 0));
}

// Each '1' becomes true and any other character false, so "110" gives {true, true, false}.
QList<bool> Marques(const char* justes)
{
    QList<bool> m;
    for (const char* c = justes; *c; ++c)
        m << (*c == '1');
    return m;
}

// Two days of decoding, one subnet exercise, one table.
QList<ExerciceCorrige> Historique()
{
    // The decoding rows give the worked numbers. On the first day, "110" and "100" miss 3 of 6
    // marks. On the second day, "111", "011" and "110" miss 2 of 9.
    return {
        {Le(6), GenreExercice::Decodage, 1, Marques("110")},
        {Le(6, 11), GenreExercice::Decodage, 2, Marques("100")},
        {Le(7), GenreExercice::Decodage, 0, Marques("111")},
        {Le(7, 12), GenreExercice::Decodage, 1, Marques("011")},
        {Le(7, 13), GenreExercice::Decodage, 1, Marques("110")},
        // One octet of the subnet address and all four of the broadcast wrong.
        {Le(7), GenreExercice::SousReseau, 5, Marques("101110000")},
        {Le(8), GenreExercice::Tableau, 3, Marques("11111111110001")},
    };
}

} // namespace

class TstStatistiques : public QObject
{
    Q_OBJECT

private slots:
    void nombres()
    {
        const StatistiquesProgression s(Historique());
        QVERIFY(!s.EstVide());
        QCOMPARE(s.Nombre(GenreExercice::Decodage), 5);
        QCOMPARE(s.Nombre(GenreExercice::SousReseau), 1);
        QCOMPARE(s.Nombre(GenreExercice::Proposition), 0);
        QVERIFY(StatistiquesProgression({}).EstVide());
    }

    void tauxParJour()
    {
        const StatistiquesProgression s(Historique());
        const auto jours = s.TauxParJour(GenreExercice::Decodage);
        QCOMPARE(jours.size(), 2);
        QCOMPARE(jours[0].date, QDate(2026, 12, 6));
        QCOMPARE(jours[0].exercices, 2);
        // The day's rate is 100 × wrong marks / all marks of that day. Here 3 of 6 gives 50.
        QCOMPARE(jours[0].taux, 100.0 * 3 / 6);
        QCOMPARE(jours[1].date, QDate(2026, 12, 7));
        QCOMPARE(jours[1].taux, 100.0 * 2 / 9);
        QVERIFY(s.TauxParJour(GenreExercice::SurReseau).isEmpty());
    }

    void champsLesPlusFaux_data()
    {
        QTest::addColumn<GenreExercice>("genre");
        QTest::addColumn<QStringList>("textes");
        // Per field over the five decoding rows, the third mark is false 3 times (60 %) and the
        // first two once each (20 %). The expected order puts these two ties in field order.
        QTest::newRow("decodage: by rate, ties in the order of fields")
            << GenreExercice::Decodage
            << QStringList{QStringLiteral("le masque : 60 % d'erreurs"), QStringLiteral("la classe : 20 % d'erreurs"),
                           QStringLiteral("le type : 20 % d'erreurs")};
        // A single subnet exercise counts as one: one wrong octet is enough for that address to be
        // 100 % wrong.
        QTest::newRow("subnet: an address is wrong once, whatever octets")
            << GenreExercice::SousReseau
            << QStringList{QStringLiteral("l'adresse du sous-réseau : 100 % d'erreurs"),
                           QStringLiteral("l'adresse de diffusion : 100 % d'erreurs"),
                           QStringLiteral("le nombre de sous-réseaux : 0 % d'erreurs")};
        QTest::newRow("a kind never done has no field") << GenreExercice::Proposition << QStringList{};
    }
    void champsLesPlusFaux()
    {
        QFETCH(GenreExercice, genre);
        QFETCH(QStringList, textes);
        QStringList obtenus;
        for (const auto& champ : StatistiquesProgression(Historique()).ChampsLesPlusFaux(genre))
            obtenus << champ.Texte();
        QCOMPARE(obtenus, textes);
    }

    void tableau()
    {
        // The table's marks "11111111110001" have three false entries, which leads the list at 100
        // %. The fourth entry is a field with no error.
        const auto champs = StatistiquesProgression(Historique()).ChampsLesPlusFaux(GenreExercice::Tableau);
        QCOMPARE(champs.size(), 14);
        QCOMPARE(champs[0].Texte(), QStringLiteral("l'adresse réseau : 100 % d'erreurs"));
        QCOMPARE(champs[3].Texte(), QStringLiteral("l'adresse : 0 % d'erreurs"));
    }

    void clesEtNoms()
    {
        for (GenreExercice genre : GenresExercice()) {
            // Every kind must survive the trip through its key and back, and must have named
            // fields. An unknown key gives std::nullopt.
            QCOMPARE(GenreDeCle(CleGenre(genre)), genre);
            QVERIFY(!NomsDesChamps(genre).isEmpty());
        }
        QCOMPARE(GenreDeCle(QStringLiteral("inconnu")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TstStatistiques)
#include "tst_statistiques.moc"
