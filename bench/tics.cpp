// One tick of each exercise window's generator, on the real window shown on the offscreen
// platform, and each generator alone. A tick is what Timer1_Timer does: the random draw
// and the label updates. The "+ peinture" variants also deliver what the tick left for
// the event loop (layout requests, the repaint), as the loop does right after it.

#include "Banc.h"
#include "Fenetre.h"
#include "Fenetres.h"
#include "Globales.h"
#include "basIPv4code.h"

#include "FClasses.h"
#include "FSousReseau.h"
#include "FSurReseau.h"
#include "ModeleSurReseau.h"
#include "ModeleTableau.h"

#include <QApplication>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Opens the window as the main window does, stops its own timer so that only the
// benchmark drives it, and unloads it at the end.
template<class F>
class Ouverte
{
public:
    explicit Ouverte(int exercice)
    {
        gExercice = static_cast<int16_t>(exercice);
        m_f = Fenetres::Charger<F>();
        m_f->Afficher();
        m_peinte = Banc::AttendrePeinture(m_f);
        m_f->Timer1->DefinirActive(false);
        QCoreApplication::sendPostedEvents();
    }
    ~Ouverte()
    {
        if (m_f)
            m_f->Decharger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    F* operator->() const { return m_f; }
    bool Prete() const { return m_f && m_peinte; }

private:
    QPointer<F> m_f;
    bool m_peinte = false;
};

template<class F>
void Tic(benchmark::State& etat, int exercice, bool peindre)
{
    Ouverte<F> f(exercice);
    if (!f.Prete()) {
        etat.SkipWithError("the window was not shown");
        return;
    }
    for (auto _ : etat) {
        f->Timer1_Timer();
        if (peindre)
            QCoreApplication::sendPostedEvents();
    }
}

void Enregistrer(const char* nom, void (*tic)(benchmark::State&, int, bool), int exercice)
{
    benchmark::RegisterBenchmark(nom, tic, exercice, false);
    benchmark::RegisterBenchmark((std::string(nom) + " + peinture").c_str(), tic, exercice, true);
}

void BM_GenererAdresseMelangee(benchmark::State& etat)
{
    for (auto _ : etat) {
        GenererAdresseMelangee();
        benchmark::DoNotOptimize(OctetCourant);
    }
}
BENCHMARK(BM_GenererAdresseMelangee)->Name("GenererAdresseMelangee");

void BM_GenererAdresseSousReseau(benchmark::State& etat)
{
    for (auto _ : etat) {
        GenererAdresseSousReseau();
        benchmark::DoNotOptimize(OctetCourant);
    }
}
BENCHMARK(BM_GenererAdresseSousReseau)->Name("GenererAdresseSousReseau");

void BM_GenererSujet(benchmark::State& etat)
{
    ModeleSurReseau modele;
    for (auto _ : etat) {
        modele.GenererSujet();
        benchmark::DoNotOptimize(modele.PremiereAdresse());
    }
}
BENCHMARK(BM_GenererSujet)->Name("GenererSujet");

void BM_GenererTableau(benchmark::State& etat)
{
    ModeleTableau modele;
    modele.Ouvrir();
    // No teacher's choice is set: the generation draws every value and asks nothing.
    const ModeleTableau::Demandeur personne = [](const QString&, const QString&) {
        return std::optional<QString>();
    };
    for (auto _ : etat) {
        modele.GenererTableau(personne);
        benchmark::DoNotOptimize(modele.TabSolution);
    }
}
BENCHMARK(BM_GenererTableau)->Name("GenererTableau");

} // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    Banc::Preparer();

    Enregistrer("FClasses::Timer1_Timer (decoder)", &Tic<FClasses>, 1);
    Enregistrer("FClasses::Timer1_Timer (proposer)", &Tic<FClasses>, 2);
    Enregistrer("FSousReseau::Timer1_Timer", &Tic<FSousReseau>, 3);
    Enregistrer("FSurReseau::Timer1_Timer", &Tic<FSurReseau>, 4);

    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
