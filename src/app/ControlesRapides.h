#pragma once
// Controls whose state a generator changes 200 times a second. They look exactly like the
// Qt control they stand for, but keep each text they have shown laid out and shaped, in
// a cache that every fast control with the same font shares: painting one again costs a
// copy of cached glyphs instead of a new text layout. Whatever the cache does not cover
// (a text that is not a single plain line or that does not fit, a disabled control, the
// focus, right-to-left) is painted by Qt itself.

#include <QLabel>
#include <QRadioButton>

// A label with its text centred: the octets and the block sizes the generators draw.
class EtiquetteRapide : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// An option button: the classes, types and masks that the proposing generator ticks.
class OptionRapide : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};
