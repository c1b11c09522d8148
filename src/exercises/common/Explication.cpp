/*
 * Builds an exercise's worked steps as HTML: headings, paragraphs and results are escaped and
 * appended to m_corps, and each named result or bit row is also stored in m_valeurs for Valeur to
 * return. Binaire puts the bit rows in a table, where BitsColores uses PartieDuBit to put each run
 * of bits on its part's background, and then says the legend and each row's parts in words.
 * Colours and names come from kApparences, which is indexed by the enum's value. Html wraps the
 * escaped title around the body.
 */
#include "Explication.h"

namespace {

QString Echapper(const QString& texte)
{
    return texte.toHtmlEscaped();
}

// The part that bit `position` (from 0) falls in.
Explication::Partie PartieDuBit(const QList<Explication::Morceau>& decoupage, int position)
{
    // Adds up the lengths: with pieces {8 Reseau, 16 Hote}, bit 10 is past 8 but below 24, so
    // Hote; a bit past the total falls in Aucune.
    int debut = 0;
    for (const Explication::Morceau& m : decoupage) {
        if (position < debut + m.longueur)
            return m.partie;
        debut += m.longueur;
    }
    return Explication::Partie::Aucune;
}

// The bits of one row, a dot between octets, each run of one part on its background.
QString BitsColores(const QString& bits, const QList<Explication::Morceau>& decoupage)
{
    QString html;
    Explication::Partie ouverte = Explication::Partie::Aucune;
    bool span = false;
    // Closes a span only when one is open, so it can be called at every boundary.
    auto fermer = [&] {
        if (span)
            html += QStringLiteral("</span>");
        span = false;
    };
    for (int i = 0; i < bits.size(); ++i) {
        // A dot goes before bits 8, 16 and 24; the span is closed first so the dot is never
        // coloured, and it reopens on the next bit because span is now false.
        if (i > 0 && i % 8 == 0) {
            fermer();
            html += u'.';
        }
        const Explication::Partie partie = PartieDuBit(decoupage, i);
        // A new span opens only when the part changes or none is open; bits of Aucune get no span
        // at all.
        if (!span || partie != ouverte) {
            fermer();
            ouverte = partie;
            if (partie != Explication::Partie::Aucune) {
                html += QStringLiteral("<span style=\"background-color:%1; color:#000000\">")
                            .arg(Explication::Couleur(partie));
                span = true;
            }
        }
        html += bits.at(i);
    }
    fermer();
    return html;
}

} // namespace

namespace {

struct Apparence
{
    const char* couleur;
    const char* nomCouleur;
    const char* nomPartie;
};

// By part, in the order of Explication::Partie. Light backgrounds: black text reads on
// each of them far above 4.5:1, whatever the palette of the page around them.
constexpr Apparence kApparences[] = {
    {"", "", "reste"},
    {"#cfe2ff", "fond bleu", "partie réseau"},
    {"#ffe699", "fond jaune", "partie sous-réseau"},
    {"#c6efce", "fond vert", "partie hôte"},
    {"#e6d7f5", "fond mauve", "préfixe commun"},
    {"#ffd8b0", "fond orange", "bits de classe"},
};

const Apparence& ApparenceDe(Explication::Partie partie)
{
    // The enum's value is the index into kApparences.
    return kApparences[static_cast<int>(partie)];
}

} // namespace

QString Explication::Couleur(Partie partie)
{
    return QString::fromLatin1(ApparenceDe(partie).couleur);
}

QString Explication::NomCouleur(Partie partie)
{
    return QString::fromUtf8(ApparenceDe(partie).nomCouleur);
}

QString Explication::NomPartie(Partie partie)
{
    return QString::fromUtf8(ApparenceDe(partie).nomPartie);
}

void Explication::Etape(const QString& titre)
{
    // Every text goes through Echapper, so the body holds no markup from the exercise.
    m_corps += QStringLiteral("<h3>%1</h3>\n").arg(Echapper(titre));
}

void Explication::Paragraphe(const QString& texte)
{
    m_corps += QStringLiteral("<p>%1</p>\n").arg(Echapper(texte));
}

void Explication::Resultat(const QString& cle, const QString& libelle, const QString& valeur)
{
    // A second result under the same key replaces the first.
    m_valeurs.insert(cle, valeur);
    m_corps += QStringLiteral("<p>%1 : <b>%2</b></p>\n").arg(Echapper(libelle), Echapper(valeur));
}

void Explication::Binaire(const QList<LigneBinaire>& lignes, const QList<Morceau>& decoupage)
{
    m_corps += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">\n");
    for (const LigneBinaire& l : lignes) {
        // Rows without a key are shown but not kept.
        if (!l.cle.isEmpty())
            m_valeurs.insert(l.cle, l.bits);
        m_corps += QStringLiteral("<tr><td>%1</td><td><code>%2</code></td><td>%3</td></tr>\n")
                       .arg(Echapper(l.libelle), BitsColores(l.bits, decoupage), Echapper(l.valeur));
    }
    m_corps += QStringLiteral("</table>\n");

    // The colours in words, then each row's parts, for whoever does not see them.
    QStringList legende;
    for (const Morceau& m : decoupage) {
        // Aucune pieces and empty pieces are left out of the legend; the plural follows the
        // length, so a piece of 8 Reseau reads "fond bleu : partie réseau (8 bits)".
        if (m.partie != Partie::Aucune && m.longueur > 0)
            legende << QStringLiteral("%1 : %2 (%3 bit%4)")
                           .arg(NomCouleur(m.partie), NomPartie(m.partie))
                           .arg(m.longueur)
                           .arg(m.longueur > 1 ? QStringLiteral("s") : QString());
    }
    if (!legende.isEmpty())
        Paragraphe(QStringLiteral("Couleurs : ") + legende.join(QStringLiteral(" ; ")) + u'.');
    for (const LigneBinaire& l : lignes) {
        QStringList parties;
        int debut = 0;
        for (const Morceau& m : decoupage) {
            // Every row is cut by the same pieces; a piece starting past the row's end is skipped,
            // and Aucune pieces are named "reste".
            if (m.longueur > 0 && debut < l.bits.size())
                parties << NomPartie(m.partie) + QStringLiteral(" ") + l.bits.mid(debut, m.longueur);
            debut += m.longueur;
        }
        // A row that falls in a single part gets no sentence, since it would only repeat the
        // legend.
        if (parties.size() > 1)
            Paragraphe(l.libelle + QStringLiteral(" en mots : ") + parties.join(QStringLiteral(", ")) + u'.');
    }
}

QString Explication::Html() const
{
    // The title is escaped here; m_corps was escaped as it was built.
    return QStringLiteral("<html><body>\n<h2>%1</h2>\n").arg(Echapper(m_titre)) + m_corps
        + QStringLiteral("</body></html>\n");
}
