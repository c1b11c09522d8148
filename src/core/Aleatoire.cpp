#include "Aleatoire.h"
#include "Horloge.h"

#include <chrono>
#include <cstring>
#include <random>

namespace {

// A 64-bit linear congruential engine (Knuth's MMIX constants). One draw is a multiply and
// an add: the address flicker shuffles four tables of 256 values ten times on every 5 ms
// tick, about ten thousand draws, and a larger engine costs more than the whole budget of
// the tick. Only the top 24 bits are used, and those are the good bits of such an engine.
using Moteur = std::linear_congruential_engine<uint64_t, 6364136223846793005ull,
                                               1442695040888963407ull, 0ull>;

// SplitMix64 finaliser: spreads every input bit over the whole state.
uint64_t melanger(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Moteur& generateur()
{
    // Seeded once at first use from the real clock and the OS entropy source.
    static Moteur gen = [] {
        std::random_device rd;
        const auto t = static_cast<uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        const uint64_t entropie = (uint64_t(rd()) << 32) ^ rd();
        return Moteur(melanger(entropie ^ melanger(t)));
    }();
    return gen;
}

} // namespace

namespace Aleatoire {

float Tirer()
{
    // 24 bits fill a float's mantissa exactly: the result is k / 2^24, k < 2^24.
    return static_cast<float>(generateur()() >> 40) * (1.0f / 16777216.0f);
}

void TirerOctets(uint8_t* sortie, int n)
{
    // Tirer's 24 bits times 256 are k / 2^16 with k below 2^24: the integer part is the
    // top eight bits of the state.
    //
    // Each state is a multiply and an add on the one before, a chain the processor cannot
    // overlap. Four states apart, x[i + 4] = A4 x[i] + C4 holds as well: four chains run
    // side by side and give the same sequence, in the same order.
    constexpr uint64_t a = Moteur::multiplier;
    constexpr uint64_t c = Moteur::increment;
    constexpr uint64_t a2 = a * a, c2 = a * c + c;
    constexpr uint64_t a4 = a2 * a2, c4 = a2 * c2 + c2;
    auto& gen = generateur();
    int i = 0;
    if (n >= 4) {
        uint64_t x0 = gen(), x1 = gen(), x2 = gen(), x3 = gen();
        for (;; i += 4) {
            sortie[i] = static_cast<uint8_t>(x0 >> 56);
            sortie[i + 1] = static_cast<uint8_t>(x1 >> 56);
            sortie[i + 2] = static_cast<uint8_t>(x2 >> 56);
            sortie[i + 3] = static_cast<uint8_t>(x3 >> 56);
            if (i + 8 > n)
                break;
            x0 = a4 * x0 + c4;
            x1 = a4 * x1 + c4;
            x2 = a4 * x2 + c4;
            x3 = a4 * x3 + c4;
        }
        i += 4;
        // The engine goes on from the last state handed out (an increment that is not
        // zero makes seed() take a state as it is).
        gen.seed(x3);
    }
    for (; i < n; ++i)
        sortie[i] = static_cast<uint8_t>(gen() >> 56);
}

void Reensemencer(double lectureHorloge)
{
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof lectureHorloge);
    std::memcpy(&bits, &lectureHorloge, sizeof bits);
    // The new state depends on the current one, which moves on at each call: the same
    // reading never brings back an earlier sequence.
    auto& gen = generateur();
    gen.seed(melanger(gen() ^ melanger(bits)));
}

void ReensemencerHorloge()
{
    Reensemencer(Horloge::SecondesDepuisMinuit());
}

void Semer(uint64_t graine)
{
    generateur().seed(melanger(graine));
}

} // namespace Aleatoire
