#pragma once
// Building controls the way every window names them: the object name is the control's own
// name (tests find it by that), and screen readers get a French name.

#include <QString>

class QPushButton;
class QWidget;

namespace Controles {
// A push button. An empty `accessible` stands for the caption without its '&'; `bulle`
// is the tool tip, none when empty.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte,
                    const QString& accessible = QString(), const QString& bulle = QString());
} // namespace Controles
