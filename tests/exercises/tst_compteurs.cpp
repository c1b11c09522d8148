// Every exercise's 16-bit counters, driven past 32767: they stop there, never wrap round
// to a negative number. The table exercise has no growing counter: its index of kinds must
// keep cycling through 1 to 11 however many tables are started.
#include "Aleatoire.h"
#include "ExerciceSousReseau.h"
#include "Globales.h"
#include "ModeleClasses.h"
#include "ModeleSurReseau.h"
#include "ModeleTableau.h"

#include <QTest>

#include <functional>
#include <memory>

// One step of a window's life; returns the counter as the window would show it.
using Etape = std::function<int()>;
Q_DECLARE_METATYPE(Etape)

namespace {

constexpr int Borne = 32767;

ModeleClasses* Classes(ModeleClasses::Mode mode)
{
    auto* m = new ModeleClasses;
    m->Demarrer(mode);
    return m;
}

// The subnet exercise on 192.168.5.0 with 3 subnet bits, subnet 5.
ExerciceSousReseau* SousReseau()
{
    auto* e = new ExerciceSousReseau;
    for (int i = 1; i <= 4; ++i)
        e->AdresseReseau[i] = int16_t(QList<int>{192, 168, 5, 0}.at(i - 1));
    e->CalculerSolution(3, 5);
    return e;
}

template<class T>
std::shared_ptr<T> Garder(T* modele)
{
    return std::shared_ptr<T>(modele);
}

} // namespace

class TstCompteurs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ReinitialiserGlobalesExercice();
        Aleatoire::Semer(32767);
    }
    void cleanup() { ReinitialiserGlobalesExercice(); }

    void auDelaDeLaBorne_data()
    {
        QTest::addColumn<Etape>("etape");
        QTest::addColumn<int>("etapes");
        QTest::addColumn<int>("dernier");
        QTest::addColumn<bool>("croissant");

        // Enough steps to go a few past the bound.
        const int exercices = Borne + 3;
        const int reponsesA3 = Borne / 3 + 3;

        auto decodage = Garder(Classes(ModeleClasses::Decoder));
        QTest::newRow("classes, exercices") << Etape([decodage] {
            decodage->TirerExercice();
            return int(decodage->NbExercices);
        }) << exercices << Borne << true;

        auto decodageFaux = Garder(Classes(ModeleClasses::Decoder));
        QTest::newRow("classes, erreurs au décodage") << Etape([decodageFaux] {
            decodageFaux->RepondreDecoder(); // nothing ticked: three errors
            return int(decodageFaux->NbErreurs);
        }) << reponsesA3 << Borne << true;

        auto proposition = Garder(Classes(ModeleClasses::Proposer));
        QTest::newRow("classes, erreurs à la proposition") << Etape([proposition] {
            proposition->RepondreProposer({}); // no address: three errors
            return int(proposition->NbErreurs);
        }) << reponsesA3 << Borne << true;

        auto sousReseau = Garder(SousReseau());
        QTest::newRow("sous-réseaux, exercices") << Etape([sousReseau] {
            sousReseau->CompterExercice();
            return int(sousReseau->NbExercices);
        }) << exercices << Borne << true;

        auto sousReseauFaux = Garder(SousReseau());
        QTest::newRow("sous-réseaux, erreurs") << Etape([sousReseauFaux] {
            sousReseauFaux->CorrectionSR({}); // every field empty: nine errors
            return int(sousReseauFaux->NbErreurs);
        }) << Borne / 9 + 3 << Borne << true;

        // As the window goes: "&Générer" empties the exercise, "&J'ai répondu" corrects it.
        auto surReseau = std::make_shared<ModeleSurReseau>();
        QTest::newRow("sur-réseaux, exercices") << Etape([surReseau] {
            surReseau->ViderExercice();
            surReseau->DefinirSujet(8, {200, 10, 16, 0});
            surReseau->Corriger({});
            return int(surReseau->NbExercices());
        }) << exercices << Borne << true;

        // The window corrects an exercise once; the model keeps adding if asked again.
        auto surReseauFaux = std::make_shared<ModeleSurReseau>();
        surReseauFaux->DefinirSujet(8, {200, 10, 16, 0});
        QTest::newRow("sur-réseaux, erreurs de l'exercice") << Etape([surReseauFaux] {
            surReseauFaux->Corriger({}); // twelve errors each time
            return int(surReseauFaux->NbErreursExercice());
        }) << Borne / 12 + 3 << Borne << true;

        auto tableau = std::make_shared<ModeleTableau>();
        tableau->Ouvrir();
        QTest::newRow("tableau, rang du genre") << Etape([tableau] {
            tableau->Commencer([](const QString&, const QString&) { return std::optional<QString>(); });
            return int(tableau->IndiceExo);
        }) << exercices << (exercices - 1) % 11 + 1 << false;
    }

    void auDelaDeLaBorne()
    {
        QFETCH(Etape, etape);
        QFETCH(int, etapes);
        QFETCH(int, dernier);
        QFETCH(bool, croissant);
        int precedent = 0;
        for (int i = 1; i <= etapes; ++i) {
            const int valeur = etape();
            if (valeur < 0 || valeur > Borne || (croissant && valeur < precedent))
                QFAIL(qPrintable(QStringLiteral("étape %1 : %2 après %3").arg(i).arg(valeur).arg(precedent)));
            precedent = valeur;
        }
        QCOMPARE(precedent, dernier);
    }
};

QTEST_GUILESS_MAIN(TstCompteurs)
#include "tst_compteurs.moc"
