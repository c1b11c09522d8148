#pragma once
// A learner's progress in figures, from the corrected training exercises: how many of
// each kind, the error rate day by day, and the fields most often wrong. Plain QtCore, so
// that the figures are checked without a window.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class GenreExercice { Decodage, Proposition, SousReseau, SurReseau, Tableau };

// Every kind, in the main window's order.
QList<GenreExercice> GenresExercice();
// The kind as the database stores it ("decodage"), and back.
QString CleGenre(GenreExercice genre);
std::optional<GenreExercice> GenreDeCle(const QString& cle);
// The kind as the learner reads it ("Décoder une adresse IP").
QString NomGenre(GenreExercice genre);
// The name of each answer field, in the order of the correction's marks. Fields that the
// learner reads as one ("l'adresse du sous-réseau", typed as four octets) share a name.
QStringList NomsDesChamps(GenreExercice genre);

// One corrected exercise.
struct ExerciceCorrige
{
    QDateTime moment;
    GenreExercice genre = GenreExercice::Decodage;
    int erreurs = 0;
    // One mark per answer field, true when right, in the exercise's order of fields.
    QList<bool> justes;

    bool operator==(const ExerciceCorrige&) const = default;
};

class StatistiquesProgression
{
public:
    explicit StatistiquesProgression(QList<ExerciceCorrige> exercices);

    bool EstVide() const { return m_exercices.isEmpty(); }
    int Nombre(GenreExercice genre) const;

    // The share of wrong fields among the fields answered that day, in per cent.
    struct Jour
    {
        QDate date;
        double taux = 0;
        int exercices = 0;
    };
    // Oldest day first; days without an exercise of this kind are left out.
    QList<Jour> TauxParJour(GenreExercice genre) const;

    // How often one named field was wrong among the exercises that asked it.
    struct Champ
    {
        QString nom;
        int fausses = 0;
        int demandes = 0;
        int Pourcentage() const;
        // "le masque : 40 % d'erreurs"
        QString Texte() const;
    };
    // Every field of this kind that was asked, the most often wrong first (ties in the
    // exercise's order of fields).
    QList<Champ> ChampsLesPlusFaux(GenreExercice genre) const;

private:
    QList<ExerciceCorrige> m_exercices;
};
