#pragma once
// Controls whose state a generator changes 200 times a second. They look exactly like the
// Qt control they stand for, but keep each text they have shown laid out and shaped, in
// a cache that every fast control with the same font shares: painting one again costs a
// copy of cached glyphs instead of a new text layout. Whatever the cache does not cover
// (a text that is not a single plain line or that does not fit, a disabled control, the
// focus, right-to-left) is painted by Qt itself.

#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <functional>

class QPainter;

// What a fast control draws under its text (a label's frame, an option's indicator) on
// its own opaque background, kept as a picture while nothing that shapes it changes.
// Drawn over the same background, the picture gives the very pixels the style would.
class FondMemorise
{
public:
    struct Cle
    {
        QSize taille;
        qint64 palette = 0;
        QRgb couleur = 0;
        int etat = 0;
        const void* style = nullptr;
        int forme = 0;
        qreal echelle = 0;
        bool operator==(const Cle&) const = default;
    };

    // The colour of the control's background when Qt fills it with one opaque colour; an
    // invalid colour otherwise (then nothing can be kept).
    static QColor CouleurUnie(const QWidget* controle);

    // The picture for `cle`, drawn again by `dessiner` (its painter starts at the
    // picture's top left corner, on the background colour) when the key has changed.
    const QPixmap& Image(const Cle& cle, const QColor& fond, const std::function<void(QPainter&)>& dessiner);

private:
    Cle m_cle;
    QPixmap m_image;
};

// A label with its text centred: the octets and the block sizes the generators draw.
class EtiquetteRapide : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    FondMemorise m_cadre;
};

// An option button: the classes, types and masks that the proposing generator ticks.
class OptionRapide : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    FondMemorise m_indicateur;
};
