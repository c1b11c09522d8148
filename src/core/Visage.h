#pragma once
// The face that grades the last answer of an exercise.
enum class Visage { Gagne, Neutre, Perdu };
