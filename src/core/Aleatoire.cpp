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
    auto& gen = generateur();
    for (int i = 0; i < n; ++i)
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
