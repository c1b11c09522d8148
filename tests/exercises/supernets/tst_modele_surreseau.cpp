// The supernet exercise without its window: drawing of the block, the solution and the
// correction of the twelve answer fields.

#include "Aleatoire.h"
#include "Attendu.h"
#include "Horloge.h"
#include "ModeleSurReseau.h"

#include <QSet>
#include <algorithm>
#include <QTest>

namespace {

// Joins the four boxes with dots, so four empty texts give "..." (the form checked after
// ViderExercice).
QString Joindre(const ModeleSurReseau::Textes& t)
{
    return QStringList(t.begin(), t.end()).join(u'.');
}

// Copies the four texts into a QStringList so QCOMPARE can match them against the binary rows and
// common groups of the 32-bit computation.
QStringList Liste(const ModeleSurReseau::Textes& t)
{
    return QStringList(t.begin(), t.end());
}

// Packs the subject's first address into one 32-bit value through Adresse, the form
// CalculerAttendu takes.
uint32_t Premiere(const ModeleSurReseau& m)
{
    const ModeleSurReseau::Octets& o = m.PremiereAdresse();
    return Adresse(o[0], o[1], o[2], o[3]);
}

// The right answer, as the learner would type it.
ModeleSurReseau::Reponse BonneReponse(const SupernetAttendu& a)
{
    ModeleSurReseau::Reponse r;
    // Octet counts positions from 1, so box i reads byte i + 1; the three fields are filled with
    // the plain decimal text of each byte, with no blanks or leading zeros.
    for (int i = 0; i < 4; ++i) {
        r.derniere[i] = QString::number(Octet(a.derniere, i + 1));
        r.masque[i] = QString::number(Octet(a.masque, i + 1));
        r.supernet[i] = QString::number(Octet(a.supernet, i + 1));
    }
    return r;
}

} // namespace

// Answers changed from the right ones: (field, box, typed text), field 0 the last address,
// 1 the mask, 2 the supernet address; boxes 0 to 3.
using Changes = QList<std::tuple<int, int, QString>>;

class TstModeleSurReseau : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fixed clock and seed make every drawn subject repeatable from run to run, so the
        // variety counts in sujetsTires give the same result each time.
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(14, 30, 0)));
        Aleatoire::Semer(20090309);
    }
    // Releases the clock fixed in init so it does not leak into the next test.
    void cleanup() { Horloge::Liberer(); }

    void exemplesResolus_data();
    void exemplesResolus();
    void sujetsTires();
    void correction_data();
    void correction();
    void erreursCumuleesJusquAViderExercice();
    void complementSousEnsemble();
};

void TstModeleSurReseau::exemplesResolus_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("derniere");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QStringList>("commune");
    QTest::addColumn<QString>("masque");
    QTest::addColumn<QString>("supernet");

    // Worked case: 8 = 2^3 networks from third byte 16 end at 16 + 8 - 1 = 23; 24 - 3 = 21 common
    // bits; 16 is 00010000, whose top five bits are 00010; the mask's third byte is 256 - 8 = 248.
    QTest::newRow("8 réseaux depuis 200.10.16.0")
        << 8 << "200.10.16.0" << "200.10.23.0" << 21
        << QStringList{"11001000", "00001010", "00010", ""} << "255.255.248.0" << "200.10.16.0";
    // 1024 networks span 1024 / 256 = 4 values of the second byte, 44 to 47; 2^10 gives 24 - 10 =
    // 14 common bits, the top six bits of 44 (00101100), and a second mask byte of 256 - 4 = 252.
    QTest::newRow("1024 réseaux depuis 196.44.0.0")
        << 1024 << "196.44.0.0" << "196.47.255.0" << 14
        << QStringList{"11000100", "001011", "", ""} << "255.252.0.0" << "196.44.0.0";
    // Two networks, third bytes 254 and 255, share the top seven bits of 11111110, so 23 bits and
    // a third mask byte of 254.
    QTest::newRow("2 réseaux depuis 207.0.254.0")
        << 2 << "207.0.254.0" << "207.0.255.0" << 23
        << QStringList{"11001111", "00000000", "1111111", ""} << "255.255.254.0" << "207.0.254.0";
}

void TstModeleSurReseau::exemplesResolus()
{
    QFETCH(int, n);
    QFETCH(QString, premiere);
    QFETCH(QString, derniere);
    QFETCH(int, longueur);
    QFETCH(QStringList, commune);
    QFETCH(QString, masque);
    QFETCH(QString, supernet);

    const QStringList o = premiere.split(u'.');
    ModeleSurReseau m;
    // DefinirSujet takes the size and the four bytes as int16_t, so the dotted text is split and
    // each part converted.
    m.DefinirSujet(int16_t(n), {int16_t(o[0].toInt()), int16_t(o[1].toInt()), int16_t(o[2].toInt()), int16_t(o[3].toInt())});
    // The solution is read only after CalculerDerniereAdresse has run, the order every test here
    // keeps.
    m.CalculerDerniereAdresse();

    const ModeleSurReseau::TextesSolution& s = m.Solution();
    QCOMPARE(Joindre(s.derniere), derniere);
    QCOMPARE(s.longueurCommune, longueur);
    QCOMPARE(Liste(s.binCommune), commune);
    QCOMPARE(Joindre(s.masque), masque);
    QCOMPARE(Joindre(s.supernet), supernet);
    QCOMPARE(m.TailleTheorique(), n);

    // The same figures from the 32-bit computation, binary rows included.
    const SupernetAttendu a = CalculerAttendu(Premiere(m), uint32_t(n));
    QCOMPARE(Pointee(a.derniere), derniere);
    QCOMPARE(Liste(s.binDebut), Binaire(a.premiere));
    QCOMPARE(Liste(s.binFin), Binaire(a.derniere));
    QCOMPARE(Pointee(a.masque), masque);
}

// Many drawn subjects: each is a block the exercise can pose, and its solution agrees
// with the 32-bit computation.
void TstModeleSurReseau::sujetsTires()
{
    QSet<int> tailles;
    QSet<int> premiersOctets;
    QSet<int> seconds4096;
    ModeleSurReseau m;
    // 6000 draws are enough for the variety checks after the loop to meet every size and first
    // byte.
    for (int k = 0; k < 6000; ++k) {
        m.GenererSujet();
        const int n = m.TailleBloc();
        const ModeleSurReseau::Octets o = m.PremiereAdresse();
        const QString sujet = QStringLiteral("N %1 depuis %2").arg(n).arg(Pointee(Premiere(m)));
        tailles.insert(n);
        premiersOctets.insert(o[0]);

        // The size must be a power of two from 2 to 4096, that is 2^1 to 2^12.
        QVERIFY2(n >= 2 && n <= 4096 && std::has_single_bit(unsigned(n)), qPrintable(sujet));
        QVERIFY2(o[0] >= 194 && o[0] <= 207, qPrintable(sujet));
        QVERIFY2(o[3] == 0, qPrintable(sujet));
        // Below 256 the block stays inside the third byte, which must be a nonzero multiple of n;
        // from 256 up it counts n / 256 values of the second byte, so 1024 needs a second byte
        // that is a multiple of 4 and a third byte of 0.
        if (n < 256) {
            QVERIFY2(o[1] >= 0 && o[1] <= 254, qPrintable(sujet));
            QVERIFY2(o[2] > 0 && o[2] % n == 0, qPrintable(sujet));
        } else {
            QVERIFY2(o[1] > 0 && o[1] % (n / 256) == 0 && o[2] == 0, qPrintable(sujet));
        }
        // The only nonzero multiple of 128 below 256 is 128 itself.
        if (n == 128)
            QVERIFY2(o[2] == 128, qPrintable(sujet));
        // For 4096, n / 256 = 16, so the second byte is a nonzero multiple of 16: 16 to 240,
        // fifteen values, as checked after the loop.
        if (n == 4096)
            seconds4096.insert(o[1]);

        m.CalculerDerniereAdresse();
        const SupernetAttendu a = CalculerAttendu(Premiere(m), uint32_t(n));
        const ModeleSurReseau::TextesSolution& s = m.Solution();
        QCOMPARE(Joindre(s.derniere), Pointee(a.derniere));
        // Every block is made of whole /24 networks, so the last address also ends in 0.
        QVERIFY2(Octet(a.derniere, 4) == 0, qPrintable(sujet));
        QCOMPARE(Liste(s.binDebut), Binaire(a.premiere));
        QCOMPARE(Liste(s.binFin), Binaire(a.derniere));
        QCOMPARE(Liste(s.binCommune), GroupesCommuns(a));
        QCOMPARE(Joindre(s.masque), Pointee(a.masque));
        QCOMPARE(Joindre(s.supernet), Pointee(a.supernet));
        // Blocks are aligned on their size: the supernet is the block itself.
        QCOMPARE(a.supernet, a.premiere);
        QCOMPARE(uint32_t(m.TailleTheorique()), a.tailleTheorique);
        QCOMPARE(m.TailleTheorique(), n);
        // An aligned block fills its whole theoretical range, so the third explanation line always
        // says so.
        QCOMPARE(m.LignesComplement().value(2), QStringLiteral("occupe toute la plage théorique"));
        // 256 = 2^8 leaves 24 - 8 = 16 mask bits; 4096 = 2^12 leaves 12 bits, hence 255.240.0.0.
        if (n == 256)
            QCOMPARE(Joindre(s.masque), QStringLiteral("255.255.0.0"));
        if (n == 4096)
            QCOMPARE(Joindre(s.masque), QStringLiteral("255.240.0.0"));
    }
    // Twelve sizes (2^1 to 2^12) and fourteen first bytes (194 to 207) must all have been drawn.
    QCOMPARE(tailles.size(), 12);
    QCOMPARE(premiersOctets.size(), 14);
    QCOMPARE(*std::min_element(seconds4096.begin(), seconds4096.end()), 16);
    QCOMPARE(*std::max_element(seconds4096.begin(), seconds4096.end()), 240);
    QCOMPARE(seconds4096.size(), 15);
}

void TstModeleSurReseau::correction_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<int>("erreurs");
    QTest::addColumn<int>("visage");

    using C = Changes;
    // The faces are compared as ints; the rows show the thresholds: up to 3 errors (note 9 or
    // more) win, 4 to 7 are neutral, 8 or more lose.
    const int gagne = int(ModeleSurReseau::Visage::Gagne), neutre = int(ModeleSurReseau::Visage::Neutre), perdu = int(ModeleSurReseau::Visage::Perdu);
    QTest::newRow("tout juste") << C{} << 0 << gagne;
    QTest::newRow("trois fausses") << C{{0, 0, "1"}, {1, 3, "1"}, {2, 2, "x"}} << 3 << gagne;
    QTest::newRow("quatre fausses") << C{{0, 0, "1"}, {0, 1, "1"}, {1, 3, "1"}, {2, 2, "x"}} << 4 << neutre;
    QTest::newRow("sept fausses")
        << C{{0, 0, "1"}, {0, 1, "1"}, {0, 2, "1"}, {0, 3, "1"}, {1, 0, "1"}, {1, 1, "1"}, {1, 2, "1"}} << 7 << neutre;
    QTest::newRow("huit fausses")
        << C{{0, 0, "1"}, {0, 1, "1"}, {0, 2, "1"}, {0, 3, "1"}, {1, 0, "1"}, {1, 1, "1"}, {1, 2, "1"}, {1, 3, "1"}}
        << 8 << perdu;
    // Twelve empty boxes, three fields by four, each counting as one error, so the note falls to
    // 0.
    C vides;
    for (int champ = 0; champ < 3; ++champ)
        for (int i = 0; i < 4; ++i)
            vides << std::tuple{champ, i, QString()};
    QTest::newRow("tout vide") << vides << 12 << perdu;
    // Blanks are forgiven on the last address and the mask but not on the supernet.
    QTest::newRow("masque précédé d'un blanc") << C{{1, 0, " 255"}} << 0 << gagne;
    QTest::newRow("dernière adresse entourée de blancs") << C{{0, 2, "  23 "}} << 0 << gagne;
    QTest::newRow("supernet précédé d'un blanc") << C{{2, 0, " 200"}} << 1 << gagne;
    QTest::newRow("supernet suivi d'un blanc") << C{{2, 3, "0 "}} << 1 << gagne;
    // The text is compared, not its value: "010" for 10 and "00" for 0 are both errors.
    QTest::newRow("zéro en tête") << C{{0, 1, "010"}, {1, 3, "00"}} << 2 << gagne;
    // A tab is never forgiven, even in a field where spaces are.
    QTest::newRow("tabulation non pardonnée") << C{{1, 1, "\t255"}} << 1 << gagne;
}

void TstModeleSurReseau::correction()
{
    QFETCH(Changes, changes);
    QFETCH(int, erreurs);
    QFETCH(int, visage);

    ModeleSurReseau m;
    m.DefinirSujet(8, {200, 10, 16, 0});
    ModeleSurReseau::Reponse r = BonneReponse(CalculerAttendu(Adresse(200, 10, 16, 0), 8));
    ModeleSurReseau::Correction attendu;
    for (const auto& [champ, i, texte] : changes) {
        ModeleSurReseau::Textes* champs[] = {&r.derniere, &r.masque, &r.supernet};
        (*champs[champ])[i] = texte;
        ModeleSurReseau::Marques* marques[] = {&attendu.derniereFausse, &attendu.masqueFaux, &attendu.supernetFaux};
        // Blanks around the value are forgiven for the last address and the mask only.
        const bool pardonne = champ < 2 && texte.trimmed() != texte && !texte.contains(u'\t');
        (*marques[champ])[i] = !pardonne;
    }

    const ModeleSurReseau::Correction c = m.Corriger(r);
    QCOMPARE(c.erreurs, erreurs);
    QCOMPARE(c.derniereFausse, attendu.derniereFausse);
    QCOMPARE(c.masqueFaux, attendu.masqueFaux);
    QCOMPARE(c.supernetFaux, attendu.supernetFaux);
    QCOMPARE(m.NbErreursExercice(), erreurs);
    // The note is 12 minus the errors of the exercise, one point per box.
    QCOMPARE(m.Note(), 12 - erreurs);
    QCOMPARE(int(ModeleSurReseau::VisagePourNote(m.Note())), visage);
    // One call to Corriger counts as one exercise done.
    QCOMPARE(m.NbExercices(), 1);
    QCOMPARE(m.TexteNombreExo(), QStringLiteral("Nombre d'exercices effectués: 1"));
    QCOMPARE(m.TexteNombreErreur(), QStringLiteral("Nombre d'erreurs dans l'exercice N° 1 : %1").arg(erreurs));
}

void TstModeleSurReseau::erreursCumuleesJusquAViderExercice()
{
    ModeleSurReseau m;
    m.DefinirSujet(1024, {196, 44, 0, 0});
    ModeleSurReseau::Reponse r = BonneReponse(CalculerAttendu(Adresse(196, 44, 0, 0), 1024));
    // The right second mask byte here is 252, so typing 255 makes exactly one error.
    r.masque[1] = QStringLiteral("255");
    QCOMPARE(m.Corriger(r).erreurs, 1);

    // ViderExercice resets the errors, the note and the solution texts, but not the exercise
    // count, which reaches 2 below.
    m.ViderExercice();
    QCOMPARE(m.NbErreursExercice(), 0);
    QCOMPARE(m.Note(), 0);
    QCOMPARE(Joindre(m.Solution().derniere), QStringLiteral("..."));
    QCOMPARE(Liste(m.Solution().binCommune), QStringList({"", "", "", ""}));

    m.DefinirSujet(2, {207, 0, 254, 0});
    QCOMPARE(m.Corriger(BonneReponse(CalculerAttendu(Adresse(207, 0, 254, 0), 2))).erreurs, 0);
    QCOMPARE(m.NbExercices(), 2);
    QCOMPARE(m.Note(), 12);
    QCOMPARE(m.TexteNombreErreur(), QStringLiteral("Nombre d'erreurs dans l'exercice N° 2 : 0"));
    QCOMPARE(m.LignesComplement(),
             QStringList({"Le masque correspond à un agrégat de 2 adresses RÉSEAU de classe C",
                          "donc notre plage de 2", "occupe toute la plage théorique"}));
}

// A block not aligned on its size (never drawn, but the explanation must still be right):
// the supernet is wider than the block.
void TstModeleSurReseau::complementSousEnsemble()
{
    ModeleSurReseau m;
    // 18 is 00010010 and 21 is 00010101; they share only 00010, so the mask stops at /21 and the
    // supernet starts at 16 with room for 8 networks.
    m.DefinirSujet(4, {200, 10, 18, 0}); // 200.10.18.0 to 200.10.21.0
    m.CalculerDerniereAdresse();
    const SupernetAttendu a = CalculerAttendu(Adresse(200, 10, 18, 0), 4);
    QCOMPARE(Joindre(m.Solution().masque), Pointee(a.masque));
    QCOMPARE(Joindre(m.Solution().supernet), Pointee(a.supernet));
    QCOMPARE(Joindre(m.Solution().supernet), QStringLiteral("200.10.16.0"));
    QCOMPARE(m.TailleTheorique(), 8);
    QCOMPARE(m.LignesComplement(),
             QStringList({"Le masque correspond à un agrégat de 8 adresses RÉSEAU de classe C",
                          "donc notre plage de 4", "est un sous-ensemble de la plage théorique"}));
}

// The model needs no widgets, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TstModeleSurReseau)
#include "tst_modele_surreseau.moc"
