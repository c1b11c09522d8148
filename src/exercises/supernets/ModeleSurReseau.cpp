/*
 * Draws a supernet subject, derives its solution and grades the learner's twelve fields.
 * GenererSujet sets the block size and then the first address. Corriger counts the exercise and
 * calls CalculerDerniereAdresse, which ends in CalculerSupernet. It then compares the answer with
 * m_solution and sets m_note from the error count. The mask is not taken from N: it comes from the
 * common binary prefix of the first and last addresses, compared character by character. Verifier
 * fits all this to the generic cycle by splitting a flat list of twelve texts and flattening the
 * marks back in the same order.
 */
#include "ModeleSurReseau.h"
#include "Compteurs.h"
#include "Globales.h"
#include "basZUNombre.h"
#include "basZUTOOLSAppli.h"

#include <QtGlobal>

namespace {

// Blanks around a typed value, and only blanks (a text box holds no other white space
// worth forgiving).
QString SansBlancs(const QString& texte)
{
    // Only the ends are trimmed, so a blank inside the value still makes the field differ; a text
    // of blanks only becomes empty.
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == u' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == u' ')
        --fin;
    return texte.mid(debut, fin - debut);
}

// An octet as 8 binary digits, through the program's own converters.
QString OctetEnBinaire(int16_t octet)
{
    // When the converted text has fewer than 5 characters, four zeros go in front, so a 4-digit
    // result becomes an 8-digit row.
    QString bits = HexaVersBinaire(DecimalVersHexa(QString::number(octet)));
    if (bits.size() < 5)
        bits.prepend(QStringLiteral("0000"));
    return bits;
}

ModeleSurReseau::Textes EnTextes(const ModeleSurReseau::Octets& octets)
{
    ModeleSurReseau::Textes textes;
    for (int i = 0; i < 4; ++i)
        textes[i] = QString::number(octets[i]);
    return textes;
}

} // namespace

void ModeleSurReseau::GenererSujet()
{
    ChoisirTailleBloc();
    ChoisirPremiereAdresse();
}

void ModeleSurReseau::ChoisirTailleBloc()
{
    // N is 2 raised to gOrdre[1] after the shuffle, so position 1 of the shuffled order picks the
    // exponent.
    MelangerOrdre(12, false);
    m_tailleBloc = static_cast<int16_t>(1 << gOrdre[1]);
}

void ModeleSurReseau::ChoisirPremiereAdresse()
{
    // The first octet is 194 plus position 1 of a second shuffle.
    const int n = m_tailleBloc;
    MelangerOrdre(14, true);
    m_premiere[0] = static_cast<int16_t>(194 + gOrdre[1]);
    if (n < 256) {
        // The whole block shares its first two octets; the third is a multiple of N,
        // never 0.
        MelangerOrdre(255, true);
        // The second octet is taken from position 2 of a third shuffle.
        m_premiere[1] = gOrdre[2];
        const int v = static_cast<int>(NombreAleatoire(n, 255));
        // Rounding down to a multiple of N aligns the block, for example N = 16 and v = 37 give a
        // third octet of 32, so the block runs from 32 to 47.
        m_premiere[2] = static_cast<int16_t>(v / n * n);
    } else {
        // The block spans m whole values of the second octet.
        const int m = n / 256;
        const int v = static_cast<int>(NombreAleatoire(m, 255));
        // Here the alignment is on m values of the second octet, for example N = 1024 gives m = 4,
        // and v = 130 gives 128, so the block covers second octets 128 to 131.
        m_premiere[1] = static_cast<int16_t>(v / m * m);
        m_premiere[2] = 0;
    }
    m_premiere[3] = 0;
}

void ModeleSurReseau::DefinirSujet(int16_t tailleBloc, const Octets& premiere)
{
    // (N & (N - 1)) == 0 holds only for powers of two, for example 48 & 47 = 32 fails while 64 &
    // 63 = 0 passes.
    Q_ASSERT(tailleBloc >= 2 && tailleBloc <= 4096 && (tailleBloc & (tailleBloc - 1)) == 0);
    m_tailleBloc = tailleBloc;
    m_premiere = premiere;
}

QString ModeleSurReseau::TexteTailleBloc() const
{
    return QString::number(m_tailleBloc);
}

ModeleSurReseau::Textes ModeleSurReseau::TextesPremiereAdresse() const
{
    return EnTextes(m_premiere);
}

void ModeleSurReseau::CalculerDerniereAdresse()
{
    // The fourth octet is copied unchanged from the first address, which keeps it at whatever the
    // subject gave.
    const int n = m_tailleBloc;
    m_derniere = m_premiere;
    if (n < 256) {
        // Below 256 networks the block stays within one value of the second octet, for example 32
        // + 16 - 1 = 47.
        m_derniere[2] = static_cast<int16_t>(m_premiere[2] + n - 1);
    } else {
        // From 256 networks up, the block ends on the last of its second-octet values and on third
        // octet 255, for example 128 + 1024 / 256 - 1 = 131.
        m_derniere[1] = static_cast<int16_t>(m_premiere[1] + n / 256 - 1);
        m_derniere[2] = 255;
    }
    m_solution.derniere = EnTextes(m_derniere);
    // The supernet depends on m_derniere, so it is recomputed here each time the last address
    // changes.
    CalculerSupernet();
}

void ModeleSurReseau::CalculerSupernet()
{
    TextesSolution& s = m_solution;
    QString premiere;
    QString derniere;
    for (int i = 0; i < 4; ++i) {
        s.binDebut[i] = OctetEnBinaire(m_premiere[i]);
        s.binFin[i] = OctetEnBinaire(m_derniere[i]);
        premiere += s.binDebut[i];
        derniere += s.binFin[i];
    }

    // The common prefix runs up to the first differing bit; the mask has a one for each
    // of its bits and zeros from there on.
    QString commune;
    QString masque;
    bool egal = true;
    // Once a bit differs, egal stays false, so later equal bits add nothing to the prefix and only
    // zeros go into the mask.
    for (qsizetype p = 0; p < 32; ++p) {
        if (egal && premiere[p] == derniere[p]) {
            commune += premiere[p];
            masque += u'1';
        } else {
            egal = false;
            masque += u'0';
        }
    }
    const int l = static_cast<int>(commune.size());
    s.longueurCommune = l;
    m_tailleTheorique = l <= 24 ? 1 << (24 - l) : 0;

    s.binCommune = {};
    if (l >= 1 && l <= 24) {
        // The prefix is cut into groups of 8 and the last group may be shorter, so L = 22 fills
        // three boxes of 8, 8 and 6 digits and leaves the fourth empty.
        for (int i = 0; i * 8 < l; ++i)
            s.binCommune[i] = commune.mid(i * 8, 8);
    }

    for (int i = 0; i < 4; ++i) {
        s.masque[i] = BinaireVersDecimal(masque.mid(i * 8, 8)).trimmed();
        // Each supernet octet is the first address's octet ANDed with the mask octet, for example
        // 12 & 252 = 12, giving 200.10.12.0.
        s.supernet[i] = QString::number(m_premiere[i] & s.masque[i].toInt());
    }
}

QStringList ModeleSurReseau::LignesComplement() const
{
    // The third line depends only on whether the mask's theoretical size equals N, for example 4
    // and 4 give "occupe toute la plage théorique".
    return {
        QStringLiteral("Le masque correspond à un agrégat de ") + QString::number(m_tailleTheorique)
            + QStringLiteral(" adresses RÉSEAU de classe C"),
        QStringLiteral("donc notre plage de ") + QString::number(m_tailleBloc),
        m_tailleTheorique == m_tailleBloc ? QStringLiteral("occupe toute la plage théorique")
                                          : QStringLiteral("est un sous-ensemble de la plage théorique"),
    };
}

ModeleSurReseau::Correction ModeleSurReseau::Corriger(const Reponse& reponse)
{
    // The exercise is counted before any comparison, so an answer with twelve errors still counts
    // as one exercise done.
    Compter(m_nbExercices);
    // The solution is computed at correction time, so m_solution holds nothing useful between a
    // new subject and its correction.
    CalculerDerniereAdresse();
    const Correction correction = CorrectionSupernet(reponse);
    // Only the side effect on m_note is used here; the face is read later through
    // VisageDeLaReponse.
    AfficheImage();
    return correction;
}

ModeleSurReseau::Correction ModeleSurReseau::CorrectionSupernet(const Reponse& reponse)
{
    const TextesSolution& s = m_solution;
    Correction c;
    for (int i = 0; i < 4; ++i) {
        c.derniereFausse[i] = SansBlancs(reponse.derniere[i]) != s.derniere[i];
        c.masqueFaux[i] = SansBlancs(reponse.masque[i]) != SansBlancs(s.masque[i]);
        c.supernetFaux[i] = reponse.supernet[i] != s.supernet[i];
        // Each wrong field adds 1, so c.erreurs ranges from 0 to 12.
        c.erreurs = static_cast<int16_t>(c.erreurs + c.derniereFausse[i] + c.masqueFaux[i] + c.supernetFaux[i]);
    }
    // The errors are added to the exercise's counter, which ViderExercice sets back to 0 for the
    // next subject.
    Compter(m_nbErreursExercice, c.erreurs);
    return c;
}

ModeleSurReseau::Visage ModeleSurReseau::AfficheImage()
{
    // Example: 2 errors give 12 - 2 = 10.
    m_note = static_cast<int16_t>(ChampsReponse - m_nbErreursExercice);
    return VisagePourNote(m_note);
}

ModeleSurReseau::Visage ModeleSurReseau::VisagePourNote(int note)
{
    // Thresholds on the note: 10 gives Gagne, 7 gives Neutre and 4 gives Perdu, so up to 3 errors
    // still win and 8 or more lose.
    if (note >= 9)
        return Visage::Gagne;
    if (note >= 5)
        return Visage::Neutre;
    return Visage::Perdu;
}

void ModeleSurReseau::ViderExercice()
{
    m_solution.derniere = {};
    m_solution.masque = {};
    m_solution.supernet = {};
    m_solution.binCommune = {};
    m_nbErreursExercice = 0;
    m_note = 0;
}

QString ModeleSurReseau::TexteNombreExo() const
{
    return TexteNombreExoVide() + QString::number(m_nbExercices);
}

QString ModeleSurReseau::TexteNombreErreur() const
{
    // The caption names the exercise by the running count, which Corriger has already increased
    // for the current one.
    return QStringLiteral("Nombre d'erreurs dans l'exercice N° ") + QString::number(m_nbExercices)
        + QStringLiteral(" : ") + QString::number(m_nbErreursExercice);
}

QString ModeleSurReseau::TexteNombreExoVide()
{
    return QStringLiteral("Nombre d'exercices effectués: ");
}

QString ModeleSurReseau::TexteNombreErreurVide()
{
    return QStringLiteral("Nombre d'erreurs dans l'exercice: ");
}

::Correction ModeleSurReseau::Verifier(const QStringList& champs)
{
    Reponse reponse;
    for (int i = 0; i < 4; ++i) {
        // QStringList::value gives an empty text for a missing index, so a short list is graded as
        // blank fields rather than read out of range.
        reponse.derniere[i] = champs.value(i);
        reponse.masque[i] = champs.value(4 + i);
        reponse.supernet[i] = champs.value(8 + i);
    }
    const Correction r = Corriger(reponse);
    ::Correction c;
    // The marks are flattened as last address, mask, supernet address, and inverted so that true
    // means right in the generic correction.
    for (const Marques* fausses : {&r.derniereFausse, &r.masqueFaux, &r.supernetFaux})
        for (bool fausse : *fausses)
            c.justes << !fausse;
    c.erreurs = r.erreurs;
    return c;
}
