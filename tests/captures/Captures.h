#pragma once
// Screenshots of every window: each feature adds its own captures_<feature>.cpp here,
// with one Captures::Ajouter per picture.

#include <QString>
#include <QWidget>

#include <functional>

namespace Captures {
// `preparer` builds the window in the state to show and returns it (shown or not); the
// picture is saved as <nom>.png.
bool Ajouter(const QString& nom, std::function<QWidget*()> preparer);
} // namespace Captures
