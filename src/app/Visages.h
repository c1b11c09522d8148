#pragma once
// The three face pictures of the exercise windows. Each window keeps them hidden, as
// ImaGagne, ImaNeutre and ImaPerdu, and shows a copy of one in its own face box.

#include "Visage.h"

#include <QSize>

#include <array>

class QLabel;
class QWidget;

namespace Visages {
// Hidden labels ImaGagne, ImaNeutre, ImaPerdu, in the order of Visage, drawn at `cote`.
std::array<QLabel*, 3> CreerSources(QWidget* parent, QSize cote);
// The source that shows `visage`.
inline QLabel* Source(const std::array<QLabel*, 3>& sources, Visage visage)
{
    return sources[static_cast<std::size_t>(visage)];
}
} // namespace Visages
