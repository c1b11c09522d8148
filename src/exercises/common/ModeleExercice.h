#pragma once
// What the exercise life cycle asks of an exercise's model. The window's cycle
// (FExercice) drives any model through these calls only:
//   generator tick -> Animer; "&Arrêter" -> Tirer, Resoudre; "&J'ai répondu" -> Verifier.
// Each model keeps its own counting point: the class exercise counts an exercise when it
// is drawn, the subnet and supernet exercises when it is corrected.

#include "Correction.h"
#include "Visage.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class ModeleExercice
{
public:
    virtual ~ModeleExercice() = default;

    // One step of the generator: a random subject, nothing counted or logged.
    virtual void Animer() = 0;
    // The subject the learner is going to answer.
    virtual void Tirer() = 0;
    // The solution of the subject drawn (nothing to do where Tirer already has it).
    virtual void Resoudre() = 0;
    // Checks an answer given as the texts of its fields, in the model's own order, and
    // adds its errors to the count.
    virtual Correction Verifier(const QStringList& champs) = 0;

    // The counters the window shows (16-bit, they stop at 32767) and their captions.
    virtual int16_t Exercices() const = 0;
    virtual int16_t Erreurs() const = 0;
    virtual QString TexteExercices() const = 0;
    virtual QString TexteErreurs() const = 0;
    // The face that grades the last answer.
    virtual Visage VisageDeLaReponse() const = 0;
    // After an answer: true when it ends a series (the last answer of an exam).
    virtual bool SerieTerminee() const { return false; }
};
