#pragma once
// The worked steps of a corrected exercise, built without any widget: each exercise says
// what it did in paragraphs, named results and rows of bits, and this page renders them as
// HTML for a QTextBrowser (and for printing). The results and bit rows are also kept by
// name, so that what the page says can be checked against the exercise's own solution.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Explication
{
public:
    // What a run of bits stands for; each part has its own background, said in words too.
    enum class Partie { Aucune, Reseau, SousReseau, Hote, Commune, Classe };

    struct Morceau
    {
        int longueur = 0;
        Partie partie = Partie::Aucune;
    };

    struct LigneBinaire
    {
        QString cle;     // name under which the bits are kept
        QString libelle; // what the row is ("Adresse du sous-réseau")
        QString bits;    // the bits, without separators
        QString valeur;  // the same value in decimal, shown beside it
    };

    Explication() = default;
    explicit Explication(const QString& titre) : m_titre(titre) {}

    bool EstVide() const { return m_titre.isEmpty(); }
    const QString& Titre() const { return m_titre; }

    // A heading of a step.
    void Etape(const QString& titre);
    // A paragraph of plain text (escaped).
    void Paragraphe(const QString& texte);
    // "libelle : valeur", the value in bold, kept under `cle`.
    void Resultat(const QString& cle, const QString& libelle, const QString& valeur);
    // Rows of bits one under the other in monospace, a dot between octets, each bit on the
    // background of its part (`decoupage` from the left, the same for every row). Below,
    // the colours and each row's parts are said in words.
    void Binaire(const QList<LigneBinaire>& lignes, const QList<Morceau>& decoupage);

    // A value or a row of bits kept by name; "" when there is none.
    QString Valeur(const QString& cle) const { return m_valeurs.value(cle); }
    QStringList Cles() const { return m_valeurs.keys(); }

    QString Html() const;

    // Background of a part (light, always paired with black text) and its name in words.
    static QString Couleur(Partie partie);
    static QString NomCouleur(Partie partie);
    static QString NomPartie(Partie partie);

private:
    QString m_titre;
    QString m_corps;
    QMap<QString, QString> m_valeurs;
};
