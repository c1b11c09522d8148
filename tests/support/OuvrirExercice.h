#pragma once
// An exercise window opened as the main window opens one: the main window hides itself,
// the exercise number is set, the window is loaded and shown.

#include "FPrincipal.h"
#include "Fenetres.h"
#include "Globales.h"

#include <cstdint>

template<class T>
T* OuvrirExercice(int exercice)
{
    Fenetres::Existante<FPrincipal>()->hide();
    gExercice = static_cast<int16_t>(exercice);
    T* f = Fenetres::Charger<T>();
    f->Afficher();
    return f;
}
