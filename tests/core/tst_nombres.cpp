// Number conversions and the bounded random draw.

#include "Aleatoire.h"
#include "Horloge.h"
#include "basZUNombre.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>
#include <ctime>
#include <vector>

namespace {
// The text every converter here returns when it rejects its input. Rows that expect a rejection
// put E in the expected column, and the shape checks at the end of the file accept it as the only
// non-numeric answer.
const QString E = QStringLiteral("Erreur");
// The instant handed to Horloge before each test, so anything that reads the clock sees the same
// reading on every run. secondesDepuisMinuit sets its own instant instead.
const QDateTime kInstant(QDate(2026, 12, 6), QTime(7, 5, 9));
} // namespace

class TstNombres : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function. It freezes the clock and seeds the generator, so each test
    // starts from the same generator state wherever it sits in the list.
    // nombreAleatoireReensemenceAZero relies on this seed being the value it passes to
    // Aleatoire::Semer itself.
    void init()
    {
        Horloge::Fixer(kInstant);
        Aleatoire::Semer(20260306);
    }
    // Runs after each test function and gives Horloge back to the real time of day, which
    // secondesDepuisMinuit then compares with Qt's own reading.
    void cleanup() { Horloge::Liberer(); }

    void convertisseursDecimaux_data();
    void convertisseursDecimaux();
    void convertisseursEntiersAuHasard();
    void binaireVersDecimal_data();
    void binaireVersDecimal();
    void hexaVersBinaire_data();
    void hexaVersBinaire();
    void completerOctets_data();
    void completerOctets();
    void repeterMotif_data();
    void repeterMotif();
    void decouperAdresse_data();
    void decouperAdresse();
    void decouperAdresseDansSaPropreSource();
    void lireEntier_data();
    void lireEntier();
    void lireNombreEnTete_data();
    void lireNombreEnTete();
    void nombreAleatoire_data();
    void nombreAleatoire();
    void nombreAleatoireReensemenceAZero();
    void tirerOctetsSuitLaMemeSuite();
    void secondesDepuisMinuit();
    void octetsQuelconquesSansPlantage();
};

// Each row gives one input text and the expected output of the three decimal converters.
// DecimalVersBinaire and DecimalVersHexa stop at 2147483647 (31 bits) and DecimalVersHexaLong
// stops at 4294967295 (32 bits); past its limit a converter answers E. The limit applies to the
// value as written, before rounding, and the text is read exactly rather than through a double.
// For example, 4294967294.5 and 4294967294.50000000001 are the same double, yet the first rounds
// half to even to FFFFFFFE and the second rounds up to FFFFFFFF.
void TstNombres::convertisseursDecimaux_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("binaire");
    QTest::addColumn<QString>("hexa");
    QTest::addColumn<QString>("hexaLong");

    // Binary of 2147483647, the largest value the 31-bit converters accept.
    const QString uns31(31, u'1');
    QTest::newRow("zero") << "0" << "0" << "0" << "0";
    QTest::newRow("cinq") << "5" << "101" << "5" << "5";
    QTest::newRow("dix") << "10" << "1010" << "A" << "A";
    QTest::newRow("255") << "255" << "11111111" << "FF" << "FF";
    QTest::newRow("limite 31 bits") << "2147483647" << uns31 << "7FFFFFFF" << "7FFFFFFF";
    // From 2147483648 upward, only the long hexadecimal converter still answers.
    QTest::newRow("limite 31 bits + 1") << "2147483648" << E << E << "80000000";
    QTest::newRow("limite 32 bits") << "4294967295" << E << E << "FFFFFFFF";
    QTest::newRow("limite 32 bits + 1") << "4294967296" << E << E << E;
    // This rounds down to 2147483647, which is in range, yet the 31-bit converters reject it
    // because the unrounded value is already past their limit.
    QTest::newRow("au-dessus de la limite avant arrondi")
        << "2147483647.4" << E << E << "7FFFFFFF";
    // The same rule at 32 bits: the value would round to 4294967295, but as written it is above
    // it.
    QTest::newRow("juste au-dessus de 32 bits")
        << "4294967295.0000000001" << E << E << E;
    // Halves go to the even neighbour.
    QTest::newRow("2,5 vers 2") << "2.5" << "10" << "2" << "2";
    QTest::newRow("3,5 vers 4") << "3.5" << "100" << "4" << "4";
    QTest::newRow("2,6 vers 3") << "2.6" << "11" << "3" << "3";
    QTest::newRow("0,5 vers 0") << "0.5" << "0" << "0" << "0";
    QTest::newRow("moitie juste depassee")
        << "4294967294.50000000001" << E << E << "FFFFFFFF";
    QTest::newRow("moitie exacte 32 bits") << "4294967294.5" << E << E << "FFFFFFFE";
    QTest::newRow("petite fraction") << "0.049" << "0" << "0" << "0";
    QTest::newRow("blancs autour") << "  12\t" << "1100" << "C" << "C";
    QTest::newRow("exposant") << "1e3" << "1111101000" << "3E8" << "3E8";
    // 42949672950 times ten to the minus one is 4294967295, so the exponent is applied before the
    // range check and the long converter gives FFFFFFFF.
    QTest::newRow("exposant negatif") << "42949672950e-1" << E << E << "FFFFFFFF";
    QTest::newRow("signe plus") << "+7" << "111" << "7" << "7";
    // A minus sign on zero is accepted; the rows below show that only negative values other than
    // zero are rejected.
    QTest::newRow("zero negatif") << "-0" << "0" << "0" << "0";
    // Far below the smallest positive double, yet still read as a positive value that rounds to 0.
    // Compare the negative row below, which is rejected.
    QTest::newRow("infime") << "1e-400" << "0" << "0" << "0";
    // Every text that is not a finite, non-negative number.
    QTest::newRow("negatif") << "-1" << E << E << E;
    QTest::newRow("fraction negative") << "-0.3" << E << E << E;
    QTest::newRow("negatif infime") << "-1e-400" << E << E << E;
    QTest::newRow("vide") << "" << E << E << E;
    QTest::newRow("blancs seuls") << "   " << E << E << E;
    QTest::newRow("lettres") << "abc" << E << E << E;
    QTest::newRow("chiffres puis lettres") << "12abc" << E << E << E;
    QTest::newRow("virgule") << "1,5" << E << E << E;
    QTest::newRow("deux points") << "1.2.3" << E << E << E;
    QTest::newRow("hexadecimal C") << "0x1F" << E << E << E;
    QTest::newRow("NaN") << "nan" << E << E << E;
    QTest::newRow("infini") << "inf" << E << E << E;
    QTest::newRow("infini negatif") << "-inf" << E << E << E;
    QTest::newRow("au-dela des doubles") << "1e400" << E << E << E;
    QTest::newRow("exposant demesure") << "1e99999999999999999999" << E << E << E;
    QTest::newRow("exposant sans chiffre") << "1e" << E << E << E;
    QTest::newRow("point seul") << "." << E << E << E;
    // Only ASCII digits count as digits.
    QTest::newRow("chiffres arabes") << QString::fromUtf8("١٢") << E << E << E;
    // A NUL character does not end the text: the 1 after it is still read, and the whole text is
    // invalid.
    QTest::newRow("caractere nul") << QString(QChar(u'\0')) + "1" << E << E << E;
}

// All three converters are checked on the same row, so one row shows where the 31-bit and 32-bit
// limits part.
void TstNombres::convertisseursDecimaux()
{
    QFETCH(QString, texte);
    QFETCH(QString, binaire);
    QFETCH(QString, hexa);
    QFETCH(QString, hexaLong);
    QCOMPARE(DecimalVersBinaire(texte), binaire);
    QCOMPARE(DecimalVersHexa(texte), hexa);
    QCOMPARE(DecimalVersHexaLong(texte), hexaLong);
}

// Whole numbers across the full ranges, against Qt's own conversions, and back.
void TstNombres::convertisseursEntiersAuHasard()
{
    // Random whole numbers across the full 32-bit range. The generator was seeded in init, so the
    // same 5000 values come up on each run.
    for (int k = 0; k < 5000; ++k) {
        // The value is built from two 16-bit halves because Tirer returns a float. A float's
        // 24-bit significand could not reach every 32-bit value from a single draw.
        const uint32_t v = uint32_t(Aleatoire::Tirer() * 65536.0f) << 16
                           | uint32_t(Aleatoire::Tirer() * 65536.0f);
        const QString texte = QString::number(v);
        QCOMPARE(DecimalVersHexaLong(texte), QString::number(v, 16).toUpper());
        // Halving keeps the value within the 31-bit limit of DecimalVersBinaire and
        // DecimalVersHexa.
        const uint32_t v31 = v >> 1;
        const QString texte31 = QString::number(v31);
        QCOMPARE(DecimalVersBinaire(texte31), QString::number(v31, 2));
        QCOMPARE(DecimalVersHexa(texte31), QString::number(v31, 16).toUpper());
        // A round trip: the binary text of the full 32-bit value must come back as its decimal
        // text.
        QCOMPARE(BinaireVersDecimal(QString::number(v, 2)), texte);
        // QString::number gives lower-case hexadecimal digits, so this also covers lower-case
        // input. The bits that come out are read back as base 2 and compared with the value.
        QCOMPARE(HexaVersBinaire(QString::number(v, 16)).toULongLong(nullptr, 2), quint64(v));
    }
}

// BinaireVersDecimal reads every character other than 1 as a 0 bit and answers 0 for empty text.
// It answers E only when the value passes the double range: 2 to the 1023 is still printed in
// full, but 2 to the 1024 is not.
void TstNombres::binaireVersDecimal_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("vide") << "" << "0";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("sept zeros puis 1") << "00000001" << "1";
    QTest::newRow("101") << "101" << "5";
    QTest::newRow("octet plein") << "11111111" << "255";
    QTest::newRow("autres caracteres = 0") << "1x1" << "5";
    QTest::newRow("blanc = 0") << "1 1" << "5";
    QTest::newRow("32 uns") << QString(32, u'1') << "4294967295";
    QTest::newRow("bit 31") << "1" + QString(31, u'0') << "2147483648";
    // Fifty-three ones, 2 to the 53 minus 1, the longest run of ones a double holds exactly.
    QTest::newRow("53 uns, exact") << QString(53, u'1') << "9007199254740991";
    QTest::newRow("bit 1023")
        << "1" + QString(1023, u'0')
        << "89884656743115795386465259539451236680898848947115328636715040578866337902750481"
           "56635423866120376801056005693993569667882939488440720831124642371531973706218888"
           "39467124327426381511098006230470597265414760425028844190753411712314407369565552"
           "70413618581675255342293149119973622969239858152417678164812112068608";
    QTest::newRow("bit 1024, hors des doubles") << "1" + QString(1024, u'0') << E;
    // Leading zeros do not count toward the limit, however many there are.
    QTest::newRow("longue suite de zeros") << QString(5000, u'0') + "10" << "2";
}

void TstNombres::binaireVersDecimal()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(BinaireVersDecimal(texte), attendu);
}

// Each hexadecimal digit becomes four bits, in either case, with leading zeros kept. For example,
// the eight digits C0A8010A give 32 bits.
void TstNombres::hexaVersBinaire_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("vide") << "" << "";
    QTest::newRow("0") << "0" << "0000";
    QTest::newRow("9") << "9" << "1001";
    QTest::newRow("A") << "A" << "1010";
    QTest::newRow("F") << "F" << "1111";
    QTest::newRow("minuscules ff") << "ff" << "11111111";
    QTest::newRow("casse melee aB") << "aB" << "10101011";
    QTest::newRow("zero de tete garde") << "0F" << "00001111";
    QTest::newRow("adresse entiere") << "C0A8010A" << "11000000101010000000000100001010";
    // Not a hexadecimal digit: the previous group again, nothing when first.
    QTest::newRow("intrus en tete") << "G1" << "0001";
    QTest::newRow("intrus apres 1") << "1G" << "00010001";
    QTest::newRow("intrus au milieu") << "1-2" << "000100010010";
    QTest::newRow("deux intrus") << "A??" << "101010101010";
    // A non-ASCII letter counts as a non-digit; since it comes first, it gives nothing.
    QTest::newRow("lettre accentuee") << QString::fromUtf8("é") << "";
}

void TstNombres::hexaVersBinaire()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(HexaVersBinaire(texte), attendu);
}

// CompleterOctets pads the text in place with zeros up to the next multiple of 8, on the left or
// on the right. A length that is already a multiple of 8, empty included, is left as it is; 9
// characters get 7 zeros, making 16.
void TstNombres::completerOctets_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("aGauche");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("vide") << "" << true << "";
    // Each text ends in 0, so a pad on either side would change it. These rows thus show that
    // nothing is added at whole octets.
    for (int n : {8, 16, 24, 32}) {
        const QString bits = QString(n - 1, u'1') + "0";
        QTest::addRow("%d caracteres, gauche", n) << bits << true << bits;
        QTest::addRow("%d caracteres, droite", n) << bits << false << bits;
    }
    QTest::newRow("101 a gauche") << "101" << true << "00000101";
    QTest::newRow("101 a droite") << "101" << false << "10100000";
    QTest::newRow("9 caracteres a gauche") << "111111111" << true << "0000000111111111";
    QTest::newRow("9 caracteres a droite") << "111111111" << false << "1111111110000000";
    QTest::newRow("un caractere") << "1" << true << "00000001";
}

void TstNombres::completerOctets()
{
    QFETCH(QString, texte);
    QFETCH(bool, aGauche);
    QFETCH(QString, attendu);
    CompleterOctets(texte, aGauche);
    QCOMPARE(texte, attendu);
}

// RepeterMotif adds the pattern nombre times in place, before the text when aGauche is true and
// after it otherwise. A count of zero or less, or an empty pattern, leaves the text unchanged.
void TstNombres::repeterMotif_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<bool>("aGauche");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("zero fois") << "101" << 0 << "0" << true << "101";
    QTest::newRow("negatif") << "101" << -1 << "0" << false << "101";
    // The two ends of the int16_t range: -32768 adds nothing, and 32767 adds that many copies.
    QTest::newRow("plus petit entier") << "101" << -32768 << "0" << true << "101";
    QTest::newRow("trois zeros devant") << "101" << 3 << "0" << true << "000101";
    QTest::newRow("motif long derriere") << "101" << 2 << "ab" << false << "101abab";
    QTest::newRow("texte vide") << "" << 4 << "1" << true << "1111";
    QTest::newRow("motif vide") << "101" << 5 << "" << true << "101";
    QTest::newRow("plus grand entier")
        << "x" << 32767 << "0" << false << "x" + QString(32767, u'0');
}

void TstNombres::repeterMotif()
{
    QFETCH(QString, texte);
    QFETCH(int, nombre);
    QFETCH(QString, motif);
    QFETCH(bool, aGauche);
    QFETCH(QString, attendu);
    // The column is an int. Every row stays within the int16_t range, so the cast keeps each
    // value.
    RepeterMotif(texte, static_cast<int16_t>(nombre), motif, aGauche);
    QCOMPARE(texte, attendu);
}

// DecouperAdresse splits at the first three dots only and checks nothing. Blanks, signs and
// letters stay in the parts, and any text after the third dot, further dots included, goes to the
// fourth part.
void TstNombres::decouperAdresse_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("adresse") << "192.168.1.10" << QStringList{"192", "168", "1", "10"};
    QTest::newRow("quatre points") << "1.2.3.4.5" << QStringList{"1", "2", "3", "4.5"};
    QTest::newRow("part vide") << "192..1.1" << QStringList{"192", "", "1", "1"};
    QTest::newRow("points seuls") << "..." << QStringList{"", "", "", ""};
    QTest::newRow("sans verification") << " a.b c.-1.x" << QStringList{" a", "b c", "-1", "x"};
    // Fewer than three dots: split at the dots there are, the other parts empty.
    QTest::newRow("deux points") << "192.168.1" << QStringList{"192", "168", "1", ""};
    QTest::newRow("un point") << "a.b" << QStringList{"a", "b", "", ""};
    QTest::newRow("aucun point") << "10" << QStringList{"10", "", "", ""};
    QTest::newRow("vide") << "" << QStringList{"", "", "", ""};
}

void TstNombres::decouperAdresse()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, parts);
    // Every output starts non-empty, so the rows show that each one is overwritten, with an empty
    // string where there is no part.
    QString o1 = "ancien", o2 = "ancien", o3 = "ancien", o4 = "ancien";
    DecouperAdresse(texte, o1, o2, o3, o4);
    QCOMPARE((QStringList{o1, o2, o3, o4}), parts);
}

void TstNombres::decouperAdresseDansSaPropreSource()
{
    // The source text is also the first output, so this shows the other three parts are still
    // taken from the original text after the first part is written.
    QString texte = "10.20.30.40";
    QString o2, o3, o4;
    DecouperAdresse(texte, texte, o2, o3, o4);
    QCOMPARE((QStringList{texte, o2, o3, o4}), (QStringList{"10", "20", "30", "40"}));
}

// The whole text must be the number: the class exercise's octets and the calculator.
void TstNombres::lireEntier_data()
{
    // LireEntier accepts ASCII digits only, with blanks allowed around them: no sign, point or
    // exponent, and no value above maxi. Anything else gives an empty result, including a value
    // past 32 bits.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<uint>("maxi");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<uint>("valeur");
    QTest::newRow("octet") << "192" << 255u << true << 192u;
    QTest::newRow("blancs autour") << " \t12 " << 255u << true << 12u;
    QTest::newRow("zéros en tête") << "0000000000000000000010" << 255u << true << 10u;
    QTest::newRow("à la borne") << "255" << 255u << true << 255u;
    QTest::newRow("au-delà de la borne") << "256" << 255u << false << 0u;
    QTest::newRow("32 bits") << "4294967295" << 4294967295u << true << 4294967295u;
    QTest::newRow("au-delà de 32 bits") << "4294967296" << 4294967295u << false << 0u;
    // Far beyond 32 bits; this must be rejected rather than taken modulo 2 to the 32.
    QTest::newRow("très long") << "99999999999999999999999" << 4294967295u << false << 0u;
    QTest::newRow("vide") << "" << 255u << false << 0u;
    QTest::newRow("blancs seuls") << "   " << 255u << false << 0u;
    QTest::newRow("blanc au milieu") << "1 2" << 255u << false << 0u;
    QTest::newRow("suivi de texte") << "5abc" << 255u << false << 0u;
    QTest::newRow("signe plus") << "+1" << 255u << false << 0u;
    QTest::newRow("signe moins") << "-1" << 255u << false << 0u;
    QTest::newRow("décimale") << "1.0" << 255u << false << 0u;
    QTest::newRow("exposant") << "1e2" << 255u << false << 0u;
    QTest::newRow("chiffres arabes") << QStringLiteral("\u0661\u0662") << 255u << false << 0u;
    QTest::newRow("chiffres pleine chasse") << QStringLiteral("\uFF11") << 255u << false << 0u;
}

void TstNombres::lireEntier()
{
    QFETCH(QString, texte);
    QFETCH(uint, maxi);
    QFETCH(bool, lu);
    QFETCH(uint, valeur);
    // An empty optional means the text was rejected; the value is compared only when one was
    // expected.
    const std::optional<uint32_t> resultat = LireEntier(texte, maxi);
    QCOMPARE(resultat.has_value(), lu);
    if (lu)
        QCOMPARE(*resultat, valeur);
}

// The number at the start of the text: the table's answers.
void TstNombres::lireNombreEnTete_data()
{
    // LireNombreEnTete skips blanks anywhere, even between digits, stops at the first character
    // that cannot continue the number, and gives 0 when there is no number. So " 1 2 " reads as
    // 12, and "2,5" stops at the comma with 2. An exponent may be written with e or d, an exponent
    // without digits is ignored, and an overflowing one gives HUGE_VAL.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("valeur");
    QTest::newRow("entier") << "12" << 12.0;
    QTest::newRow("blancs partout") << " 1 2 " << 12.0;
    QTest::newRow("décimale") << "2.5" << 2.5;
    QTest::newRow("virgule arrête") << "2,5" << 2.0;
    QTest::newRow("suivi de texte") << "5abc" << 5.0;
    QTest::newRow("texte") << "abc" << 0.0;
    QTest::newRow("vide") << "" << 0.0;
    QTest::newRow("signe") << "-3" << -3.0;
    QTest::newRow("point seul") << "." << 0.0;
    QTest::newRow("point initial") << ".5" << 0.5;
    QTest::newRow("point final") << "3." << 3.0;
    QTest::newRow("exposant") << "1e1" << 10.0;
    QTest::newRow("exposant sans chiffre") << "4e" << 4.0;
    QTest::newRow("exposant D") << "1d2" << 100.0;
    QTest::newRow("trop grand") << "1e999" << double(HUGE_VAL);
}

void TstNombres::lireNombreEnTete()
{
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    QCOMPARE(LireNombreEnTete(texte), valeur);
}

void TstNombres::nombreAleatoire_data()
{
    // Both bounds are inclusive and may be equal. The rows with mini 0 also go through the reseed
    // that nombreAleatoireReensemenceAZero checks.
    QTest::addColumn<double>("mini");
    QTest::addColumn<double>("maxi");

    QTest::newRow("1 a 1") << 1.0 << 1.0;
    QTest::newRow("0 a 255") << 0.0 << 255.0;
    QTest::newRow("248 a 254") << 248.0 << 254.0;
    QTest::newRow("1 a 7") << 1.0 << 7.0;
    QTest::newRow("0 a 0") << 0.0 << 0.0;
    QTest::newRow("192 a 223") << 192.0 << 223.0;
}

// Every draw is a whole number within the bounds, and every value of the range comes up.
void TstNombres::nombreAleatoire()
{
    QFETCH(double, mini);
    QFETCH(double, maxi);
    QSet<int> vus;
    // The widest row holds 256 values, so 20000 draws give each value about 78 chances on average.
    for (int k = 0; k < 20000; ++k) {
        const double v = NombreAleatoire(mini, maxi);
        QCOMPARE(v, std::floor(v));
        QVERIFY2(v >= mini && v <= maxi, qPrintable(QString::number(v)));
        vus.insert(int(v));
    }
    // The count of distinct values must cover the whole range: 248 to 254 gives 7, and 0 to 0
    // gives 1.
    QCOMPARE(vus.size(), int(maxi - mini) + 1);
}

// mini = 0 reseeds first: the draws leave the seeded sequence, and two draws made under
// the same clock reading still differ.
void TstNombres::nombreAleatoireReensemenceAZero()
{
    // The draws NombreAleatoire(0, 1000000) would give without a reseed: each Tirer from the init
    // seed, scaled by the width 1000001 and floored.
    QList<double> sansReensemencement;
    for (int k = 0; k < 4; ++k)
        sansReensemencement << std::floor(1000001.0 * Aleatoire::Tirer());

    // The same seed as in init, so the draws below would repeat the list above unless the call
    // reseeds.
    Aleatoire::Semer(20260306);
    QList<double> avecReensemencement;
    for (int k = 0; k < 4; ++k)
        avecReensemencement << NombreAleatoire(0, 1000000);

    // The same seed once more. With mini 1 there is no reseed, and subtracting 1 must give the
    // first list, so a draw is one Tirer times the range width, floored, plus mini.
    Aleatoire::Semer(20260306);
    QList<double> memeGraineSansZero;
    for (int k = 0; k < 4; ++k)
        memeGraineSansZero << NombreAleatoire(1, 1000001) - 1;

    QCOMPARE(memeGraineSansZero, sansReensemencement);
    // The clock is frozen by init, so all four reseeds see the same reading. Draws that still
    // differ show the reseed does not rest on the clock reading alone.
    QVERIFY(avecReensemencement != sansReensemencement);
    QCOMPARE(QSet<double>(avecReensemencement.begin(), avecReensemencement.end()).size(), 4);
}

// The shuffles' byte draws are the very draws int(256 * Tirer()) gives, in the same
// sequence, and they leave the generator where those draws would have left it.
void TstNombres::tirerOctetsSuitLaMemeSuite()
{
    // Each seed and length is run twice from the same seed: once through Tirer, one byte at a
    // time, and once through TirerOctets.
    for (const uint64_t graine : {0ull, 1ull, 20260306ull, 0xFFFFFFFFFFFFFFFFull}) {
        // Lengths just below, at and just above 4 and 8, plus two long runs.
        for (const int n : {1, 3, 4, 5, 7, 8, 9, 2560, 3001}) {
            Aleatoire::Semer(graine);
            QList<int> attendus;
            for (int k = 0; k < n; ++k)
                attendus << int(256.0f * Aleatoire::Tirer());
            // The draw that follows the bytes; it checks that TirerOctets used exactly n draws.
            const float suivant = Aleatoire::Tirer();

            Aleatoire::Semer(graine);
            // One byte more than requested, filled with 0xAA, so any write past n shows in the
            // last byte.
            std::vector<uint8_t> octets(size_t(n) + 1, 0xAA);
            Aleatoire::TirerOctets(octets.data(), n);
            QCOMPARE(octets.back(), uint8_t(0xAA)); // nothing written past the end
            QCOMPARE(QList<int>(octets.begin(), octets.end() - 1), attendus);
            QCOMPARE(Aleatoire::Tirer(), suivant);
            // The long runs must bring up all 256 byte values.
            if (n > 2000)
                QCOMPARE(QSet<int>(attendus.begin(), attendus.end()).size(), 256);
        }
    }
}

// The reseeding clock: the fixed instant when a test fixes one, else the local time of
// day as Qt reads it (several time zones, so that a UTC-only reading would show).
void TstNombres::secondesDepuisMinuit()
{
    // 7 h 05 min 09.250 s is 7 * 3600 + 5 * 60 + 9.25 = 25509.25 seconds.
    Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(7, 5, 9, 250)));
    QCOMPARE(Horloge::SecondesDepuisMinuit(), 25509.25);
    Horloge::Liberer();

    // TZ is saved so the environment can be put back exactly as it was.
    const QByteArray ancienne = qgetenv("TZ");
    // Several zones, two of them with offsets that are not whole hours, so a reading taken at any
    // wrong offset would fall outside the two-second margin.
    for (const char* zone : {"UTC", "Europe/Paris", "America/St_Johns", "Asia/Kathmandu"}) {
        qputenv("TZ", zone);
        // tzset makes the C library read TZ again; without it, the new zone might not be used.
        tzset();
        const double qt = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const double lue = Horloge::SecondesDepuisMinuit();
        // The difference is wrapped into -43200 to 43200 so that two readings on either side of
        // midnight still compare. For example, lue 0.5 and qt 86399.8 give fmod(43200.7, 86400) -
        // 43200 = 0.7.
        const double ecart = std::fmod(lue - qt + 86400.0 + 43200.0, 86400.0) - 43200.0;
        QVERIFY2(std::abs(ecart) < 2.0, zone);
        // The reading is a time of day, from 0 up to but not including 86400.
        QVERIFY(lue >= 0.0 && lue < 86400.0);
    }
    // If TZ was not set before, it is unset again rather than left on the last zone tried.
    if (ancienne.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", ancienne);
    tzset();
}

// Arbitrary texts: no crash, and every answer keeps its shape.
void TstNombres::octetsQuelconquesSansPlantage()
{
    // The characters the converters react to, plus a few they must reject. std::size also counts
    // the literal's terminating NUL next to the explicit one, so NUL can be drawn too.
    static const char16_t kAlphabet[] = u"0123456789.eE+- \t,xXaAfFgG\u00e9\u0661\0";
    const int tailleAlphabet = int(std::size(kAlphabet));
    const QRegularExpression binaireOuErreur(QStringLiteral("^(Erreur|[01]+)$"));
    const QRegularExpression hexaOuErreur(QStringLiteral("^(Erreur|[0-9A-F]+)$"));
    const QRegularExpression decimalOuErreur(QStringLiteral("^(Erreur|[0-9]+)$"));

    for (int k = 0; k < 20000; ++k) {
        // One text in a hundred is long, up to 2999 characters; the others have at most 23.
        const int longueur = k % 100 == 0 ? int(Aleatoire::Tirer() * 3000)
                                          : int(Aleatoire::Tirer() * 24);
        QString texte(longueur, Qt::Uninitialized);
        const bool brut = k % 2 == 0; // any UTF-16 unit, lone surrogates included
        for (QChar& c : texte) {
            // Raw texts take any 16-bit code unit; the others draw from the alphabet.
            c = brut ? QChar(char16_t(Aleatoire::Tirer() * 65536.0f))
                     : QChar(kAlphabet[int(Aleatoire::Tirer() * tailleAlphabet)]);
        }

        QVERIFY(binaireOuErreur.match(DecimalVersBinaire(texte)).hasMatch());
        QVERIFY(hexaOuErreur.match(DecimalVersHexa(texte)).hasMatch());
        QVERIFY(hexaOuErreur.match(DecimalVersHexaLong(texte)).hasMatch());
        QVERIFY(decimalOuErreur.match(BinaireVersDecimal(texte)).hasMatch());
        const QString bits = HexaVersBinaire(texte);
        // Each input character gives one group of four bits or nothing, so the length is a
        // multiple of 4 and at most four times the input's.
        QVERIFY(bits.size() % 4 == 0 && bits.size() <= 4 * texte.size());

        QString complete = texte;
        CompleterOctets(complete, k % 3 == 0);
        // Whatever the content, padding leaves a length that is a multiple of 8.
        QCOMPARE(complete.size() % 8, 0);

        QString repete = texte;
        // Any int16_t, negatives included. The count is capped at 50 on the next line so the text
        // stays small.
        const auto nombre = static_cast<int16_t>(int(Aleatoire::Tirer() * 65536.0f) - 32768);
        RepeterMotif(repete, std::min<int16_t>(nombre, 50), texte, k % 2 == 0);
        // A negative count adds nothing, and at most 50 copies of the text itself are added. For
        // example, 3 characters with a count of 7 give 3 * 8 = 24.
        QCOMPARE(repete.size(), texte.size() * (1 + std::clamp<int>(nombre, 0, 50)));

        QString o1, o2, o3, o4;
        DecouperAdresse(texte, o1, o2, o3, o4);
        // The parts after the last dot used stay empty, so joining the first points + 1 parts with
        // dots must give the text back.
        const int points = int(std::min<qsizetype>(texte.count(u'.'), 3));
        QCOMPARE(QStringList({o1, o2, o3, o4}).mid(0, points + 1).join(u'.'), texte);
    }
}

// A test main without a GUI application, since none of these functions uses a widget.
QTEST_GUILESS_MAIN(TstNombres)
#include "tst_nombres.moc"
