#pragma once
// The outcome of one corrected answer, the same shape for every exercise: one mark per
// answer field, in the exercise's own order of fields, and the errors it counted.

#include <QList>
#include <QMetaType>

#include <cstdint>

struct Correction
{
    // true: the field is right; false: it is wrong (shown in red).
    QList<bool> justes;
    // The errors this answer added to the exercise's count.
    int16_t erreurs = 0;
    // The answer could not be read at all (a proposed address that is not one).
    bool rejetee = false;

    bool Juste(qsizetype champ) const { return justes.value(champ, false); }
    qsizetype Champs() const { return justes.size(); }
    qsizetype Fausses() const { return justes.count(false); }
};

Q_DECLARE_METATYPE(Correction)
