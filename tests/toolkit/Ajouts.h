#pragma once
// What the concurrent-append test's processes write: exam i of machine p, of a length that
// varies from one exam to the next, to one of three files that every machine shares.

#include <QString>
#include <QStringList>

namespace Ajouts {

inline constexpr int Postes = 8;
inline constexpr int DevoirsParPoste = 200;

struct Fichier
{
    QString nom;
    QString suffixe;
};

inline Fichier FichierDuDevoir(int devoir)
{
    switch (devoir % 3) {
    case 0: return {QStringLiteral("Dupont Jean"), QStringLiteral("-Ipv4-decodage.txt")};
    case 1: return {QStringLiteral("Dupont Jean"), QStringLiteral("-Ipv4-proposition.txt")};
    default: return {QStringLiteral("Élodie Martin"), QStringLiteral("-Ipv4-decodage.txt")};
    }
}

// An exam log as the class exercise writes one, CR LF between lines, without the last.
inline QString Journal(int poste, int devoir)
{
    QStringList lignes{QStringLiteral("Candidat : poste %1 devoir %2").arg(poste).arg(devoir)};
    const int exercices = (devoir * 7 + poste * 3) % 40 + 1;
    for (int e = 1; e <= exercices; ++e)
        lignes << QString() << QStringLiteral("adresse ip : 10.%1.%2.%3").arg(poste).arg(devoir % 256).arg(e)
               << QStringLiteral("reponse et solution") << QStringLiteral("Classe : 1 A - il fallait Classe A");
    lignes << QStringLiteral("Nombre d'exercices effectuées : %1 - Nombre d'erreurs : 0").arg(exercices);
    return lignes.join(QStringLiteral("\r\n"));
}

} // namespace Ajouts
