#pragma once
// The teacher's summary of the exam-result files in a folder: one row per exam, read from
// the files exactly as the class exercise appends them, and each exam's exercises with
// their letters told in words. No widget here: the command line, the window and the
// tests share it.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Bilan {

enum class Genre { Decodage, Proposition };

// One exam found in a result file, or a record that could not be read.
struct Devoir
{
    QString fichier;     // the file's full path
    int ligne = 0;       // the line (from 1) where the record starts
    bool lisible = true;
    int ligneIllisible = 0; // the first line that could not be read (unreadable records)
    QString candidat;    // as the log names it; the file's name when the log could not say
    Genre genre = Genre::Decodage;
    QDate date;
    int exercices = 0;   // exercises drawn, as the totals line says
    int erreurs = 0;     // errors really made (the penalty is not added)
    bool majoration = false; // ended early: 1000 errors stated as a penalty
    bool termine = false;    // ended normally
    // The record's bytes, kept to read its exercises when they are asked for.
    QByteArray contenu;
    qsizetype debut = 0;
    qsizetype fin = 0;
};

// One exercise of an exam. Letters are those of the log: class "XABCDER", type
// "XUMBLRN", mask "XABCFN" (X: nothing ticked).
struct Exercice
{
    int numero = 0;
    // Decode: the address shown. Propose: the address typed (empty when none was).
    QString adresse;
    bool repondu = false;
    // Decode: what was ticked; propose: nothing (the typed address is in `soit`).
    QChar classe, type, masque;
    // Decode: the solution; propose: the request (class and type).
    QChar classeAttendue, typeAttendu, masqueAttendu;
    // Propose: the class and type of the typed address, as the log gives them.
    QString soit;
    bool rejete = false; // propose: the boxes did not hold an address
    int note = -1;       // decode: points of the answer
    int erreursCumulees = -1; // decode: the running total after this answer
};

} // namespace Bilan

Q_DECLARE_TYPEINFO(Bilan::Devoir, Q_RELOCATABLE_TYPE);

namespace Bilan {

// The suffix of the result files of each kind.
QString Suffixe(Genre genre);

// Whether the rows keep their record's bytes, to give its exercises later (Exercices).
enum class Enregistrements { Gardes, Oublies };

// Reads every result file of `dossier` (other files are ignored), rows sorted as Trier
// does. False, with the reason in `erreur`, when the folder cannot be listed.
bool LireDossier(const QString& dossier, QList<Devoir>& devoirs, QString* erreur = nullptr,
                 Enregistrements enregistrements = Enregistrements::Gardes);
// The rows of one file's contents; `fichier` is only recorded in them.
QList<Devoir> LireContenu(const QString& fichier, Genre genre, const QByteArray& contenu);
// The exercises of a readable exam, in order.
QList<Exercice> Exercices(const Devoir& devoir);

// By candidate (case and accents as a reader expects), then date, file and line.
void Trier(QList<Devoir>& devoirs);

// The letters of one exercise told in French words.
QString Expliquer(const Exercice& exercice, Genre genre);
// One letter told in words: classe 'C' → "classe C", type 'R' → "adresse réseau"...
QString MotClasse(QChar lettre);
QString MotType(QChar lettre);
QString MotMasque(QChar lettre);

// The columns of a row, as the table, the CSV file and the window show them.
QStringList Entetes();
QStringList Cellules(const Devoir& devoir);
QString NomGenre(Genre genre);

// An aligned text table, one line per row, LF line ends; columns are aligned on the
// UTF-16 length of the cells. The UTF-8 bytes, or the same as a string.
QByteArray TableauUtf8(const QList<Devoir>& devoirs);
QString EnTableau(const QList<Devoir>& devoirs);
// CSV (RFC 4180): a header row, fields quoted when they hold a comma, a quote or a line
// break, CR LF line ends. The UTF-8 bytes, or the same as a string.
QByteArray CsvUtf8(const QList<Devoir>& devoirs);
QString EnCsv(const QList<Devoir>& devoirs);

} // namespace Bilan
