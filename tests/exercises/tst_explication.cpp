// The worked steps of each exercise, checked against the exercise's own solution on a
// table of cases: every value and row of bits the page gives is the model's, every address
// it writes is one of the exercise's, and every small sum it shows is right.

#include "Controles.h"
#include "ExerciceSousReseau.h"
#include "Explication.h"
#include "ExplicationClasses.h"
#include "ExplicationSousReseau.h"
#include "ExplicationSurReseau.h"
#include "ExplicationTableau.h"
#include "Globales.h"
#include "ModeleClasses.h"
#include "ModeleSurReseau.h"
#include "ModeleTableau.h"
#include "basIPv4code.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace {

// Renders the explanation's HTML and keeps only the plain text, so the patterns below see the
// words and numbers a reader sees. The tags are dropped, so a row of bits split across coloured
// spans reads as one run.
QString Texte(const Explication& e)
{
    QTextDocument document;
    document.setHtml(e.Html());
    return document.toPlainText();
}

// Every dotted address of four numbers that the text writes.
QStringList Adresses(const QString& texte)
{
    static const QRegularExpression motif(QStringLiteral("(?<![\\d.])\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}(?![\\d.])"));
    QStringList trouvees;
    for (auto it = motif.globalMatch(texte); it.hasNext();)
        trouvees << it.next().captured();
    return trouvees;
}

// Each sum the text writes holds: "2^3 = 8", "8 − 2 = 6", "32 − 24 − 3 = 5", "2^3 − 2 = 6".
void VerifierCalculs(const QString& texte)
{
    static const QRegularExpression calcul(
        QStringLiteral("(?<![\\d^(])((?:2\\^)?\\d+(?: [−+] (?:2\\^)?\\d+)*) = (\\d+)(?![\\d.])"));
    // A "2^" term becomes a shift, so "2^10" gives 1024. Any other term is parsed as a plain
    // number.
    auto valeur = [](const QString& terme) {
        return terme.startsWith(QLatin1String("2^")) ? 1LL << terme.mid(2).toInt() : terme.toLongLong();
    };
    for (auto it = calcul.globalMatch(texte); it.hasNext();) {
        const auto m = it.next();
        const QStringList termes = m.captured(1).split(u' ');
        // A single plain number before "=" states a value rather than working one out, so there is
        // nothing to check. A lone power such as "2^3 = 8" is still checked.
        if (termes.size() == 1 && !termes[0].startsWith(QLatin1String("2^")))
            continue;
        // After splitting on spaces, terms and signs alternate. "32 − 24 − 3" gives five parts, i
        // visits 1 and 3, and the total is 32 − 24 − 3 = 5. Any sign other than "+" subtracts,
        // which covers "−".
        long long total = valeur(termes[0]);
        for (qsizetype i = 1; i + 1 < termes.size(); i += 2)
            total += (termes[i] == QStringLiteral("+") ? 1 : -1) * valeur(termes[i + 1]);
        QVERIFY2(total == m.captured(2).toLongLong(), qPrintable(m.captured()));
    }
}

// Each result is written "libelle : valeur" in the text.
void VerifierResultatsEcrits(const Explication& e, const QString& texte)
{
    // Rows of bits ("bin…" keys) and "octet1" are not written as "libelle : valeur". The decoding
    // test finds octet1 through its "soit" sentence instead. Every other key must appear right
    // after " : ".
    for (const QString& cle : e.Cles()) {
        if (!cle.startsWith(QLatin1String("bin")) && cle != QLatin1String("octet1"))
            QVERIFY2(texte.contains(QStringLiteral(" : ") + e.Valeur(cle)), qPrintable(cle));
    }
}

// Bitwise AND of two strings of '0' and '1'. The result takes a's length, and positions past the
// end of b give '0'. For example, Et("1101", "1011") is "1001".
QString Et(const QString& a, const QString& b)
{
    QString r(a.size(), u'0');
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] == u'1' && i < b.size() && b[i] == u'1')
            r[i] = u'1';
    return r;
}

QString Pointee(const std::array<int16_t, 5>& o)
{
    return QStringLiteral("%1.%2.%3.%4").arg(o[1]).arg(o[2]).arg(o[3]).arg(o[4]);
}

QString Bits32(const QString& pointee)
{
    QString bits;
    for (const QString& o : pointee.split(u'.'))
        bits += QStringLiteral("%1").arg(o.toInt(), 8, 2, QLatin1Char('0'));
    return bits;
}

} // namespace

// Each slot builds an exercise's model on a known case, calls Expliquer and checks the page's
// values, addresses and sums against that model. couleursLisibles checks the colour legend on its
// own.
class TestExplication : public QObject
{
    Q_OBJECT
private slots:
    // Set once for the whole run, so every case is explained with this global false.
    void initTestCase() { gModeDevoir = false; }

    // Each part's colour must reach Controles::ContrasteMinimum against black text and must have a
    // name for the legend.
    void couleursLisibles()
    {
        using P = Explication::Partie;
        for (P p : {P::Reseau, P::SousReseau, P::Hote, P::Commune, P::Classe}) {
            QVERIFY2(Controles::Contraste(QColor(Explication::Couleur(p)), Qt::black) >= Controles::ContrasteMinimum,
                     qPrintable(Explication::Couleur(p)));
            QVERIFY(!Explication::NomCouleur(p).isEmpty());
        }
        // Each coloured run draws its text in black, whatever the page's palette.
        Explication e(QStringLiteral("essai"));
        // A 10-bit row with 3 network bits and 7 host bits. The expected HTML shows a dot after
        // every eight bits, closing the host span after "01010" and reopening it for the last
        // "11".
        e.Binaire({{QStringLiteral("b"), QStringLiteral("Ligne"), QStringLiteral("1010101011"), QString()}},
                  {{3, P::Reseau}, {7, P::Hote}});
        const QString html = e.Html();
        // Every coloured span sets black text, so the number of spans equals the number of
        // "color:#000000".
        QCOMPARE(html.count(QStringLiteral("<span style=")), html.count(QStringLiteral("color:#000000")));
        QVERIFY(html.contains(QStringLiteral("<code>")));
        QVERIFY(html.contains(QStringLiteral("101</span><span style=\"background-color:#c6efce; color:#000000\">"
                                             "01010</span>.<span")));
        // The plain text repeats the split in words and gives the legend with its bit count.
        QVERIFY(Texte(e).contains(QStringLiteral("partie réseau 101, partie hôte 0101011")));
        QVERIFY(Texte(e).contains(QStringLiteral("fond bleu : partie réseau (3 bits)")));
    }

    void decodage_data()
    {
        QTest::addColumn<QList<int>>("octets");
        // The addresses sit at the edges of the classes and of the special ranges, including 0,
        // 126 and 127, 128, 191 and 192, 223 and 224, 239 and 240, 247 and 248, and 255.
        for (const char* a : {"10.0.0.0", "10.255.255.255", "126.1.2.3", "0.0.0.1", "127.0.0.1", "127.0.0.0",
                              "127.255.255.255", "128.0.0.1", "172.16.255.0", "191.255.255.255", "192.168.1.0",
                              "223.255.255.255", "224.0.0.1", "239.255.255.255", "240.0.0.1", "247.1.1.1",
                              "248.0.0.0", "255.255.255.255"}) {
            QList<int> o;
            for (const QString& p : QString::fromLatin1(a).split(u'.'))
                o << p.toInt();
            QTest::newRow(a) << o;
        }
    }
    void decodage()
    {
        QFETCH(QList<int>, octets);
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Decoder);
        for (int k = 1; k <= 4; ++k)
            OctetCourant[k] = static_cast<int16_t>(octets[k - 1]);
        // The page is compared against the globals ClasseCourante, TypeCourant and MasqueCourant
        // read after this call, together with OctetCourant set just above.
        AnalyserAdresse();
        const Explication e = Expliquer(m);
        const QString texte = Texte(e);

        QCOMPARE(e.Valeur(QStringLiteral("classe")), LibelleClasse(ClasseCourante));
        QCOMPARE(e.Valeur(QStringLiteral("type")), LibelleType(TypeCourant));
        QCOMPARE(e.Valeur(QStringLiteral("masque")), LibelleMasque(MasqueCourant));
        QCOMPARE(e.Valeur(QStringLiteral("octet1")), ModeleClasses::IndiceBinaire());
        VerifierResultatsEcrits(e, texte);

        // The leading bits and the range the page gives fit the first octet and its class.
        static const QRegularExpression tete(QStringLiteral("Il commence par ([01]+) : c'est la .*, dont le premier "
                                                            "octet va de (\\d+) à (\\d+)\\."));
        // Captures the leading bits and the first octet's range. For 172, IndiceBinaire begins
        // "10101100", so the leading bits must be a prefix of it, and 172 must lie within the
        // stated range.
        const auto m1 = tete.match(texte);
        QVERIFY2(m1.hasMatch(), qPrintable(texte));
        QVERIFY(ModeleClasses::IndiceBinaire().startsWith(m1.captured(1)));
        QVERIFY(octets[0] >= m1.captured(2).toInt() && octets[0] <= m1.captured(3).toInt());
        // Both ends of the stated range must fall in the address's own class, so the range never
        // crosses a class edge.
        QCOMPARE(CalculerClasse(int16_t(m1.captured(2).toInt())), ClasseCourante);
        QCOMPARE(CalculerClasse(int16_t(m1.captured(3).toInt())), ClasseCourante);
        // The only addresses the decoding page may write are the subject and its mask.
        for (const QString& a : Adresses(texte))
            QVERIFY2(a == Pointee(OctetCourant) || a == LibelleMasque(MasqueCourant), qPrintable(a));
        QVERIFY(texte.contains(QStringLiteral("%1, soit %2").arg(octets[0]).arg(ModeleClasses::IndiceBinaire())));
    }

    void proposition_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("B broadcast juste") << 2 << 3 << QStringList{"172", "16", "255", "255"};
        QTest::newRow("B broadcast, type faux") << 2 << 3 << QStringList{"172", "16", "255", "254"};
        QTest::newRow("B broadcast, classe fausse") << 2 << 3 << QStringList{"10", "255", "255", "255"};
        QTest::newRow("A loopback") << 1 << 4 << QStringList{"127", "0", "0", "1"};
        QTest::newRow("A loopback, réseau 127") << 1 << 4 << QStringList{"127", "0", "0", "0"};
        QTest::newRow("D multicast") << 4 << 2 << QStringList{"224", "0", "0", "9"};
        QTest::newRow("E, adresse réservée") << 5 << 6 << QStringList{"250", "1", "1", "1"};
        QTest::newRow("C réseau") << 3 << 5 << QStringList{"223", "1", "2", "0"};
        QTest::newRow("rejetée") << 3 << 1 << QStringList{"192", "", "1", "1"};
        QTest::newRow("rejetée, 256") << 3 << 1 << QStringList{"192", "256", "1", "1"};
    }
    void proposition()
    {
        QFETCH(int, classe);
        QFETCH(int, type);
        QFETCH(QStringList, textes);
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Proposer);
        m.ClasseChoisie = static_cast<int16_t>(classe);
        m.TypeChoisi = static_cast<int16_t>(type);
        // The correction's Juste(0) and Juste(1) give the class and type verdicts that the page
        // must repeat word for word.
        const ::Correction c = m.Verifier(textes);
        const Explication e = Expliquer(m);
        const QString texte = Texte(e);

        QCOMPARE(e.Valeur(QStringLiteral("classeDemandee")), LibelleClasse(int16_t(classe)));
        QCOMPARE(e.Valeur(QStringLiteral("typeDemande")), LibelleType(int16_t(type)));
        VerifierResultatsEcrits(e, texte);
        // For a rejected answer the page gives no class, says "3 erreurs" and writes no address.
        if (c.rejetee) {
            QVERIFY(e.Valeur(QStringLiteral("classe")).isEmpty());
            QVERIFY(texte.contains(QStringLiteral("3 erreurs")));
            QVERIFY(Adresses(texte).isEmpty());
            return;
        }
        QCOMPARE(e.Valeur(QStringLiteral("classe")), LibelleClasse(ClasseCourante));
        QCOMPARE(e.Valeur(QStringLiteral("type")), LibelleType(TypeCourant));
        // The verdict the page gives is the correction's.
        const QString juste = QStringLiteral("juste"), faux = QStringLiteral("faux");
        // Each verdict line joins the requested value, the proposed address's own value and
        // "juste" or "faux", taken from the correction.
        QVERIFY(texte.contains(QStringLiteral("Classe demandé : %1 ; votre adresse : %2 — %3")
                                   .arg(LibelleClasse(int16_t(classe)), LibelleClasse(ClasseCourante),
                                        c.Juste(0) ? juste : faux)));
        QVERIFY(texte.contains(QStringLiteral("Type demandé : %1 ; votre adresse : %2 — %3")
                                   .arg(LibelleType(int16_t(type)), LibelleType(TypeCourant), c.Juste(1) ? juste : faux)));
        // The proposed address is rejoined with dots, so only it and the mask may appear.
        for (const QString& a : Adresses(texte))
            QVERIFY2(a == textes.join(u'.') || a == LibelleMasque(MasqueCourant), qPrintable(a));
    }

    void sousReseau_data()
    {
        QTest::addColumn<QList<int>>("reseau");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::newRow("C, 3 bits, n° 5") << QList<int>{192, 168, 5, 0} << 3 << 5;
        QTest::newRow("C, 2 bits, n° 1") << QList<int>{192, 168, 5, 0} << 2 << 1;
        QTest::newRow("C, 2 bits, n° 2") << QList<int>{192, 168, 5, 0} << 2 << 2;
        QTest::newRow("C /30, n° 62") << QList<int>{223, 255, 255, 0} << 6 << 62;
        QTest::newRow("B, 10 bits, n° 20") << QList<int>{172, 16, 0, 0} << 10 << 20;
        QTest::newRow("B /30, n° 1") << QList<int>{128, 0, 0, 0} << 14 << 1;
        QTest::newRow("A, 4 bits, n° 3") << QList<int>{10, 0, 0, 0} << 4 << 3;
        QTest::newRow("A, 10 bits, n° 1") << QList<int>{10, 0, 0, 0} << 10 << 1;
        QTest::newRow("A 126, 2 bits, n° 2") << QList<int>{126, 0, 0, 0} << 2 << 2;
    }
    void sousReseau()
    {
        QFETCH(QList<int>, reseau);
        QFETCH(int, n);
        QFETCH(int, k);
        ExerciceSousReseau x;
        for (int i = 1; i <= 4; ++i)
            x.AdresseReseau[i] = static_cast<int16_t>(reseau[i - 1]);
        // The solution must succeed before there is anything to explain.
        QVERIFY(x.CalculerSolution(n, k));
        const Explication e = Expliquer(x);
        const QString texte = Texte(e);

        // Joins octets 1 to 4 of a 1-based array, either with dots or into a single 32-bit row.
        auto joindre = [](const std::array<QString, 5>& t, const QString& sep) {
            return QStringList{t[1], t[2], t[3], t[4]}.join(sep);
        };
        QCOMPARE(e.Valeur(QStringLiteral("nbSousReseaux")), x.SolNbSousReseau);
        QCOMPARE(e.Valeur(QStringLiteral("sousReseau")), joindre(x.SolsrOctet, QStringLiteral(".")));
        QCOMPARE(e.Valeur(QStringLiteral("diffusion")), joindre(x.SolBroadcastOctet, QStringLiteral(".")));
        QCOMPARE(e.Valeur(QStringLiteral("binSousReseau")), joindre(x.SolsrOctetBin, QString()));
        QCOMPARE(e.Valeur(QStringLiteral("binDiffusion")), joindre(x.SolBroadcastOctetBin, QString()));
        QCOMPARE(e.Valeur(QStringLiteral("binMasque")), joindre(x.MasqueBinaire, QString()));
        QCOMPARE(e.Valeur(QStringLiteral("champSousReseau")), x.PartieSousReseau);
        // The subnet field read as binary gives back k. For example, "101" is 5.
        QCOMPARE(e.Valeur(QStringLiteral("champSousReseau")).toInt(nullptr, 2), k);
        QCOMPARE(Bits32(e.Valeur(QStringLiteral("masque"))), e.Valeur(QStringLiteral("binMasque")));
        // The subnet address is the broadcast ANDed with the mask; host bits 0, then 1.
        const QString masque = e.Valeur(QStringLiteral("binMasque"));
        // ANDing the broadcast row with the mask clears the host bits. For the first row,
        // …10111111 AND …11100000 gives …10100000, the subnet row.
        QCOMPARE(Et(e.Valeur(QStringLiteral("binDiffusion")), masque), e.Valeur(QStringLiteral("binSousReseau")));
        QCOMPARE(masque.count(u'1'), x.NbBitsReseau + n);
        QVERIFY(e.Valeur(QStringLiteral("binDiffusion")).endsWith(QString(x.NbBitsPoste, u'1')));
        VerifierResultatsEcrits(e, texte);
        VerifierCalculs(texte);
        // Every address the page writes must be the network, the mask, the subnet or the
        // broadcast.
        const QSet<QString> connues{Pointee(x.AdresseReseau), e.Valeur(QStringLiteral("masque")),
                                    e.Valeur(QStringLiteral("sousReseau")), e.Valeur(QStringLiteral("diffusion"))};
        for (const QString& a : Adresses(texte))
            QVERIFY2(connues.contains(a), qPrintable(a));
        // The parts are also said in words.
        QVERIFY(texte.contains(QStringLiteral("partie sous-réseau ") + x.PartieSousReseau));
        // The legend's bit count for the subnet part is n itself.
        QVERIFY(texte.contains(QStringLiteral("fond jaune : partie sous-réseau (%1 bits)").arg(n)));
    }

    void surReseau_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<QList<int>>("premiere");
        QTest::newRow("8 réseaux") << 8 << QList<int>{200, 10, 16, 0};
        QTest::newRow("1024 réseaux") << 1024 << QList<int>{196, 44, 0, 0};
        QTest::newRow("2 réseaux, au bout") << 2 << QList<int>{207, 0, 254, 0};
        QTest::newRow("2 réseaux, non alignés") << 2 << QList<int>{200, 10, 17, 0};
        QTest::newRow("128 réseaux") << 128 << QList<int>{199, 3, 128, 0};
        QTest::newRow("256 réseaux") << 256 << QList<int>{205, 7, 0, 0};
        QTest::newRow("4096 réseaux") << 4096 << QList<int>{194, 16, 0, 0};
    }
    void surReseau()
    {
        QFETCH(int, taille);
        QFETCH(QList<int>, premiere);
        ModeleSurReseau m;
        // The last address is computed before Expliquer, and Solution() is read only after both
        // calls.
        m.DefinirSujet(static_cast<int16_t>(taille),
                       {int16_t(premiere[0]), int16_t(premiere[1]), int16_t(premiere[2]), int16_t(premiere[3])});
        m.CalculerDerniereAdresse();
        const Explication e = Expliquer(m);
        const QString texte = Texte(e);
        const auto& s = m.Solution();
        // Joins a model's texts, either with dots or into one row of bits.
        auto pointee = [](const ModeleSurReseau::Textes& t) { return QStringList(t.begin(), t.end()).join(u'.'); };
        auto bits = [](const ModeleSurReseau::Textes& t) { return QStringList(t.begin(), t.end()).join(QString()); };

        QCOMPARE(e.Valeur(QStringLiteral("derniere")), pointee(s.derniere));
        QCOMPARE(e.Valeur(QStringLiteral("masque")), pointee(s.masque));
        QCOMPARE(e.Valeur(QStringLiteral("supernet")), pointee(s.supernet));
        QCOMPARE(e.Valeur(QStringLiteral("longueur")).toInt(), s.longueurCommune);
        QCOMPARE(e.Valeur(QStringLiteral("binDebut")), bits(s.binDebut));
        QCOMPARE(e.Valeur(QStringLiteral("binFin")), bits(s.binFin));
        QCOMPARE(Bits32(e.Valeur(QStringLiteral("masque"))), e.Valeur(QStringLiteral("binMasque")));
        QCOMPARE(Bits32(e.Valeur(QStringLiteral("supernet"))), e.Valeur(QStringLiteral("binSupernet")));
        // The supernet row is the first network's row ANDed with the mask.
        QCOMPARE(Et(e.Valeur(QStringLiteral("binDebut")), e.Valeur(QStringLiteral("binMasque"))),
                 e.Valeur(QStringLiteral("binSupernet")));
        const QString commune = bits(s.binCommune);
        QVERIFY(texte.contains(QStringLiteral("en commun : ") + commune + u'.'));
        // The step to the last network adds what it says it adds.
        static const QRegularExpression ajout(QStringLiteral("ajoute\\D* (\\d+) − 1 = (\\d+)"));
        const auto a = ajout.match(texte);
        QVERIFY2(a.hasMatch(), qPrintable(texte));
        const int octet = taille < 256 ? 2 : 1;
        QCOMPARE(s.derniere[octet].toInt() - premiere[octet], a.captured(2).toInt());
        VerifierResultatsEcrits(e, texte);
        VerifierCalculs(texte);
        // The first network is rebuilt from the row's numbers. With the last network, mask and
        // supernet, these are the only addresses the page may write.
        const QSet<QString> connues{QStringList{QString::number(premiere[0]), QString::number(premiere[1]),
                                                QString::number(premiere[2]), QString::number(premiere[3])}.join(u'.'),
                                    pointee(s.derniere), pointee(s.masque), pointee(s.supernet)};
        for (const QString& ad : Adresses(texte))
            QVERIFY2(connues.contains(ad), qPrintable(ad));
    }

    void tableau_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("bitsSR");
        QTest::addColumn<int>("rangSR");
        QTest::addColumn<int>("rangNoeud");
        QTest::addColumn<QList<int>>("reseau");
        // Columns are the class, subnet bits, subnet rank, node rank and the network's first three
        // octets.
        QTest::newRow("C 200.17.40, 3 bits") << 3 << 3 << 5 << 9 << QList<int>{200, 17, 40};
        QTest::newRow("C /30, derniers rangs") << 3 << 6 << 62 << 2 << QList<int>{223, 255, 255};
        QTest::newRow("C 2 bits") << 3 << 2 << 2 << 62 << QList<int>{192, 0, 0};
        QTest::newRow("B /30") << 2 << 14 << 16382 << 1 << QList<int>{128, 0, 0};
        QTest::newRow("A 22 bits") << 1 << 22 << 4194302 << 2 << QList<int>{10, 0, 0};
        QTest::newRow("A 2 bits") << 1 << 2 << 1 << 4194302 << QList<int>{126, 0, 0};
    }
    void tableau()
    {
        QFETCH(int, classe);
        QFETCH(int, bitsSR);
        QFETCH(int, rangSR);
        QFETCH(int, rangNoeud);
        QFETCH(QList<int>, reseau);
        ModeleTableau m;
        // Fills TabSolution from index 1, which every check below reads.
        m.CalculerSolution(int16_t(classe), int16_t(bitsSR), rangSR, rangNoeud,
                           {int16_t(reseau[0]), int16_t(reseau[1]), int16_t(reseau[2])});
        const Explication e = Expliquer(m);
        const QString texte = Texte(e);

        for (int i = 1; i <= Tableau::NbZones; ++i)
            QCOMPARE(e.Valeur(QStringLiteral("zone%1").arg(i)), m.TabSolution[i]);
        QCOMPARE(e.Valeur(QStringLiteral("binAdresse")), m.TabSolution[2]);
        // The number of ones in the mask row must equal TabSolution[5] read from its second
        // character onward.
        QCOMPARE(e.Valeur(QStringLiteral("binMasque")).count(u'1'), m.TabSolution[5].mid(1).toInt());
        QCOMPARE(Et(e.Valeur(QStringLiteral("binAdresse")), e.Valeur(QStringLiteral("binMasque"))),
                 e.Valeur(QStringLiteral("binReseau")));
        QVERIFY(e.Valeur(QStringLiteral("binDiffusion")).endsWith(QString(m.NbBitNoeud, u'1')));
        // The ranks are read off the address's own bits.
        static const QRegularExpression rang(QStringLiteral("La partie (sous-réseau|hôte) de l'adresse, ([01]+), vaut (\\d+)"));
        int vus = 0;
        for (auto it = rang.globalMatch(texte); it.hasNext(); ++vus) {
            const auto r = it.next();
            QCOMPARE(r.captured(2).toLongLong(nullptr, 2), r.captured(3).toLongLong());
            QCOMPARE(r.captured(3), m.TabSolution[r.captured(1) == QStringLiteral("hôte") ? 14 : 13]);
        }
        QCOMPARE(vus, 2);
        VerifierResultatsEcrits(e, texte);
        VerifierCalculs(texte);
        // Every address the page writes must be one of TabSolution's zones 1, 4, 11 or 12.
        const QSet<QString> connues{m.TabSolution[1], m.TabSolution[4], m.TabSolution[11], m.TabSolution[12]};
        for (const QString& a : Adresses(texte))
            QVERIFY2(connues.contains(a), qPrintable(a));
    }
};

// QTEST_MAIN gives the test its own main. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestExplication)
#include "tst_explication.moc"
