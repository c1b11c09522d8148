#pragma once
// Building controls the way every window names them: the object name is the control's own
// name (tests find it by that), and screen readers get a French name.

#include <QPalette>
#include <QString>

#include <functional>

class QAbstractButton;
class QColor;
class QPushButton;
class QWidget;

namespace Controles {
// A push button. An empty `accessible` stands for the caption without its '&'; `bulle`
// is the tool tip, none when empty.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte,
                    const QString& accessible = QString(), const QString& bulle = QString());

// Runs `clic` whenever the user clicks `bouton` or ticks it by any other means: the mouse,
// the keyboard (space, arrow keys within a group), a screen reader's toggle or press
// action. Each tick runs it once. A click on an option that is already ticked runs it
// too, as a click always has; a tick made through Cocher() and any clearing run nothing.
void SurClic(QAbstractButton* bouton, std::function<void()> clic);
// Ticks or clears `bouton` by program, without running its click handler.
void Cocher(QAbstractButton* bouton, bool coche = true);
// Sets one colour of `controle`'s palette, in every colour group (a mark stays when the
// control is disabled).
void Colorer(QWidget* controle, QPalette::ColorRole role, const QColor& couleur);
} // namespace Controles
