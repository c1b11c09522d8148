/*
 * Parses the teacher's command line and runs it. The folder's summary is read through Bilan and
 * printed as a table or as CSV, or it is handed to the window callbacks passed in a Fenetre.
 * Demandee and AvecFenetre only scan the raw argv, before any application object exists, so main
 * can choose between this path and the windowed start. Executer then creates a console or a widget
 * application according to --fenetre, parses the options with QCommandLineParser and rejects bad
 * combinations in a fixed order. All output goes through Ecrire, whose result tells whether every
 * byte reached the stream.
 */
#include "LigneDeCommande.h"
#include "Bilan.h"
#include "Globales.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cerrno>
#include <cstring>
#include <memory>

namespace LigneDeCommande {

namespace {

// Whether every byte reached the stream's file (a full disk, a closed pipe say no).
bool Ecrire(std::FILE* flux, const QByteArray& octets)
{
    // A short count from fwrite, a failing flush or the stream's error flag each count as failure,
    // so a partial write is never reported as success.
    const size_t ecrits = std::fwrite(octets.constData(), 1, size_t(octets.size()), flux);
    // The flush happens here so that an error held in the stdio buffer shows now, while it can
    // still change the exit status, rather than only at exit.
    return std::fflush(flux) == 0 && ecrits == size_t(octets.size()) && !std::ferror(flux);
}

bool Ecrire(std::FILE* flux, const QString& texte)
{
    return Ecrire(flux, texte.toUtf8());
}

// Only an exact match counts: neither --fenetre=oui nor a longer word that starts with --fenetre
// is found.
bool Present(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

} // namespace

bool Demandee(int argc, char** argv)
{
    // Qt reads its own options in either form (-style or --style): those stay with the
    // windowed start.
    static const char* const optionsDeQt[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                              "qwindowgeometry", "qwindowicon", "qwindowtitle", "reverse",
                                              "session", "style", "stylesheet", "widgetcount", "display",
                                              "geometry", "title", "name", "visual", "ncols", "cmap", "nograb",
                                              "dograb", "sync", "qmljsdebugger"};
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // These three short forms are the only single-dash arguments that belong to the command
        // line.
        if (!std::strcmp(a, "-h") || !std::strcmp(a, "-v") || !std::strcmp(a, "-?"))
            return true;
        // Any other single-dash argument, such as -style fusion or -platform offscreen, and any
        // positional word, is left to the windowed start.
        if (std::strncmp(a, "--", 2) != 0)
            continue;
        const char* nom = a + 2;
        // Only the name before '=' is compared, and the lengths must match. So --style=fusion is
        // Qt's, while --stylesheetx, whose length differs from stylesheet, is not.
        const size_t longueur = std::strcspn(nom, "=");
        bool deQt = false;
        for (const char* option : optionsDeQt)
            deQt = deQt || (std::strlen(option) == longueur && std::strncmp(nom, option, longueur) == 0);
        // The first double-dash argument that is not one of Qt's is enough to choose the command
        // line.
        if (!deQt)
            return true;
    }
    return false;
}

bool AvecFenetre(int argc, char** argv)
{
    return Present(argc, argv, "--fenetre");
}

int Executer(int argc, char** argv, const Fenetre* avecFenetre)
{
    // Only the window needs the widgets; printing the summary costs what a console
    // program costs.
    const bool fenetre = AvecFenetre(argc, argv);
    // --fenetre reaches here without callbacks only from a caller that has no widgets, so it is
    // refused before any application object is created.
    if (fenetre && !avecFenetre) {
        Ecrire(stderr, QStringLiteral("La fenêtre du bilan n'est pas disponible ici.\n"));
        return 1;
    }
    std::unique_ptr<QCoreApplication> application;
    // The unique_ptr owns either kind of application, so it is destroyed on every return, after
    // exec in the window case.
    if (fenetre)
        application.reset(avecFenetre->application(argc, argv));
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    Identite::InitialiserIdentite();
    QCoreApplication::setApplicationName(gNomProgram);
    QCoreApplication::setApplicationVersion(gVersion);

    QCommandLineParser parametres;
    parametres.setApplicationDescription(
        QStringLiteral("Entraîneur à l'adressage IPv4.\n"
                       "Sans argument, le programme s'ouvre sur sa fenêtre principale."));
    // Help and version in the program's language (Qt's own options say it in English).
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Affiche cette aide."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Affiche la version du programme."));
    parametres.addOptions({aide, version});
    const QCommandLineOption bilan(QStringLiteral("bilan"),
                                   QStringLiteral("Affiche le bilan des devoirs enregistrés dans <dossier> : "
                                                  "une ligne par devoir, triée par candidat."),
                                   QStringLiteral("dossier"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Avec --bilan : écrit le bilan au format CSV."));
    const QCommandLineOption enFenetre(QStringLiteral("fenetre"),
                                       QStringLiteral("Avec --bilan : ouvre la fenêtre « Bilan des devoirs »."));
    parametres.addOptions({bilan, csv, enFenetre});

    // The hint names the program in lower case and follows every usage error.
    const QString usage = QStringLiteral("Essayez « %1 --help ».\n").arg(QCoreApplication::applicationName().toLower());
    if (!parametres.parse(QCoreApplication::arguments())) {
        const QStringList inconnues = parametres.unknownOptionNames();
        // Unknown options are reported first. Qt's error for a missing option value is then
        // recognised by the word "bilan" in its text and given in French. Any other error text is
        // passed on as it is.
        const QString erreur = !inconnues.isEmpty()
            ? QStringLiteral("Option inconnue : %1").arg(inconnues.first())
            : parametres.errorText().contains(QLatin1String("bilan"))
            ? QStringLiteral("Il manque le dossier après --bilan.")
            : parametres.errorText();
        Ecrire(stderr, erreur + QLatin1Char('\n') + usage);
        return 2;
    }
    // Help and version are answered before any check of the other options, so --help --csv still
    // prints the help and exits with 0.
    if (parametres.isSet(aide)) {
        QString texte = parametres.helpText();
        texte.replace(QStringLiteral("Usage:"), QStringLiteral("Utilisation :"));
        texte.replace(QStringLiteral("\nOptions:\n"), QStringLiteral("\nOptions :\n"));
        Ecrire(stdout, texte);
        return 0;
    }
    if (parametres.isSet(version)) {
        Ecrire(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + gVersion + QLatin1Char('\n'));
        return 0;
    }
    // The program takes no positional argument; the folder can only come as the value of --bilan.
    if (!parametres.positionalArguments().isEmpty()) {
        Ecrire(stderr, QStringLiteral("Argument inattendu : %1\n").arg(parametres.positionalArguments().first()) + usage);
        return 2;
    }
    // Any run without --bilan ends here with status 2, including one that passes only --csv or
    // --fenetre.
    if (!parametres.isSet(bilan)) {
        Ecrire(stderr, QStringLiteral("--csv et --fenetre vont avec --bilan <dossier>.\n") + usage);
        return 2;
    }
    if (parametres.isSet(csv) && fenetre) {
        Ecrire(stderr, QStringLiteral("--csv et --fenetre ne vont pas ensemble.\n") + usage);
        return 2;
    }

    const QString dossier = parametres.value(bilan);
    if (fenetre) {
        QString erreur;
        // The callback fills `erreur` when the folder cannot be read. That case exits with 1, like
        // the console path.
        if (!avecFenetre->ouvrir(dossier, &erreur)) {
            Ecrire(stderr, erreur + QLatin1Char('\n'));
            return 1;
        }
        // The event loop runs until the last window closes, and its result becomes the exit
        // status.
        return application->exec();
    }
    QList<Bilan::Devoir> devoirs;
    QString erreur;
    // The rows are printed, never their exercises.
    if (!Bilan::LireDossier(dossier, devoirs, &erreur, Bilan::Enregistrements::Oublies)) {
        Ecrire(stderr, erreur + QLatin1Char('\n'));
        return 1;
    }
    // errno then holds the cause that fwrite or fflush left, for example a closed pipe.
    if (!Ecrire(stdout, parametres.isSet(csv) ? Bilan::CsvUtf8(devoirs) : Bilan::TableauUtf8(devoirs))) {
        Ecrire(stderr, QStringLiteral("Le bilan n'a pas pu être écrit en entier : %1\n")
                           .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }
    return 0;
}

} // namespace LigneDeCommande
