#pragma once
// What every fuzz target shares: texts cut from the fuzzer's bytes, and a check that
// stops the run with a message when a property of the routine under test fails.

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

// A text as a learner could type or paste it: the bytes read as UTF-8 (invalid sequences
// become U+FFFD), or taken two by two as raw UTF-16 units, lone surrogates included.
inline QString Texte(FuzzedDataProvider& donnees, size_t longueurMax = 64)
{
    const bool brut = donnees.ConsumeBool();
    const std::string octets = donnees.ConsumeRandomLengthString(longueurMax);
    if (!brut)
        return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
    QString texte;
    for (size_t i = 0; i + 1 < octets.size(); i += 2)
        texte.append(QChar(char16_t(uint8_t(octets[i]) | uint8_t(octets[i + 1]) << 8)));
    return texte;
}

// A text made only of the given characters (for inputs that must keep a form).
inline QString TexteParmi(FuzzedDataProvider& donnees, const char* alphabet, size_t longueurMax = 32)
{
    const std::string lettres(alphabet);
    QString texte;
    const size_t n = donnees.ConsumeIntegralInRange<size_t>(0, longueurMax);
    for (size_t i = 0; i < n && donnees.remaining_bytes() > 0; ++i)
        texte.append(QLatin1Char(lettres[donnees.ConsumeIntegralInRange<size_t>(0, lettres.size() - 1)]));
    return texte;
}

[[noreturn]] inline void Echec(const char* condition, const char* fichier, int ligne)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", fichier, ligne, condition);
    std::abort();
}

} // namespace Fuzz

#define VERIFIER(condition) \
    ((condition) ? void(0) : Fuzz::Echec(#condition, __FILE__, __LINE__))
