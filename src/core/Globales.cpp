/*
 * Defines the program-wide globals that the header declares, together with the start-up filling of
 * the identity fields, the cleaning of a name to a single line and the reset of the exercise and
 * exam state.
 */
#include "Globales.h"

QString gNomProgram;
QString gappli;
QString gVersion;
QString gDateVersion;
QString gBuild;
// FormaterAuteur of an empty string gives 13 blanks, so gAuteur already has its fixed width before
// InitialiserIdentite runs.
QString gAuteur = Identite::FormaterAuteur(QString());

QString gSectionIni;
QString gVersionLocale;
QString gModeMAJ;

int16_t gExercice = 0;
bool gModeDevoir = false;
QString gCandidat;
QString JournalExercices;

QVector<int16_t> gOrdre;

namespace Identite {

QString FormaterAuteur(const QString& nom)
{
    // Cuts to 13 characters, then pads with blanks on the right: "Dupont" gives "Dupont" followed
    // by seven blanks.
    return nom.left(13).leftJustified(13, QLatin1Char(' '));
}

void InitialiserIdentite()
{
    gAuteur = FormaterAuteur(QString::fromUtf8(Auteur));
    gNomProgram = QStringLiteral("Adrelo");
    gDateVersion = QStringLiteral("09-03-2009");
    gBuild = QStringLiteral("20090309-17h00");
    gappli = gNomProgram;
    gVersion = QStringLiteral("Ver %1.%2.%3 du : %4")
                   .arg(Majeure).arg(Mineure).arg(Revision).arg(gDateVersion);
}

} // namespace Identite

QString MettreSurUneLigne(const QString& nom)
{
    QString ligne = nom;
    for (QChar& c : ligne) {
        // Other_Control covers tab, CR, LF and the C0 and C1 control ranges.
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return ligne;
}

void ReinitialiserGlobalesExercice()
{
    gExercice = 0;
    gModeDevoir = false;
    gCandidat.clear();
    JournalExercices.clear();
}
