/*
 * Turns the list of corrected exercises into counts, daily error rates and per-field error rates.
 * It also maps each exercise kind to its stored key, its displayed name and the names of its
 * answer fields. kGenres is the one table behind GenresExercice, CleGenre, GenreDeCle and
 * NomGenre, so its row order is the order in which the kinds are listed. TauxParJour counts an
 * exercise's marks as a whole. ChampsLesPlusFaux reads the marks by position against
 * NomsDesChamps, so each list of names must follow the correction's order of fields.
 */
#include "StatistiquesProgression.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

struct Description
{
    GenreExercice genre;
    const char* cle;
    const char* nom;
};

// The keys are what the database stores: if one changes, GenreDeCle no longer finds existing rows
// of that kind and LireBase skips them.
constexpr Description kGenres[] = {
    {GenreExercice::Decodage, "decodage", "Décoder une adresse IP"},
    {GenreExercice::Proposition, "proposition", "Proposer une adresse IP"},
    {GenreExercice::SousReseau, "sous-reseau", "Décoder un sous-réseau"},
    {GenreExercice::SurReseau, "sur-reseau", "Proposer un SUR-réseau"},
    {GenreExercice::Tableau, "tableau", "Tableau à compléter"},
};

// find_if's result is used without a check, so every enumerator needs a row in kGenres.
const Description& Decrire(GenreExercice genre)
{
    return *std::find_if(std::begin(kGenres), std::end(kGenres),
                         [genre](const Description& d) { return d.genre == genre; });
}

QStringList Repeter(const QString& nom, int fois)
{
    QStringList noms;
    for (int i = 0; i < fois; ++i)
        noms << nom;
    return noms;
}

} // namespace

QList<GenreExercice> GenresExercice()
{
    QList<GenreExercice> genres;
    for (const Description& d : kGenres)
        genres << d.genre;
    return genres;
}

QString CleGenre(GenreExercice genre)
{
    return QString::fromLatin1(Decrire(genre).cle);
}

// An unknown key, including one from a newer database, gives nullopt.
std::optional<GenreExercice> GenreDeCle(const QString& cle)
{
    for (const Description& d : kGenres)
        if (cle == QLatin1String(d.cle))
            return d.genre;
    return std::nullopt;
}

QString NomGenre(GenreExercice genre)
{
    return QString::fromUtf8(Decrire(genre).nom);
}

// The number of names must match the number of marks: SousReseau gives 9 (1 + 4 + 4), SurReseau 12
// and Tableau 14.
QStringList NomsDesChamps(GenreExercice genre)
{
    switch (genre) {
    case GenreExercice::Decodage:
        return {QStringLiteral("la classe"), QStringLiteral("le type"), QStringLiteral("le masque")};
    case GenreExercice::Proposition:
        return {QStringLiteral("la classe"), QStringLiteral("le type")};
    case GenreExercice::SousReseau:
        return QStringList{QStringLiteral("le nombre de sous-réseaux")}
               + Repeter(QStringLiteral("l'adresse du sous-réseau"), 4)
               + Repeter(QStringLiteral("l'adresse de diffusion"), 4);
    case GenreExercice::SurReseau:
        return Repeter(QStringLiteral("la dernière adresse du bloc"), 4)
               + Repeter(QStringLiteral("le masque"), 4)
               + Repeter(QStringLiteral("l'adresse du sur-réseau"), 4);
    case GenreExercice::Tableau:
        return {QStringLiteral("l'adresse"),
                QStringLiteral("l'adresse en binaire"),
                QStringLiteral("la classe"),
                QStringLiteral("le masque en notation décimale"),
                QStringLiteral("le masque en notation CIDR"),
                QStringLiteral("le nombre de bits réseau"),
                QStringLiteral("le nombre de bits sous-réseau"),
                QStringLiteral("le nombre de bits noeud"),
                QStringLiteral("le nombre de sous-réseaux"),
                QStringLiteral("le nombre d'hôtes"),
                QStringLiteral("l'adresse réseau"),
                QStringLiteral("l'adresse de diffusion"),
                QStringLiteral("le rang du sous-réseau"),
                QStringLiteral("le rang du poste")};
    }
    return {};
}

StatistiquesProgression::StatistiquesProgression(QList<ExerciceCorrige> exercices)
    : m_exercices(std::move(exercices))
{
}

int StatistiquesProgression::Nombre(GenreExercice genre) const
{
    return int(std::count_if(m_exercices.cbegin(), m_exercices.cend(),
                             [genre](const ExerciceCorrige& e) { return e.genre == genre; }));
}

QList<StatistiquesProgression::Jour> StatistiquesProgression::TauxParJour(GenreExercice genre) const
{
    struct Cumul { int fausses = 0; int champs = 0; int exercices = 0; };
    QMap<QDate, Cumul> jours;
    for (const ExerciceCorrige& e : m_exercices) {
        // An exercise with no marks is skipped, which also keeps champs above zero for the
        // division below.
        if (e.genre != genre || e.justes.isEmpty())
            continue;
        // QMap keeps its keys sorted, so the days come out oldest first.
        Cumul& c = jours[e.moment.date()];
        c.fausses += int(e.justes.count(false));
        c.champs += int(e.justes.size());
        ++c.exercices;
    }
    QList<Jour> taux;
    for (auto it = jours.cbegin(); it != jours.cend(); ++it)
        taux << Jour{it.key(), 100.0 * it->fausses / it->champs, it->exercices};
    return taux;
}

int StatistiquesProgression::Champ::Pourcentage() const
{
    // Rounded to the nearest whole number, and 0 when the field was never asked: 2 wrong out of 3
    // gives 67.
    return demandes == 0 ? 0 : int(std::lround(100.0 * fausses / demandes));
}

QString StatistiquesProgression::Champ::Texte() const
{
    return QStringLiteral("%1 : %2 % d'erreurs").arg(nom).arg(Pourcentage());
}

QList<StatistiquesProgression::Champ> StatistiquesProgression::ChampsLesPlusFaux(GenreExercice genre) const
{
    // Repeated names collapse into one Champ in the place of their first occurrence: the nine
    // names of SousReseau give three fields.
    const QStringList noms = NomsDesChamps(genre);
    QList<Champ> champs;
    for (const QString& nom : noms)
        if (std::none_of(champs.cbegin(), champs.cend(), [&nom](const Champ& c) { return c.nom == nom; }))
            champs << Champ{nom};
    for (const ExerciceCorrige& e : m_exercices) {
        if (e.genre != genre)
            continue;
        // A field typed as several octets is wrong once when any of its octets is.
        for (Champ& c : champs) {
            bool demande = false;
            bool fausse = false;
            // Only positions present in both lists are read, so an exercise with fewer marks than
            // names counts only the fields it has.
            for (qsizetype i = 0; i < std::min(noms.size(), e.justes.size()); ++i) {
                if (noms[i] != c.nom)
                    continue;
                demande = true;
                fausse = fausse || !e.justes[i];
            }
            // Example: l'adresse du sous-réseau with its octets right, wrong, right, right adds
            // one to demandes and one to fausses.
            c.demandes += demande;
            c.fausses += fausse;
        }
    }
    // A field that no exercise reached, because every exercise had too few marks, is dropped.
    champs.removeIf([](const Champ& c) { return c.demandes == 0; });
    std::stable_sort(champs.begin(), champs.end(), [](const Champ& a, const Champ& b) {
        // Compares fausses / demandes by cross-multiplying in 64 bits, so there is no division and
        // no rounding. For 1/3 against 2/5, 5 is compared with 6, so the second field comes first.
        // stable_sort keeps equal rates in field order.
        return a.fausses * qint64(b.demandes) > b.fausses * qint64(a.demandes);
    });
    return champs;
}
