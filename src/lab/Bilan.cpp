#include "Bilan.h"
#include "basIPv4code.h"

#include <QCollator>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Bilan {

namespace {

using namespace std::string_view_literals;

// The texts of the log, byte for byte as the exam code writes them (UTF-8, as this file).
// Arrays rather than views: where they are compared, their lengths are constants, and
// the compiler compares them a machine word at a time.
constexpr char kAuteur[] = "Auteur : ";
constexpr char kDate[] = " - Date : ";
constexpr char kCandidat[] = "Candidat : ";
constexpr char kAdresse[] = "adresse ip : ";
constexpr char kReponse[] = "reponse et solution";
constexpr char kDemande[] = " Proposer une adresse de classe :  ";
constexpr char kDeType[] = " - de type : ";
constexpr char kPropose[] = "Vous avez proposé l'adresse : ";
constexpr char kSoit[] = "soit : ";
constexpr char kRejet[] = "Vous n'avez pas proposé d'adresse.";
constexpr char kTroisErreurs[] = "donc c'est compté pour 3 ERREURS";
constexpr char kTotaux[] = "Nombre d'exercices effectuées : ";
constexpr char kErreurs[] = " - Nombre d'erreurs : ";
constexpr char kMajoration[] = "Majoration du Nb d'erreur(s) : 1000";


// A set of capital letters as a mask, for a test without a loop.
template<size_t N>
constexpr quint32 Lettres(const char (&lettres)[N])
{
    quint32 masque = 0;
    for (size_t i = 0; i + 1 < N; ++i)
        masque |= 1u << (lettres[i] - 'A');
    return masque;
}
constexpr quint32 kClasses = Lettres(LettresClasse);
constexpr quint32 kTypes = Lettres(LettresType);
constexpr quint32 kMasques = Lettres(LettresMasque);

template<size_t N>
constexpr std::string_view Vue(const char (&texte)[N])
{
    return {texte, N - 1};
}

QString Texte(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

Q_ALWAYS_INLINE bool CommencePar(std::string_view ligne, std::string_view debut)
{
    return ligne.size() >= debut.size() && std::memcmp(ligne.data(), debut.data(), debut.size()) == 0;
}

template<typename Mot>
Q_ALWAYS_INLINE Mot Charger(const char* octets)
{
    Mot m;
    std::memcpy(&m, octets, sizeof m);
    return m;
}

// Whether the bytes at `p` are the text: compared a machine word at a time, the last
// word overlapping the one before when the length is not a multiple of it. The words are
// written out, not looped over: the text's words are then constants in the code.
template<typename Mot, size_t N, size_t... I>
Q_ALWAYS_INLINE bool EgauxParMots(const char* p, const char (&texte)[N], std::index_sequence<I...>)
{
    constexpr size_t n = N - 1, dernier = n - sizeof(Mot);
    const Mot ecart = ((Charger<Mot>(p + I * sizeof(Mot)) ^ Charger<Mot>(texte + I * sizeof(Mot))) | ...
                       | (Charger<Mot>(p + dernier) ^ Charger<Mot>(texte + dernier)));
    return ecart == 0;
}

template<typename Mot, size_t N>
Q_ALWAYS_INLINE bool EgauxParMots(const char* p, const char (&texte)[N])
{
    return EgauxParMots<Mot>(p, texte, std::make_index_sequence<(N - 2) / sizeof(Mot)>());
}

template<size_t N>
Q_ALWAYS_INLINE bool Egaux(const char* p, const char (&texte)[N])
{
    constexpr size_t n = N - 1;
    if constexpr (n >= 8)
        return EgauxParMots<quint64>(p, texte);
    else if constexpr (n >= 4)
        return EgauxParMots<quint32>(p, texte);
    else if constexpr (n >= 2)
        return EgauxParMots<quint16>(p, texte);
    else
        return n == 0 || *p == texte[0];
}

Q_ALWAYS_INLINE bool Chiffre(char c)
{
    return unsigned(c - '0') < 10;
}

// The lines of a file, CR LF or LF ended (the last one may have no end); `numero` is the
// number of the line last read. A file has half a million lines to check: the lines of
// the exercises are read piece by piece straight from the bytes, their end checked when
// the pieces are read, and only a line of free text is searched for its end. The pieces
// are inlined where they are used, with the texts they compare known to the compiler.
struct Lecteur
{
    const char* p;
    const char* fin;
    int numero = 0;
    const char* debutLigne = p; // where the line being read began

    bool Fini() const { return p >= fin; }
    // The whole next line, read.
    std::string_view Suivante()
    {
        debutLigne = p;
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(fin - p)));
        const char* bout = nl ? nl : fin;
        std::string_view ligne(p, size_t(bout - p));
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        p = nl ? nl + 1 : fin;
        ++numero;
        return ligne;
    }
    std::string_view Voir() const
    {
        Lecteur copie = *this;
        return copie.Suivante();
    }

    // Whether the line ends here: LF, CR LF, a CR that ends the file, or the end of the file.
    Q_ALWAYS_INLINE bool AuBout() const
    {
        return p == fin || *p == '\n' || (*p == '\r' && (p + 1 == fin || p[1] == '\n'));
    }
    // Reads the end of the line when it is here: CR LF first, as the exam code writes it.
    Q_ALWAYS_INLINE bool FinDeLigne()
    {
        if (Lit("\r\n")) {
            ++numero;
            return true;
        }
        if (!AuBout())
            return false;
        p += p == fin ? 0 : *p == '\n' ? 1 : p + 1 == fin ? 1 : 2;
        ++numero;
        return true;
    }
    // Reads the rest of the line, whatever it holds.
    void Sauter()
    {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(fin - p)));
        p = nl ? nl + 1 : fin;
        ++numero;
    }
    // The end of the line begun at `debutLigne`, when its pieces were all `lus`. The line
    // is read either way.
    Q_ALWAYS_INLINE bool Finir(bool lus)
    {
        if (lus && FinDeLigne())
            return true;
        Sauter();
        return false;
    }
    // A line of pieces, read by `morceaux`.
    template<typename Morceaux>
    Q_ALWAYS_INLINE bool Ligne(Morceaux morceaux)
    {
        debutLigne = p;
        return Finir(morceaux());
    }

    // The pieces of a line: each one is read when it matches, and leaves the reader
    // where it was otherwise. None holds a line break, so none reads past the line.
    template<size_t N>
    Q_ALWAYS_INLINE bool Lit(const char (&texte)[N])
    {
        if (size_t(fin - p) < N - 1 || !Egaux(p, texte))
            return false;
        p += N - 1;
        return true;
    }
    // One to six digits, not followed by another one.
    Q_ALWAYS_INLINE bool Nombre(int& n)
    {
        const char* const limite = fin - p < 6 ? fin : p + 6;
        const char* q = p;
        n = 0;
        while (q < limite && Chiffre(*q))
            n = n * 10 + (*q++ - '0');
        if (q == p || (q < fin && Chiffre(*q)))
            return false;
        p = q;
        return true;
    }
    // One of the letters of `Permises` (see Lettres).
    template<quint32 Permises>
    Q_ALWAYS_INLINE bool Lettre(QChar& c)
    {
        if (p == fin)
            return false;
        const unsigned rang = unsigned(uchar(*p)) - 'A';
        if (rang >= 26 || !(Permises >> rang & 1))
            return false;
        c = QLatin1Char(*p++);
        return true;
    }
    // The address is kept only when asked for: the summary checks it and moves on.
    Q_ALWAYS_INLINE bool Adresse(QString* adresse)
    {
        const char* const debut = p;
        int octet = 0;
        for (int k = 0; k < 4; ++k) {
            if ((k > 0 && !Lit(".")) || !Nombre(octet) || octet > 255)
                return false;
        }
        if (adresse)
            *adresse = Texte(std::string_view(debut, size_t(p - debut)));
        return true;
    }
};


bool LireDate(std::string_view t, QDate& date)
{
    if (t.size() != 10 || t[2] != '/' || t[5] != '/')
        return false;
    int v[8];
    const int positions[8] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const char c = t[size_t(positions[i])];
        if (c < '0' || c > '9')
            return false;
        v[i] = c - '0';
    }
    date = QDate(v[4] * 1000 + v[5] * 100 + v[6] * 10 + v[7], v[2] * 10 + v[3], v[0] * 10 + v[1]);
    return date.isValid();
}

// The candidate's name when the log could not give it: the file's name without its suffix.
QString NomDuFichier(const QString& fichier, Genre genre)
{
    QString nom = fichier.mid(fichier.lastIndexOf(QLatin1Char('/')) + 1);
    nom.chop(Suffixe(genre).size());
    return nom;
}

// The last candidate's name read in a file, shared by the next records that give the same
// one: a file holds one candidate's exams.
struct DernierNom
{
    std::string_view octets;
    QString nom;
};

// Reads the record whose header is the next line. True when the whole record was read;
// otherwise `d.ligneIllisible` is the first line that was not, and the reader stands past
// it (or before it, when it is the header of the next record, so that one is not lost).
bool LireEnregistrement(Lecteur& l, Genre genre, Devoir& d, QList<Exercice>* exercices, DernierNom& dernier)
{
    auto echec = [&](bool rendre = true) {
        d.ligneIllisible = l.numero;
        // A header where something else was expected starts the next record.
        if (rendre && l.numero != d.ligne
            && CommencePar(std::string_view(l.debutLigne, size_t(l.fin - l.debutLigne)), Vue(kAuteur))) {
            l.p = l.debutLigne;
            --l.numero;
        }
        return false;
    };
    auto vide = [] { return true; };
    if (l.Fini())
        return false;

    // Header: "Auteur : " author " - Date : " dd/MM/yyyy, then an empty line.
    std::string_view entete = l.Suivante();
    d.ligne = l.numero;
    const size_t date = entete.rfind(Vue(kDate));
    if (!CommencePar(entete, Vue(kAuteur)) || date == std::string_view::npos || date < Vue(kAuteur).size()
        || !LireDate(entete.substr(date + Vue(kDate).size()), d.date))
        return echec(false);
    if (l.Fini() || !l.Ligne(vide))
        return echec();
    std::string_view texte;
    if (l.Fini() || !CommencePar(texte = l.Suivante(), Vue(kCandidat)))
        return echec();
    const std::string_view nom = texte.substr(Vue(kCandidat).size());
    if (dernier.nom.isNull() || nom != dernier.octets) {
        dernier.octets = nom;
        dernier.nom = Texte(nom);
    }
    d.candidat = dernier.nom;

    int tires = 0;
    bool enAttente = false; // an exercise drawn and not answered yet
    Exercice courant;
    QString* adresse = exercices ? &courant.adresse : nullptr;
    auto ranger = [&]() {
        if (exercices && tires > 0)
            exercices->append(courant);
    };
    for (;;) {
        if (l.Fini())
            return echec();
        l.debutLigne = l.p;
        if (l.FinDeLigne()) {
            // An empty line, then a new exercise: what was drawn.
            if (l.Fini())
                return echec();
            ranger();
            if (exercices)
                courant = Exercice();
            courant.numero = ++tires;
            const bool tire = genre == Genre::Decodage
                ? l.Ligne([&] { return l.Lit(kAdresse) && l.Adresse(adresse); })
                : l.Ligne([&] {
                      return l.Lit(kDemande) && l.Lettre<kClasses>(courant.classeAttendue) && l.Lit(kDeType)
                          && l.Lettre<kTypes>(courant.typeAttendu);
                  });
            if (!tire)
                return echec();
            enAttente = true;
            continue;
        }
        if (l.Lit(kTotaux)) {
            bool lus = l.Nombre(d.exercices) && l.Lit(kErreurs) && l.Nombre(d.erreurs);
            d.majoration = lus && !l.AuBout();
            if (d.majoration)
                lus = l.Lit(kMajoration);
            if (!l.Finir(lus) || d.exercices != tires)
                return echec();
            d.termine = !d.majoration;
            // The block ends with one more line break.
            if (!l.Fini() && !l.Ligne(vide))
                return echec();
            ranger();
            return true;
        }
        if (!enAttente) {
            l.Sauter();
            return echec();
        }
        enAttente = false;
        courant.repondu = true;
        if (genre == Genre::Decodage) {
            int classe = 0, type = 0;
            if (!l.Finir(l.Lit(kReponse)) || l.Fini())
                return echec();
            if (!l.Ligne([&] {
                    return l.Lit("Classe : ") && l.Nombre(classe) && l.Lit(" ") && l.Lettre<kClasses>(courant.classe)
                        && l.Lit(" - il fallait Classe ") && l.Lettre<kClasses>(courant.classeAttendue);
                })
                || classe > 6 || courant.classe != QLatin1Char(LettresClasse[classe]) || l.Fini())
                return echec();
            if (!l.Ligne([&] {
                    return l.Lit("Type : ") && l.Nombre(type) && l.Lit(" ") && l.Lettre<kTypes>(courant.type)
                        && l.Lit(" - il fallait Type ") && l.Lettre<kTypes>(courant.typeAttendu);
                })
                || type > 6 || courant.type != QLatin1Char(LettresType[type]) || l.Fini())
                return echec();
            if (!l.Ligne([&] {
                    return l.Lit("Masque : ") && l.Lettre<kMasques>(courant.masque)
                        && l.Lit(" - il fallait Masque ") && l.Lettre<kMasques>(courant.masqueAttendu);
                })
                || l.Fini())
                return echec();
            if (!l.Ligne([&] {
                    return l.Lit("Nb Erreurs : ") && l.Nombre(courant.erreursCumulees) && l.Lit(" -Note : ")
                        && l.Nombre(courant.note);
                })
                || courant.note > 3)
                return echec();
        } else if (l.Lit(kPropose)) {
            if (!l.Finir(l.Adresse(adresse)) || l.Fini())
                return echec();
            texte = l.Suivante();
            if (!CommencePar(texte, Vue(kSoit)) || texte.size() == Vue(kSoit).size())
                return echec();
            if (exercices)
                courant.soit = Texte(texte.substr(Vue(kSoit).size()));
        } else if (l.Lit(kRejet)) {
            if (!l.Finir(true) || l.Fini() || !l.Ligne([&] { return l.Lit(kTroisErreurs); }))
                return echec();
            courant.rejete = true;
        } else {
            l.Sauter();
            return echec();
        }
    }
}

// Appends the file's rows to `devoirs`; each readable row keeps the file's bytes when
// `garder` says so.
void Lire(const QString& fichier, Genre genre, const QByteArray& contenu, bool garder, QList<Devoir>& devoirs)
{
    Lecteur l{contenu.constData(), contenu.constData() + contenu.size()};
    DernierNom dernier;
    while (!l.Fini()) {
        if (l.FinDeLigne())
            continue; // an empty line
        Devoir d;
        d.fichier = fichier;
        d.genre = genre;
        if (garder)
            d.contenu = contenu;
        d.debut = l.p - contenu.constData();
        if (CommencePar(std::string_view(l.p, size_t(l.fin - l.p)), Vue(kAuteur))) {
            if (LireEnregistrement(l, genre, d, nullptr, dernier)) {
                d.fin = l.p - contenu.constData();
                devoirs.append(std::move(d));
                continue;
            }
        } else {
            // Something that is not a record: one row for it, then on to the next header.
            l.Sauter();
            d.ligne = d.ligneIllisible = l.numero;
        }
        d.lisible = false;
        d.majoration = d.termine = false;
        d.exercices = d.erreurs = 0;
        d.date = QDate();
        if (d.candidat.isEmpty())
            d.candidat = NomDuFichier(fichier, genre);
        while (!l.Fini() && !CommencePar(l.Voir(), Vue(kAuteur)))
            l.Suivante();
        d.fin = l.p - contenu.constData();
        d.contenu = QByteArray();
        devoirs.append(std::move(d));
    }
}

QString Nombre(int n)
{
    return QString::number(n);
}

} // namespace

QString Suffixe(Genre genre)
{
    return genre == Genre::Decodage ? QStringLiteral("-Ipv4-decodage.txt") : QStringLiteral("-Ipv4-proposition.txt");
}

QString NomGenre(Genre genre)
{
    static const QString decodage = QStringLiteral("décodage"), proposition = QStringLiteral("proposition");
    return genre == Genre::Decodage ? decodage : proposition;
}

QList<Devoir> LireContenu(const QString& fichier, Genre genre, const QByteArray& contenu)
{
    QList<Devoir> devoirs;
    Lire(fichier, genre, contenu, true, devoirs);
    return devoirs;
}

namespace {

struct Fichier
{
    QString chemin;
    Genre genre;
};

// Appends the rows of the files [debut, fin) to `devoirs`.
void LireFichiers(const Fichier* debut, const Fichier* fin, bool garder, QList<Devoir>& devoirs)
{
    // Without the records, every file is read into the same buffer.
    QByteArray tampon;
    for (const Fichier* fichier = debut; fichier != fin; ++fichier) {
        const QString& chemin = fichier->chemin;
        const Genre genre = fichier->genre;
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) {
            Devoir illisible;
            illisible.fichier = chemin;
            illisible.genre = genre;
            illisible.lisible = false;
            illisible.candidat = NomDuFichier(chemin, genre);
            devoirs.append(illisible);
            continue;
        }
        if (garder) {
            Lire(chemin, genre, f.readAll(), true, devoirs);
            continue;
        }
        qsizetype lus = 0;
        for (;;) {
            if (lus == tampon.size())
                tampon.resize(std::max<qsizetype>({tampon.size() * 2, f.size() + 1, 1 << 16}));
            const qint64 n = f.read(tampon.data() + lus, tampon.size() - lus);
            if (n <= 0)
                break;
            lus += qsizetype(n);
        }
        Lire(chemin, genre, QByteArray::fromRawData(tampon.constData(), lus), false, devoirs);
    }
}

} // namespace

bool LireDossier(const QString& dossier, QList<Devoir>& devoirs, QString* erreur, Enregistrements enregistrements)
{
    devoirs.clear();
    const QDir d(dossier);
    const QFileInfo info(dossier);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        if (erreur) {
            *erreur = !info.exists() ? QStringLiteral("Le dossier « %1 » n'existe pas.").arg(dossier)
                : !info.isDir()      ? QStringLiteral("« %1 » n'est pas un dossier.").arg(dossier)
                                     : QStringLiteral("Le dossier « %1 » ne peut pas être lu.").arg(dossier);
        }
        return false;
    }
    // One listing for both kinds, in no order: the rows are sorted at the end. A file that
    // cannot be read is listed too, and becomes a row that says so.
    const QString decodage = Suffixe(Genre::Decodage);
    const QStringList noms = d.entryList({QLatin1Char('*') + decodage, QLatin1Char('*') + Suffixe(Genre::Proposition)},
                                         QDir::Files | QDir::Hidden, QDir::Unsorted);
    QList<Fichier> fichiers;
    fichiers.reserve(noms.size());
    for (const QString& nom : noms)
        fichiers.append({d.filePath(nom), nom.endsWith(decodage) ? Genre::Decodage : Genre::Proposition});
    LireFichiers(fichiers.constData(), fichiers.constData() + fichiers.size(),
                 enregistrements == Enregistrements::Gardes, devoirs);
    Trier(devoirs);
    return true;
}

QList<Exercice> Exercices(const Devoir& devoir)
{
    QList<Exercice> exercices;
    if (!devoir.lisible || devoir.fin <= devoir.debut || devoir.fin > devoir.contenu.size())
        return exercices;
    Lecteur l{devoir.contenu.constData() + devoir.debut, devoir.contenu.constData() + devoir.fin};
    Devoir copie;
    DernierNom dernier;
    LireEnregistrement(l, devoir.genre, copie, &exercices, dernier);
    return exercices;
}

namespace {

// Numbers texts in the order they first come. The rows of one file share its path's and
// its candidate's strings, and sorted rows alternate between a candidate's two files: a
// text is first looked for by the address of its characters among the last two met, and
// hashed only when it is neither. The texts are the rows' own: they outlive the numbers.
class Numeros
{
public:
    explicit Numeros(qsizetype lignes) { m_numeros.reserve(size_t(std::min<qsizetype>(lignes, 1024))); }
    int Numero(const QString& texte)
    {
        for (const Recent& r : m_recents) {
            if (r.caracteres == texte.constData() && r.taille == texte.size())
                return r.numero;
        }
        const auto [it, nouveau] = m_numeros.try_emplace(Vue(texte), int(m_textes.size()));
        if (nouveau)
            m_textes.push_back(&texte);
        m_recents[1] = m_recents[0];
        m_recents[0] = {texte.constData(), texte.size(), it->second};
        return it->second;
    }
    // The texts by number.
    const std::vector<const QString*>& Textes() const { return m_textes; }

private:
    static std::u16string_view Vue(const QString& texte)
    {
        return {reinterpret_cast<const char16_t*>(texte.constData()), size_t(texte.size())};
    }
    struct Recent
    {
        const QChar* caracteres = nullptr;
        qsizetype taille = -1;
        int numero = 0;
    };
    Recent m_recents[2];
    std::unordered_map<std::u16string_view, int> m_numeros;
    std::vector<const QString*> m_textes;
};

} // namespace

void Trier(QList<Devoir>& devoirs)
{
    // Every key is ranked once and the rows are sorted on integers: thousands of rows
    // share a few dozen names and a few hundred files.
    Numeros noms(devoirs.size()), fichiers(devoirs.size());
    struct Cle
    {
        int rang = 0;
        qint64 jour = 0;
        int fichier = 0;
        int ligne = 0;
        qsizetype indice = 0;
    };
    std::vector<Cle> cles(size_t(devoirs.size()));
    for (qsizetype i = 0; i < devoirs.size(); ++i) {
        const Devoir& d = std::as_const(devoirs)[i];
        cles[size_t(i)] = {noms.Numero(d.candidat), d.date.toJulianDay(), fichiers.Numero(d.fichier), d.ligne, i};
    }
    // Ranks in order: names as a reader expects (case and accents), files by code points.
    // The collator's key of each name is computed once: a comparison is then a compare
    // of bytes.
    QCollator collateur(QLocale(QLocale::French, QLocale::France));
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    collateur.setNumericMode(true);
    const std::vector<const QString*>& textes = noms.Textes();
    std::vector<QCollatorSortKey> clesDeTri;
    clesDeTri.reserve(textes.size());
    for (const QString* t : textes)
        clesDeTri.push_back(collateur.sortKey(*t));
    auto rangs = [](const std::vector<const QString*>& textes, auto avant) {
        std::vector<int> ordre(textes.size());
        for (size_t i = 0; i < ordre.size(); ++i)
            ordre[i] = int(i);
        std::sort(ordre.begin(), ordre.end(), avant);
        std::vector<int> rang(ordre.size());
        for (size_t i = 0; i < ordre.size(); ++i)
            rang[size_t(ordre[i])] = int(i);
        return rang;
    };
    const std::vector<int> rangsNoms = rangs(textes, [&](int a, int b) {
        const int c = clesDeTri[size_t(a)].compare(clesDeTri[size_t(b)]);
        return c != 0 ? c < 0 : *textes[size_t(a)] < *textes[size_t(b)];
    });
    const std::vector<int> rangsFichiers = rangs(fichiers.Textes(), [&](int a, int b) {
        return *fichiers.Textes()[size_t(a)] < *fichiers.Textes()[size_t(b)];
    });
    for (Cle& c : cles) {
        c.rang = rangsNoms[size_t(c.rang)];
        c.fichier = rangsFichiers[size_t(c.fichier)];
    }
    const auto avant = [](const Cle& a, const Cle& b) {
        if (a.rang != b.rang)
            return a.rang < b.rang;
        if (a.jour != b.jour)
            return a.jour < b.jour;
        if (a.fichier != b.fichier)
            return a.fichier < b.fichier;
        return a.ligne < b.ligne;
    };
    // Rows already in order stay where they are.
    if (std::is_sorted(cles.begin(), cles.end(), avant))
        return;
    std::stable_sort(cles.begin(), cles.end(), avant);
    // The rows moved to their places within the list, one cycle of the permutation at a
    // time: place i takes the row cles[i].indice.
    Devoir* const lignes = devoirs.data();
    std::vector<bool> places(cles.size());
    for (size_t debut = 0; debut < cles.size(); ++debut) {
        if (places[debut] || size_t(cles[debut].indice) == debut)
            continue;
        Devoir premiere = std::move(lignes[debut]);
        size_t i = debut;
        for (;;) {
            places[i] = true;
            const size_t j = size_t(cles[i].indice);
            if (j == debut) {
                lignes[i] = std::move(premiere);
                break;
            }
            lignes[i] = std::move(lignes[j]);
            i = j;
        }
    }
}

QString MotClasse(QChar lettre)
{
    switch (lettre.toLatin1()) {
    case 'A': case 'B': case 'C': case 'D': case 'E': return QStringLiteral("classe ") + lettre;
    case 'R': return QStringLiteral("classe réservée");
    case 'X': return QStringLiteral("aucune classe");
    default: return QStringLiteral("classe inconnue");
    }
}

QString MotType(QChar lettre)
{
    switch (lettre.toLatin1()) {
    case 'U': return QStringLiteral("type Unicast");
    case 'M': return QStringLiteral("type Multicast");
    case 'B': return QStringLiteral("type Broadcast");
    case 'L': return QStringLiteral("type LoopBack");
    case 'R': return QStringLiteral("type Adresse réseau");
    case 'N': return QStringLiteral("type Non concerné");
    case 'X': return QStringLiteral("aucun type");
    default: return QStringLiteral("type inconnu");
    }
}

QString MotMasque(QChar lettre)
{
    switch (lettre.toLatin1()) {
    case 'A': return QStringLiteral("masque 255.0.0.0");
    case 'B': return QStringLiteral("masque 255.255.0.0");
    case 'C': return QStringLiteral("masque 255.255.255.0");
    case 'F': return QStringLiteral("masque 255.255.255.255");
    case 'N': return QStringLiteral("masque Non concerné");
    case 'X': return QStringLiteral("aucun masque");
    default: return QStringLiteral("masque inconnu");
    }
}

QString Expliquer(const Exercice& e, Genre genre)
{
    const QString debut = QStringLiteral("Exercice %1 : ").arg(e.numero);
    auto element = [](const QString& donne, const QString& attendu) {
        return donne == attendu ? donne + QStringLiteral(" (juste)")
                                : donne + QStringLiteral(" au lieu de ") + attendu + QStringLiteral(" (faux)");
    };
    if (genre == Genre::Decodage) {
        const QString sujet = QStringLiteral("adresse ") + e.adresse;
        if (!e.repondu)
            return debut + sujet + QStringLiteral(", sans réponse (devoir interrompu).");
        return debut + sujet + QStringLiteral(" ; réponse : ") + element(MotClasse(e.classe), MotClasse(e.classeAttendue))
            + QStringLiteral(", ") + element(MotType(e.type), MotType(e.typeAttendu)) + QStringLiteral(", ")
            + element(MotMasque(e.masque), MotMasque(e.masqueAttendu)) + QStringLiteral(".");
    }
    const QString sujet = QStringLiteral("une adresse de ") + MotClasse(e.classeAttendue) + QStringLiteral(", ")
        + MotType(e.typeAttendu) + QStringLiteral(" était demandée");
    if (!e.repondu)
        return debut + sujet + QStringLiteral(", sans réponse (devoir interrompu).");
    if (e.rejete)
        return debut + sujet + QStringLiteral(" ; aucune adresse proposée (compté pour 3 erreurs).");
    return debut + sujet + QStringLiteral(" ; adresse proposée ") + e.adresse + QStringLiteral(", qui est : ")
        + e.soit + QStringLiteral(".");
}

QStringList Entetes()
{
    return {QStringLiteral("Candidat"), QStringLiteral("Exercice"), QStringLiteral("Date"),
            QStringLiteral("Exercices"), QStringLiteral("Erreurs"), QStringLiteral("Majoration"),
            QStringLiteral("Terminé"), QStringLiteral("Fichier"), QStringLiteral("Ligne"),
            QStringLiteral("Remarque")};
}

namespace {

// dd/MM/yyyy without going through a format parser: thousands of rows are written.
QString DateCourte(const QDate& date)
{
    if (!date.isValid())
        return QString();
    int jour = 0, mois = 0, annee = 0;
    date.getDate(&annee, &mois, &jour);
    QString texte(10, u'/');
    auto chiffres = [&texte](qsizetype position, int valeur, int n) {
        for (int i = n - 1; i >= 0; --i, valeur /= 10)
            texte[position + i] = QChar(u'0' + valeur % 10);
    };
    chiffres(0, jour, 2);
    chiffres(3, mois, 2);
    chiffres(6, annee, 4);
    return texte;
}

} // namespace

QStringList Cellules(const Devoir& d)
{
    static const QString oui = QStringLiteral("oui"), non = QStringLiteral("non");
    const QString fichier = d.fichier.mid(d.fichier.lastIndexOf(QLatin1Char('/')) + 1);
    if (!d.lisible) {
        // A file that could not be opened has no line to point at.
        return {d.candidat, NomGenre(d.genre), QString(), QString(), QString(), QString(), QString(), fichier,
                d.ligne > 0 ? Nombre(d.ligne) : QString(),
                d.ligneIllisible > 0 ? QStringLiteral("illisible (ligne %1)").arg(d.ligneIllisible)
                                     : QStringLiteral("illisible (fichier)")};
    }
    return {d.candidat,          NomGenre(d.genre),        DateCourte(d.date), Nombre(d.exercices),
            Nombre(d.erreurs),   d.majoration ? oui : non, d.termine ? oui : non, fichier,
            Nombre(d.ligne),     QString()};
}

namespace {

// The cells of the rows as UTF-8 bytes, for the table and the CSV file: thousands of rows
// are written, so nothing here goes through QString but the names, converted once each.
struct Cellule
{
    const char* octets = "";
    qsizetype taille = 0;
    qsizetype largeur = 0; // in UTF-16 units, as a QString of the cell would count it
};

constexpr int kColonnes = 10;

// A name or a file's name as UTF-8 bytes, with its width.
struct Converti
{
    QByteArray octets;
    qsizetype largeur = 0;

    Cellule EnCellule() const { return {octets.constData(), octets.size(), largeur}; }
};

// Each text converted once: the rows of one file share its path's and its candidate's
// strings, found by the address and length of their characters (among the last two met
// first: sorted rows alternate between a candidate's two files; then in a hash). The
// converted texts do not move when the hash grows.
class Conversions
{
public:
    template<typename Texte>
    const Converti& Trouver(const QString& cle, Texte texte)
    {
        const Cle c{cle.constData(), cle.size()};
        for (const Recent& r : m_recents) {
            if (r.cle == c)
                return *r.converti;
        }
        auto it = m_convertis.find(c);
        if (it == m_convertis.end()) {
            const QString t = texte();
            it = m_convertis.emplace(c, Converti{t.toUtf8(), t.size()}).first;
        }
        m_recents[1] = m_recents[0];
        m_recents[0] = {c, &it->second};
        return it->second;
    }

private:
    using Cle = std::pair<const QChar*, qsizetype>;
    struct Hachage
    {
        size_t operator()(const Cle& c) const { return std::hash<const void*>()(c.first) ^ size_t(c.second); }
    };
    struct Recent
    {
        Cle cle{nullptr, -1};
        const Converti* converti = nullptr;
    };
    std::unordered_map<Cle, Converti, Hachage> m_convertis;
    Recent m_recents[2];
};

// How many characters `n` takes written out.
int Chiffres(int n)
{
    unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
    int chiffres = 1;
    while (v >= 10) {
        v /= 10;
        ++chiffres;
    }
    return chiffres + (n < 0 ? 1 : 0);
}

// The rows of a table or a CSV file, one at a time.
class Rangees
{
public:
    // The cells of one row; what the row formats itself (numbers, date, remark) is
    // written in its own bytes.
    struct Rangee
    {
        Cellule cellules[kColonnes];
        char chiffres[96];
    };

    Cellule Nom(const Devoir& d) { return m_noms.Trouver(d.candidat, [&d] { return d.candidat; }).EnCellule(); }
    Cellule Fichier(const Devoir& d)
    {
        return m_fichiers.Trouver(d.fichier, [&d] { return d.fichier.mid(d.fichier.lastIndexOf(QLatin1Char('/')) + 1); })
            .EnCellule();
    }

    void Entetes(Rangee& r)
    {
        const QStringList entetes = Bilan::Entetes();
        for (int i = 0; i < kColonnes; ++i) {
            m_entetes[i] = {entetes.at(i).toUtf8(), entetes.at(i).size()};
            r.cellules[i] = m_entetes[i].EnCellule();
        }
    }

    // The row of `d`, its name and file's name already found.
    void Remplir(Rangee& r, const Devoir& d, const Cellule& nom, const Cellule& fichier)
    {
        // "décodage" is 9 bytes and 8 characters.
        static const Cellule decodage{"d\xc3\xa9" "codage", 9, 8}, proposition{"proposition", 11, 11};
        static const Cellule oui{"oui", 3, 3}, non{"non", 3, 3}, vide{};
        Cellule* c = r.cellules;
        Ecrivain e{r.chiffres};
        c[0] = nom;
        c[1] = d.genre == Genre::Decodage ? decodage : proposition;
        c[7] = fichier;
        c[8] = d.ligne > 0 ? e.Nombre(d.ligne) : vide;
        if (!d.lisible) {
            c[2] = c[3] = c[4] = c[5] = c[6] = vide;
            if (d.ligneIllisible > 0) {
                const Cellule debut = e.Texte("illisible (ligne "sv);
                e.Nombre(d.ligneIllisible);
                e.Texte(")"sv);
                c[9] = Ascii(debut.octets, e.p - debut.octets);
            } else {
                c[9] = e.Texte("illisible (fichier)"sv);
            }
            return;
        }
        c[2] = d.date.isValid() ? e.Date(Date(d.date)) : vide;
        c[3] = e.Nombre(d.exercices);
        c[4] = e.Nombre(d.erreurs);
        c[5] = d.majoration ? oui : non;
        c[6] = d.termine ? oui : non;
        c[9] = vide;
    }

private:
    Conversions m_noms, m_fichiers;
    Converti m_entetes[kColonnes];
    // The dates met, written out: a folder's exams fall on a few days, and the calendar's
    // reckoning costs more than the writing.
    struct Jour
    {
        qint64 julien = std::numeric_limits<qint64>::min();
        char texte[10];
    };
    Jour m_jours[64];

    const char* Date(const QDate& date)
    {
        const qint64 julien = date.toJulianDay();
        Jour& j = m_jours[size_t(julien) % std::size(m_jours)];
        if (j.julien != julien) {
            int jour = 0, mois = 0, annee = 0;
            date.getDate(&annee, &mois, &jour);
            const int chiffres[8] = {jour / 10, jour % 10, mois / 10, mois % 10,
                                     annee / 1000 % 10, annee / 100 % 10, annee / 10 % 10, annee % 10};
            char* p = j.texte;
            for (int i = 0; i < 8; ++i) {
                if (i == 2 || i == 4)
                    *p++ = '/';
                *p++ = char('0' + chiffres[i]);
            }
            j.julien = julien;
        }
        return j.texte;
    }

    static Cellule Ascii(const char* texte, qsizetype taille) { return {texte, taille, taille}; }

    struct Ecrivain
    {
        char* p;
        Cellule Nombre(int n)
        {
            char* const ici = p;
            char tampon[12];
            int k = 0;
            unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
            do {
                tampon[k++] = char('0' + v % 10);
                v /= 10;
            } while (v);
            if (n < 0)
                *p++ = '-';
            while (k > 0)
                *p++ = tampon[--k];
            return Ascii(ici, p - ici);
        }
        Cellule Date(const char* texte) { return Texte(std::string_view(texte, 10)); }
        Cellule Texte(std::string_view t)
        {
            char* const ici = p;
            std::memcpy(p, t.data(), t.size());
            p += t.size();
            return Ascii(ici, p - ici);
        }
    };
};

} // namespace

QByteArray TableauUtf8(const QList<Devoir>& devoirs)
{
    Rangees rangees;
    Rangees::Rangee r;
    rangees.Entetes(r);
    const Rangees::Rangee entetes = r;
    // First the widths of the columns, from what each cell will hold; the names and
    // files' names found on the way are kept for the writing.
    qsizetype largeurs[kColonnes] = {};
    for (int i = 0; i < kColonnes; ++i)
        largeurs[i] = entetes.cellules[i].largeur;
    qsizetype enPlus = 0; // the bytes of the texts beyond their widths
    std::vector<std::pair<Cellule, Cellule>> textes(size_t(devoirs.size()));
    for (qsizetype i = 0; i < devoirs.size(); ++i) {
        const Devoir& d = devoirs.at(i);
        const Cellule nom = rangees.Nom(d), fichier = rangees.Fichier(d);
        textes[size_t(i)] = {nom, fichier};
        largeurs[0] = std::max(largeurs[0], nom.largeur);
        largeurs[1] = std::max<qsizetype>(largeurs[1], d.genre == Genre::Decodage ? 8 : 11);
        largeurs[7] = std::max(largeurs[7], fichier.largeur);
        largeurs[8] = std::max<qsizetype>(largeurs[8], d.ligne > 0 ? Chiffres(d.ligne) : 0);
        enPlus += nom.taille - nom.largeur + fichier.taille - fichier.largeur + 1;
        if (!d.lisible) {
            largeurs[9] = std::max<qsizetype>(largeurs[9], d.ligneIllisible > 0 ? 18 + Chiffres(d.ligneIllisible) : 19);
            continue;
        }
        largeurs[2] = std::max<qsizetype>(largeurs[2], d.date.isValid() ? 10 : 0);
        largeurs[3] = std::max<qsizetype>(largeurs[3], Chiffres(d.exercices));
        largeurs[4] = std::max<qsizetype>(largeurs[4], Chiffres(d.erreurs));
        largeurs[5] = std::max<qsizetype>(largeurs[5], 3);
        largeurs[6] = std::max<qsizetype>(largeurs[6], 3);
    }
    qsizetype largeur = 0;
    for (qsizetype l : largeurs)
        largeur += l + 2;
    for (const Cellule& c : entetes.cellules)
        enPlus += c.taille - c.largeur;
    // Counts are read best aligned on the right.
    auto aDroite = [](int i) { return i == 3 || i == 4 || i == 8; };
    // Written in place: no line is longer than the widths, their blanks and the bytes of
    // its texts beyond their widths. The blanks are written sixteen at a time, the last
    // ones past where the line goes on: the buffer has room for them.
    static constexpr char seize[] = "                ";
    QByteArray texte(qsizetype(textes.size() + 1) * (largeur + 1) + enPlus + 16, Qt::Uninitialized);
    char* const debut = texte.data();
    char* p = debut;
    auto blancs = [&p](qsizetype n) {
        for (qsizetype k = 0; k < n; k += 16)
            std::memcpy(p + k, seize, 16);
        p += n;
    };
    auto ecrire = [&](const Rangees::Rangee& r) {
        char* const ligne = p;
        for (int i = 0; i < kColonnes; ++i) {
            const Cellule& cellule = r.cellules[i];
            const qsizetype marge = largeurs[i] - cellule.largeur;
            if (i > 0)
                blancs(2);
            if (aDroite(i))
                blancs(marge);
            std::memcpy(p, cellule.octets, size_t(cellule.taille));
            p += cellule.taille;
            // The blanks that end the line are not kept.
            if (!aDroite(i) && i + 1 < kColonnes)
                blancs(marge);
        }
        while (p > ligne && p[-1] == ' ')
            --p;
        *p++ = '\n';
    };
    ecrire(entetes);
    for (qsizetype i = 0; i < devoirs.size(); ++i) {
        rangees.Remplir(r, devoirs.at(i), textes[size_t(i)].first, textes[size_t(i)].second);
        ecrire(r);
    }
    texte.truncate(p - debut);
    return texte;
}

QString EnTableau(const QList<Devoir>& devoirs)
{
    return QString::fromUtf8(TableauUtf8(devoirs));
}

QByteArray CsvUtf8(const QList<Devoir>& devoirs)
{
    Rangees rangees;
    Rangees::Rangee r;
    QByteArray texte;
    texte.reserve((devoirs.size() + 1) * 96);
    auto ecrire = [&texte](const Rangees::Rangee& r) {
        for (int i = 0; i < kColonnes; ++i) {
            const Cellule& c = r.cellules[i];
            if (i > 0)
                texte.append(',');
            const std::string_view octets(c.octets, size_t(c.taille));
            if (octets.find_first_of(",\"\n\r"sv) == std::string_view::npos) {
                texte.append(c.octets, c.taille);
                continue;
            }
            texte.append('"');
            for (const char o : octets) {
                if (o == '"')
                    texte.append('"');
                texte.append(o);
            }
            texte.append('"');
        }
        texte.append("\r\n", 2);
    };
    rangees.Entetes(r);
    ecrire(r);
    for (const Devoir& d : devoirs) {
        rangees.Remplir(r, d, rangees.Nom(d), rangees.Fichier(d));
        ecrire(r);
    }
    return texte;
}

QString EnCsv(const QList<Devoir>& devoirs)
{
    return QString::fromUtf8(CsvUtf8(devoirs));
}

} // namespace Bilan
