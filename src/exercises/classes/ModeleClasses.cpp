/*
 * Implements the class exercise's model: drawing a subject, grading a decoded or a proposed
 * answer, counting exercises and errors, and ending an exam by writing its log to a result file.
 * In decode mode the ticks are compared with the current address's ClasseCourante, TypeCourant and
 * MasqueCourant. In propose mode the typed octets replace the current address, and AnalyserAdresse
 * classifies them before they are compared with the ticks. Verifier is the common entry that the
 * window calls: it stores the choices, runs the mode's grading and reports the errors as the
 * change in NbErreurs. During an exam each step is appended to the global JournalExercices, and
 * once Enregistrer has run, m_enregistre makes DevoirEnCours false.
 */
#include "ModeleClasses.h"
#include "Compteurs.h"
#include "Dossiers.h"
#include "Globales.h"
#include "ParametresSalle.h"
#include "basIPv4code.h"
#include "basZUNombre.h"
#include "basZUWeb.h"

#include <QDir>

#include <algorithm>

namespace {

// Shared by the log line and the candidate's message on an early end; it is only written out,
// never added to NbErreurs.
const QString kMajoration = QStringLiteral("Majoration du Nb d'erreur(s) : 1000");

QString nombre(int n)
{
    return QString::number(n);
}

// Control characters and every character of the list are replaced with "_" by NomDeFichier.
bool interditDansUnNom(QChar c)
{
    static const QString interdits = QStringLiteral("<>:\"/\\|?*");
    return c.category() == QChar::Other_Control || interdits.contains(c);
}

} // namespace

// Assigning a default-built model zeroes the counters, Note, the choices and m_enregistre in one
// step; the mode is set after it, because the reset restores Decoder.
void ModeleClasses::Demarrer(Mode mode)
{
    *this = ModeleClasses();
    ChoisirMode(mode);
    if (mode == Decoder)
        ViderHistorique();
}

void ModeleClasses::ChoisirMode(Mode mode)
{
    m_mode = mode;
    // The global follows every change of mode, so code reading gExercice sees the same mode as
    // m_mode.
    gExercice = mode;
}

bool ModeleClasses::Devoir()
{
    return gModeDevoir;
}

void ModeleClasses::Animer()
{
    if (m_mode == Decoder) {
        GenererAdresseMelangee();
    } else {
        ChoisirClasseEtType();
        // The default mask follows the class: below ClasseD the mask number is the class number
        // itself (class 2 gives mask 2), and from ClasseD on it is MasqueNonConcerne.
        MasqueCourant = ClasseCourante < ClasseD ? ClasseCourante : int16_t(MasqueNonConcerne);
    }
}

void ModeleClasses::TirerExercice()
{
    if (m_mode == Decoder) {
        GenererExerciceInedit();
        // Only exams log the drawn address, as a dotted-decimal line between blank lines.
        if (Devoir())
            JournalExercices += CRLF + QStringLiteral("adresse ip : ") + AdresseCourante() + CRLF;
    } else {
        GenererExercice();
    }
    // The exercise is counted when it is drawn, not when it is answered; SerieTerminee compares
    // this count with ExercicesParDevoir.
    Compter(NbExercices);
}

QString ModeleClasses::IndiceBinaire()
{
    QString bits = DecimalVersBinaire(nombre(OctetCourant[1]));
    // Pads the binary text so the hint always shows eight digits: a first octet of 10 gives 1010,
    // then 00001010.
    CompleterOctets(bits, true);
    return bits;
}

QString ModeleClasses::AdresseCourante()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(OctetCourant[1]).arg(OctetCourant[2]).arg(OctetCourant[3]).arg(OctetCourant[4]);
}

ModeleClasses::Correction ModeleClasses::RepondreDecoder()
{
    Correction c;
    c.classeJuste = ClasseChoisie == ClasseCourante;
    c.typeJuste = TypeChoisi == TypeCourant;
    c.masqueJuste = MasqueChoisi == MasqueCourant;
    // Each right field is one point, so Note runs from 0 to 3 and the errors added are 3 - Note:
    // right class and mask with a wrong type give Note 2 and one error.
    Note = static_cast<int16_t>(c.classeJuste + c.typeJuste + c.masqueJuste);
    Compter(NbErreurs, 3 - Note);

    if (Devoir()) {
        // Each choice is logged as its number and letter, beside the expected letter, followed by
        // the running error count and the note.
        JournalExercices += QStringLiteral("reponse et solution") + CRLF
            + QStringLiteral("Classe : ") + nombre(ClasseChoisie) + u' ' + LettreClasse(ClasseChoisie)
            + QStringLiteral(" - il fallait Classe ") + LettreClasse(ClasseCourante) + CRLF
            + QStringLiteral("Type : ") + nombre(TypeChoisi) + u' ' + LettreType(TypeChoisi)
            + QStringLiteral(" - il fallait Type ") + LettreType(TypeCourant) + CRLF
            + QStringLiteral("Masque : ") + LettreMasque(MasqueChoisi)
            + QStringLiteral(" - il fallait Masque ") + LettreMasque(MasqueCourant) + CRLF
            + QStringLiteral("Nb Erreurs : ") + nombre(NbErreurs) + QStringLiteral(" -")
            + QStringLiteral("Note : ") + nombre(Note) + CRLF;
    }
    return c;
}

bool ModeleClasses::VerifierOctets(const std::array<QString, 4>& textes)
{
    // One box that is empty, out of range or not digits rejects the whole proposal.
    return std::all_of(textes.begin(), textes.end(),
                       [](const QString& texte) { return LireEntier(texte, 255).has_value(); });
}

ModeleClasses::Correction ModeleClasses::RepondreProposer(const std::array<QString, 4>& textes)
{
    Correction c;
    c.masqueJuste = true; // the mask is neither asked nor checked in this mode
    Note = 0;
    // A rejected proposal costs three errors and leaves Note at 0, so the face is Perdu; the
    // current address stays the drawn one.
    if (!VerifierOctets(textes)) {
        c.rejetee = true;
        if (Devoir()) {
            JournalExercices += QStringLiteral("Vous n'avez pas proposé d'adresse.") + CRLF
                + QStringLiteral("donc c'est compté pour 3 ERREURS") + CRLF;
        }
        Compter(NbErreurs, 3);
        return c;
    }

    // Safe to dereference because VerifierOctets has just accepted each text; OctetCourant is
    // indexed 1 to 4, hence k - 1.
    for (int k = 1; k <= 4; ++k)
        OctetCourant[k] = static_cast<int16_t>(*LireEntier(textes[k - 1], 255));
    // Sets ClasseCourante and TypeCourant from the typed octets; the comparisons below read them,
    // so this call must come first.
    AnalyserAdresse();
    if (Devoir()) {
        JournalExercices += QStringLiteral("Vous avez proposé l'adresse : ") + AdresseCourante() + CRLF
            + QStringLiteral("soit : ") + LibelleClasse(ClasseCourante) + u'-' + LibelleType(TypeCourant) + CRLF;
    }
    c.classeJuste = ClasseCourante == ClasseChoisie;
    c.typeJuste = TypeCourant == TypeChoisi;
    // Two points at most here: right class and wrong type give Note 1 and one error.
    Note = static_cast<int16_t>(c.classeJuste + c.typeJuste);
    Compter(NbErreurs, 2 - Note);
    return c;
}

ModeleClasses::Visage ModeleClasses::VisageDeLaNote() const
{
    // 3 gives Gagne, 2 gives Neutre, anything else gives Perdu, so in propose mode, where Note
    // tops out at 2, the best face is Neutre.
    switch (Note) {
    case 2: return Visage::Neutre;
    case 3: return Visage::Gagne;
    default: return Visage::Perdu;
    }
}

bool ModeleClasses::SerieTerminee() const
{
    // Fires only while the exam is unstored and the count is exactly ten; once Enregistrer has run
    // it stays false.
    return DevoirEnCours() && NbExercices == ExercicesParDevoir;
}

bool ModeleClasses::DevoirEnCours() const
{
    // m_enregistre is set by Enregistrer, so after either end of the exam, closing the window is
    // no longer an early end.
    return Devoir() && !m_enregistre;
}

QString ModeleClasses::LigneTotaux() const
{
    return QStringLiteral("Nombre d'exercices effectuées : ") + nombre(NbExercices)
        + QStringLiteral(" - Nombre d'erreurs : ") + nombre(NbErreurs);
}

ModeleClasses::FinDevoir ModeleClasses::TerminerDevoir()
{
    JournalExercices += LigneTotaux() + CRLF;
    const QString total = nombre(ExercicesParDevoir);
    // The candidate's name is put on one line so the message does not break across lines.
    const QString candidat = MettreSurUneLigne(gCandidat);
    return Enregistrer(m_mode == Decoder
        ? candidat + QStringLiteral(", Vous avez terminé les ") + total
              + QStringLiteral(" exercices de décodage. Nb d'erreur(s) : ") + nombre(NbErreurs) + u'.'
        : candidat + QStringLiteral(", vous avez terminé les ") + total
              + QStringLiteral(" exercices de proposition.  Nb d'erreur(s) : ") + nombre(NbErreurs) + u'.');
}

ModeleClasses::FinDevoir ModeleClasses::AbandonnerDevoir()
{
    // The penalty is stated, not counted: NbErreurs keeps the errors really made.
    JournalExercices += LigneTotaux() + kMajoration + CRLF;
    const QString debut = MettreSurUneLigne(gCandidat) + QStringLiteral(", Vous n'avez pas terminé les ")
        + nombre(ExercicesParDevoir);
    return Enregistrer(m_mode == Decoder
        ? debut + QStringLiteral(" exercices de décodage. ") + kMajoration + QStringLiteral(". ")
        : debut + QStringLiteral(" exercices de proposition. ") + kMajoration + u'.');
}

ModeleClasses::FinDevoir ModeleClasses::Enregistrer(const QString& message)
{
    // Set first, so the exam counts as stored even when the write below fails and only a warning
    // remains.
    m_enregistre = true;
    FinDevoir fin;
    fin.message = message;
    // Starts as the usual name, so a failed write can still name the file that was meant.
    fin.fichier = FichierResultat();
    // A missing result folder is created: an exam must not be lost for want of it. Not the
    // lab's: a share that is not mounted must not become a local folder under its mount
    // point.
    const ParametresSalle::DossierDevoirs dossier = ParametresSalle::DossierResultats();
    if (dossier.genre == GenreDossier::Ordinaire)
        QDir().mkpath(dossier.chemin);
    const QString ecrit
        = EcrireResultat(dossier.chemin, NomDeFichier(gCandidat), SuffixeResultat(), JournalExercices, dossier.genre);
    // An empty path from EcrireResultat is taken as a failure to write.
    fin.enregistre = !ecrit.isEmpty();
    if (fin.enregistre && ecrit != fin.fichier) {
        // The usual name was someone else's: the teacher has to be told where to look.
        fin.fichier = ecrit;
        fin.informations = QStringLiteral("Ce nom de fichier étant déjà pris, le devoir a été enregistré dans le fichier :")
            + CRLF + QDir::toNativeSeparators(ecrit) + CRLF + QStringLiteral("Indiquez-le à votre enseignant.");
    }
    return fin;
}

QString ModeleClasses::SuffixeResultat() const
{
    return m_mode == Decoder ? QStringLiteral("-Ipv4-decodage.txt") : QStringLiteral("-Ipv4-proposition.txt");
}

QString ModeleClasses::FichierResultat() const
{
    return Dossiers::Joindre(ParametresSalle::DossierResultats().chemin, NomDeFichier(gCandidat) + SuffixeResultat());
}

QString ModeleClasses::NomDeFichier(const QString& candidat)
{
    QString nom = candidat;
    // Runs before the per-character pass, so "a..b" becomes "a_b" and not "a__b".
    nom.replace(QStringLiteral(".."), QStringLiteral("_"));
    for (QChar& c : nom) {
        if (interditDansUnNom(c))
            c = u'_';
    }
    // A file name holds at most 255 bytes: a very long name is cut, on a whole
    // character, so that the exam is still stored.
    constexpr qsizetype MaxOctets = 200;
    // Measured in UTF-8 bytes; when the last unit is a low surrogate both halves of the pair go
    // together, so no half character is left. A name of 150 two-byte letters (300 bytes) is cut to
    // 100 letters.
    while (nom.toUtf8().size() > MaxOctets)
        nom.chop(nom.size() >= 2 && nom.at(nom.size() - 1).isLowSurrogate() ? 2 : 1);
    return nom;
}

QString ModeleClasses::AvertissementEcriture(const QString& fichier)
{
    return QStringLiteral("Le devoir n'a pas pu être enregistré dans le fichier :") + CRLF
        + QDir::toNativeSeparators(fichier) + CRLF + CRLF
        + QStringLiteral("Prévenez votre enseignant avant de quitter le poste.");
}

::Correction ModeleClasses::Verifier(const QStringList& champs)
{
    // The errors of this answer are the change in NbErreurs, whatever path the grading took.
    const int16_t avant = NbErreurs;
    ::Correction c;
    if (m_mode == Decoder) {
        // A missing field gives an empty string and so 0, which means no option was ticked; the
        // fields come in the order class, type, mask.
        ClasseChoisie = static_cast<int16_t>(champs.value(0).toInt());
        TypeChoisi = static_cast<int16_t>(champs.value(1).toInt());
        MasqueChoisi = static_cast<int16_t>(champs.value(2).toInt());
        const Correction r = RepondreDecoder();
        c.justes = {r.classeJuste, r.typeJuste, r.masqueJuste};
    } else {
        std::array<QString, 4> textes;
        for (std::size_t k = 0; k < textes.size(); ++k)
            textes[k] = champs.value(qsizetype(k));
        const Correction r = RepondreProposer(textes);
        c.rejetee = r.rejetee;
        // Only two marks in this mode, so the window marks the class and the type only.
        c.justes = {r.classeJuste, r.typeJuste};
    }
    c.erreurs = static_cast<int16_t>(NbErreurs - avant);
    return c;
}

QString ModeleClasses::TexteExercices() const
{
    return QStringLiteral("Nombre d'exercices : ") + QString::number(NbExercices);
}

QString ModeleClasses::TexteErreurs() const
{
    return QStringLiteral("Nombre d'erreurs : ") + QString::number(NbErreurs);
}
