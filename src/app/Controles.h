#pragma once
// Building controls the way every window names them: the object name is the control's own
// name (tests find it by that), and screen readers get a French name.

#include <QAccessible>
#include <QPalette>
#include <QString>

#include <functional>

class QAbstractButton;
class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace Controles {
// A push button, named through NommerBouton with `accessible` as its explanation; `bulle`
// is the tool tip, none when empty.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte,
                    const QString& accessible = QString(), const QString& bulle = QString());

// A button's accessible name begins with the words it shows, so that a voice-control user
// who says them reaches it: it is `explication` when that begins with the caption (without
// its '&'), otherwise the caption, and `explication` becomes the accessible description.
void NommerBouton(QAbstractButton* bouton, const QString& explication);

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

// What a named control stands for: the accessible name it was given first ("Octet 1 de
// l'adresse"), before any value was joined to it.
QString Quoi(const QWidget* controle);
// A label that shows a value is heard with what it is: its accessible name becomes
// "Octet 1 de l'adresse : 192" (what it is alone while it shows nothing). Labels without
// an accessible name, with a buddy (captions) or with a picture are left as they are.
// Assistive technology is told of each name that changes, so this runs when a value
// settles, not at each redraw of a moving one.
void DireValeur(QLabel* label);
// The same for every label of `fenetre`.
void DireValeurs(QWidget* fenetre);
// A label whose value moves on its own (a clock): its accessible name stays `quoi`, and the
// value it shows is its accessible value and text, so that assistive technology reads it
// with its name without being told of a new name at each change. DireValeur leaves it alone.
// Call before anything asks for the label's accessible interface.
void ValeurVivante(QLabel* label, const QString& quoi);
// What `controle` is for assistive technology, where Qt's own guess says too little: a
// message window is an alert (read out whole when it shows), a frame that gathers controls
// a named group, a chart one picture (its parts are not read). Call before anything asks
// for the control's accessible interface.
void DonnerRole(QWidget* controle, QAccessible::Role role, const QString& nom = QString());
// How far apart two colours stand for the eye: the ratio of their relative luminances
// (each plus 0.05), from 1 (the same) to 21 (black and white).
double Contraste(const QColor& a, const QColor& b);
// The least contrast a text needs against its background.
inline constexpr double ContrasteMinimum = 4.5;
// `voulue` where it reads on `fond`; otherwise `voulue` brought step by step towards
// `texte` (the palette's text colour on that background) until it does, so that a
// coloured text keeps its hue as far as it can.
QColor Lisible(const QColor& voulue, const QColor& fond, const QColor& texte);
// Writes the text roles of `controle` (window text, text, button text), in every colour
// group, black: the text drawn on the fixed colours of a mark, whatever the palette.
void EcrireEnNoir(QWidget* controle);
// Gives the disabled text roles of `controle` the colours of its enabled ones: an answer
// shown in a disabled field reads as well as before.
void GarderLisibleDesactive(QWidget* controle);
} // namespace Controles
