#pragma once
// The supernet of a block worked out again in 32-bit arithmetic, apart from the program's
// own text routines, so that the exercise is checked against a second computation.

#include <QString>
#include <QStringList>

#include <bit>
#include <cstdint>

struct SupernetAttendu
{
    uint32_t premiere = 0;
    uint32_t derniere = 0;
    int longueur = 0; // bits common to the first and last addresses
    uint32_t masque = 0;
    uint32_t supernet = 0;
    uint32_t tailleTheorique = 0;
};

inline SupernetAttendu CalculerAttendu(uint32_t premiere, uint32_t tailleBloc)
{
    SupernetAttendu a;
    a.premiere = premiere;
    a.derniere = premiere + ((tailleBloc - 1) << 8); // one class C network is 256 addresses
    a.longueur = std::countl_zero(a.premiere ^ a.derniere);
    a.masque = a.longueur == 0 ? 0 : ~uint32_t(0) << (32 - a.longueur);
    a.supernet = a.premiere & a.masque;
    a.tailleTheorique = uint32_t(1) << (24 - a.longueur);
    return a;
}

inline uint32_t Adresse(int o1, int o2, int o3, int o4)
{
    return uint32_t(o1) << 24 | uint32_t(o2) << 16 | uint32_t(o3) << 8 | uint32_t(o4);
}

inline int Octet(uint32_t adresse, int i) // i from 1 to 4
{
    return int(adresse >> (8 * (4 - i)) & 0xFF);
}

inline QString Pointee(uint32_t a)
{
    return QStringLiteral("%1.%2.%3.%4").arg(Octet(a, 1)).arg(Octet(a, 2)).arg(Octet(a, 3)).arg(Octet(a, 4));
}

// The 32 bits of an address in four groups of 8.
inline QStringList Binaire(uint32_t a)
{
    const QString bits = QString::number(a, 2).rightJustified(32, u'0');
    return {bits.mid(0, 8), bits.mid(8, 8), bits.mid(16, 8), bits.mid(24, 8)};
}

// The common prefix in groups of 8, padded with empty groups up to four.
inline QStringList GroupesCommuns(const SupernetAttendu& a)
{
    const QString bits = QString::number(a.premiere, 2).rightJustified(32, u'0').left(a.longueur);
    QStringList groupes;
    for (int i = 0; i < 4; ++i)
        groupes << bits.mid(i * 8, 8);
    return groupes;
}
