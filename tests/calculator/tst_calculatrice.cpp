// The calculator's conversions and summary, without the window.

#include "basCalculatrice.h"

#include <QTest>

#include <arpa/inet.h>

#include <bitset>
#include <random>

namespace {

QString Ntop(uint32_t valeur)
{
    in_addr a{};
    a.s_addr = htonl(valeur);
    char tampon[INET_ADDRSTRLEN] = {};
    return QString::fromLatin1(inet_ntop(AF_INET, &a, tampon, sizeof tampon));
}

// std::bitset<32>::to_string writes the most significant bit first and pads with zeros to 32
// characters, so 1 gives thirty-one zeros and then "1". This is the same whole-address form the
// calculator stores in BinIpv4[0].
QString Binaire32(uint32_t valeur)
{
    return QString::fromStdString(std::bitset<32>(valeur).to_string());
}

} // namespace

class TstCalculatrice : public QObject
{
    Q_OBJECT

private slots:
    void decimalVersIpv4_data();
    void decimalVersIpv4();
    void decimalRefuse_data();
    void decimalRefuse();
    void ipv4VersDecimal_data();
    void ipv4VersDecimal();
    void ipv4Refusee_data();
    void ipv4Refusee();
    void allerRetourContreInetPton();
    void resume_data();
    void resume();
};

// Each row gives the decimal text as typed, the whole 32-bit binary string, the four 8-bit groups,
// the four octets and the dotted address. The rows cover 0, 1, the maximum 4294967295 and padded
// input.
void TstCalculatrice::decimalVersIpv4_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("binaire");
    QTest::addColumn<QStringList>("groupes");
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QString>("adresse");

    QTest::newRow("192.168.1.1") << "3232235777" << "11000000101010000000000100000001"
                                 << QStringList{"11000000", "10101000", "00000001", "00000001"}
                                 << QStringList{"192", "168", "1", "1"} << "192.168.1.1";
    QTest::newRow("zero") << "0" << QString(32, u'0')
                          << QStringList{"00000000", "00000000", "00000000", "00000000"}
                          << QStringList{"0", "0", "0", "0"} << "0.0.0.0";
    QTest::newRow("maximum") << "4294967295" << QString(32, u'1')
                             << QStringList{"11111111", "11111111", "11111111", "11111111"}
                             << QStringList{"255", "255", "255", "255"} << "255.255.255.255";
    // Blanks around the number and leading zeros are accepted. 453448500 = 27×16777216 + 7×65536 +
    // 19×256 + 52, which gives the octets 27, 7, 19 and 52.
    QTest::newRow("blancs et zeros en tete") << "  000000000000453448500 " << "00011011000001110001001100110100"
                                             << QStringList{"00011011", "00000111", "00010011", "00110100"}
                                             << QStringList{"27", "7", "19", "52"} << "27.7.19.52";
    QTest::newRow("un") << "1" << QString(31, u'0') + u'1'
                        << QStringList{"00000000", "00000000", "00000000", "00000001"}
                        << QStringList{"0", "0", "0", "1"} << "0.0.0.1";
}

// BinIpv4[0] holds the full 32-bit string. Indexes 1 to 4 of BinIpv4 and OctetIpv4 hold the groups
// and octets from left to right. Index 0 of OctetIpv4 is not checked.
void TstCalculatrice::decimalVersIpv4()
{
    QFETCH(QString, decimal);
    QFETCH(QString, binaire);
    QFETCH(QStringList, groupes);
    QFETCH(QStringList, octets);
    QFETCH(QString, adresse);

    const auto e = Calculatrice::DecimalVersIpv4(decimal);
    QVERIFY(e);
    // For the padded row, this means the result must contain "  000000000000453448500 " with its
    // blanks and zeros intact, not a normalised number.
    QCOMPARE(e->DecIpv4, decimal); // kept as typed
    QCOMPARE(e->BinIpv4[0], binaire);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(e->BinIpv4[i], groupes[i - 1]);
        QCOMPARE(e->OctetIpv4[i], octets[i - 1]);
    }
    QCOMPARE(e->AdresseIpv4, adresse);
}

// Each row must be refused. The rows cover values above 4294967295, including a 30-digit value too
// large for any 64-bit integer. They also cover empty or blank text, any sign (even on zero), a
// decimal point or comma, an exponent, a hex prefix, a blank inside the number, letters, digits
// from other scripts named by the rows, and a dotted address.
void TstCalculatrice::decimalRefuse_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::newRow("juste au-dessus") << "4294967296";
    QTest::newRow("tres grand") << "123456789012345678901234567890";
    QTest::newRow("vide") << "";
    QTest::newRow("blancs") << "   ";
    QTest::newRow("negatif") << "-1";
    QTest::newRow("moins zero") << "-0";
    QTest::newRow("signe plus") << "+5";
    QTest::newRow("fraction") << "1.5";
    QTest::newRow("entier avec point") << "10.";
    QTest::newRow("virgule") << "1,5";
    QTest::newRow("exposant") << "1e3";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("blanc au milieu") << "12 34";
    QTest::newRow("lettres") << "abc";
    QTest::newRow("chiffres arabes") << QString::fromUtf8("\u0663\u0664");
    QTest::newRow("chiffres pleine chasse") << QString::fromUtf8("\uFF11\uFF12");
    QTest::newRow("adresse pointee") << "192.168.1.1";
}

// Only the refusal is checked, as an empty result; nothing is expected from a partial parse.
void TstCalculatrice::decimalRefuse()
{
    QFETCH(QString, decimal);
    QVERIFY(!Calculatrice::DecimalVersIpv4(decimal));
}

// Each row gives the dotted text, the parts as typed, the 8-bit groups and the decimal result. The
// octets are compared with the typed parts, not with normalised numbers.
void TstCalculatrice::ipv4VersDecimal_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QStringList>("groupes");
    QTest::addColumn<QString>("decimal");

    QTest::newRow("adresse initiale") << "192.168.100.4" << QStringList{"192", "168", "100", "4"}
                                      << QStringList{"11000000", "10101000", "01100100", "00000100"}
                                      << "3232261124";
    // "010" is read as decimal ten, not octal eight. This gives the group 00001010 and 10×16777216
    // + 1 = 167772161, while the octet keeps the typed "010".
    QTest::newRow("zero en tete garde tel quel") << "010.0.0.1" << QStringList{"010", "0", "0", "1"}
                                                 << QStringList{"00001010", "00000000", "00000000", "00000001"}
                                                 << "167772161";
    QTest::newRow("255 partout") << "255.255.255.255" << QStringList{"255", "255", "255", "255"}
                                 << QStringList{"11111111", "11111111", "11111111", "11111111"}
                                 << "4294967295";
    QTest::newRow("zeros") << "0.0.0.0" << QStringList{"0", "0", "0", "0"}
                           << QStringList{"00000000", "00000000", "00000000", "00000000"} << "0";
    // Blanks next to the dots or at the ends are tolerated and stay in OctetIpv4, such as " 27"
    // and "52 ". The binary groups and the decimal value are computed from the trimmed numbers.
    QTest::newRow("blancs autour des parties") << " 27. 7 .19.52 " << QStringList{" 27", " 7 ", "19", "52 "}
                                               << QStringList{"00011011", "00000111", "00010011", "00110100"}
                                               << "453448500";
}

// In this direction, BinIpv4[0] must equal the four groups joined with no separator, and DecIpv4
// must hold the computed value rather than any typed text.
void TstCalculatrice::ipv4VersDecimal()
{
    QFETCH(QString, adresse);
    QFETCH(QStringList, octets);
    QFETCH(QStringList, groupes);
    QFETCH(QString, decimal);

    const auto e = Calculatrice::Ipv4VersDecimal(adresse);
    QVERIFY(e);
    QCOMPARE(e->AdresseIpv4, adresse);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(e->OctetIpv4[i], octets[i - 1]);
        QCOMPARE(e->BinIpv4[i], groupes[i - 1]);
    }
    QCOMPARE(e->BinIpv4[0], groupes.join(QString()));
    QCOMPARE(e->DecIpv4, decimal);
}

// Each row must be refused. The rows cover three or five parts, an empty part (including one after
// a trailing dot), 256 in the first or last position, signs, an exponent, a hex prefix, letters,
// dots alone, and commas as separators. They also cover a 20-digit part above
// 18446744073709551615, so a parse that only checks 64-bit overflow would still have to reject it
// by the 255 limit.
void TstCalculatrice::ipv4Refusee_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::newRow("vide") << "";
    QTest::newRow("deux points") << "192.168.1";
    QTest::newRow("partie vide") << "192..1.1";
    QTest::newRow("derniere partie vide") << "1.2.3.";
    QTest::newRow("256 en premier") << "256.1.1.1";
    QTest::newRow("256 en dernier") << "1.1.1.256";
    QTest::newRow("quatre points") << "1.2.3.4.5";
    QTest::newRow("negatif") << "1.-2.3.4";
    QTest::newRow("signe plus") << "1.+2.3.4";
    QTest::newRow("exposant") << "1.2.3.4e0";
    QTest::newRow("hexadecimal") << "0x1.2.3.4";
    QTest::newRow("lettres") << "a.b.c.d";
    QTest::newRow("points seuls") << "...";
    QTest::newRow("virgules") << "1,2,3,4";
    QTest::newRow("octet immense") << "1.2.3.99999999999999999999";
}

void TstCalculatrice::ipv4Refusee()
{
    QFETCH(QString, adresse);
    QVERIFY(!Calculatrice::Ipv4VersDecimal(adresse));
}

// Runs 20000 round trips. The first four values are the edges 0, 1, 0x7FFFFFFF and 0xFFFFFFFF, and
// the rest come from a fixed seed, so any failure reproduces with the same values. Each value goes
// from decimal to dotted form, checked against inet_ntop and bitset. It then goes back from the
// reference text to decimal, which must match QString::number and give the same binary strings.
void TstCalculatrice::allerRetourContreInetPton()
{
    std::mt19937 generateur(20090309);
    // A default-constructed uniform_int_distribution<uint32_t> spans the whole range from 0 to
    // 4294967295.
    std::uniform_int_distribution<uint32_t> tirage;
    for (int k = 0; k < 20000; ++k) {
        // For k from 0 to 3, the temporary array picks an edge value. After that, each value is
        // drawn from the generator.
        const uint32_t valeur = k < 4 ? std::array<uint32_t, 4>{0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu}[k]
                                      : tirage(generateur);
        const QString decimal = QString::number(valeur);
        const QString attendue = Ntop(valeur);

        const auto versIpv4 = Calculatrice::DecimalVersIpv4(decimal);
        QVERIFY2(versIpv4, qPrintable(decimal));
        QCOMPARE(versIpv4->AdresseIpv4, attendue);
        QCOMPARE(versIpv4->BinIpv4[0], Binaire32(valeur));
        in_addr lue{};
        // inet_pton returns 1 only for text it accepts as an IPv4 address. ntohl then brings the
        // parsed network-order value back to host order, so it can be compared with the starting
        // value.
        QCOMPARE(inet_pton(AF_INET, versIpv4->AdresseIpv4.toLatin1().constData(), &lue), 1);
        QCOMPARE(ntohl(lue.s_addr), valeur);

        const auto versDecimal = Calculatrice::Ipv4VersDecimal(attendue);
        QVERIFY2(versDecimal, qPrintable(attendue));
        QCOMPARE(versDecimal->DecIpv4, decimal);
        QCOMPARE(versDecimal->BinIpv4[0], versIpv4->BinIpv4[0]);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(versDecimal->BinIpv4[i], versIpv4->BinIpv4[i]);
    }
}

// Resume is tested alone here: the display state is built by hand instead of coming from a
// conversion.
void TstCalculatrice::resume_data()
{
    QTest::addColumn<QString>("tipv4");
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QStringList>("bins"); // 0 to 4
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("conversion")
        << "192.168.1.1" << QStringList{"192", "168", "1", "1"}
        << QStringList{"11000000101010000000000100000001", "11000000", "10101000", "00000001", "00000001"}
        << "3232235777"
        << QStringLiteral("Adresse ipv4 : 192.168.1.1\r\n"
                          "Octet ipv4   : 192-168-1-1\r\n"
                          "Bin ipv4     : 11000000-10101000-00000001-00000001\r\n"
                          "Binaire ipv4 : 11000000101010000000000100000001\r\n"
                          "Déc ipv4 : 3232235777");
    // With every field empty, the lines joined by dashes still show three dashes for their four
    // empty parts, while the single-value lines keep only their labels.
    QTest::newRow("tout vide") << "" << QStringList{"", "", "", ""} << QStringList{"", "", "", "", ""} << ""
                               << QStringLiteral("Adresse ipv4 : \r\n"
                                                 "Octet ipv4   : ---\r\n"
                                                 "Bin ipv4     : ---\r\n"
                                                 "Binaire ipv4 : \r\n"
                                                 "Déc ipv4 : ");
}

void TstCalculatrice::resume()
{
    QFETCH(QString, tipv4);
    QFETCH(QStringList, octets);
    QFETCH(QStringList, bins);
    QFETCH(QString, dec);
    QFETCH(QString, attendu);

    // Only indexes 1 to 4 of LOctet are filled, because octets have no whole-address entry. LBin
    // takes all five bins, with index 0 as the full string.
    Calculatrice::Affichage a;
    a.Tipv4 = tipv4;
    for (int i = 0; i <= 4; ++i) {
        if (i > 0)
            a.LOctet[i] = octets[i - 1];
        a.LBin[i] = bins[i];
    }
    a.LDec = dec;
    QCOMPARE(Calculatrice::Resume(a), attendu);
}

// No widget is used in these tests, so QTEST_APPLESS_MAIN runs them without an application object.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TstCalculatrice)
#include "tst_calculatrice.moc"
