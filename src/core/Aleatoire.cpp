#include "Aleatoire.h"
#include "Horloge.h"

#include <chrono>
#include <cstring>
#include <random>

namespace {

std::mt19937& generateur()
{
    // Seeded once at first use from the real clock and the OS entropy source.
    static std::mt19937 gen = [] {
        std::random_device rd;
        const auto t = static_cast<uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seq{rd(), rd(), static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32)};
        return std::mt19937(seq);
    }();
    return gen;
}

} // namespace

namespace Aleatoire {

float Tirer()
{
    // 24 bits fill a float's mantissa exactly: the result is k / 2^24, k < 2^24.
    return static_cast<float>(generateur()() >> 8) * (1.0f / 16777216.0f);
}

void Reensemencer(double lectureHorloge)
{
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof lectureHorloge);
    std::memcpy(&bits, &lectureHorloge, sizeof bits);
    auto& gen = generateur();
    const uint32_t a = gen(), b = gen();
    std::seed_seq seq{a, b, static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32)};
    gen.seed(seq);
}

void ReensemencerHorloge()
{
    Reensemencer(Horloge::SecondesDepuisMinuit());
}

void Semer(uint64_t graine)
{
    std::seed_seq seq{static_cast<uint32_t>(graine), static_cast<uint32_t>(graine >> 32)};
    generateur().seed(seq);
}

} // namespace Aleatoire
