#pragma once
// The program's pictures: SVG files compiled into the executable (":/images/<nom>.svg").

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Images {
// The picture drawn at the given size (device pixels of the primary screen).
QPixmap Image(const QString& nom, const QSize& taille);
QIcon Icone(const QString& nom);
} // namespace Images
