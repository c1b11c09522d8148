#pragma once
// A label whose text a generator changes 200 times a second. It looks exactly like a
// QLabel, but keeps each text it has shown laid out and shaped: painting it again costs a
// copy of cached glyphs instead of a new text layout. Texts that are not a single plain
// line, a text larger than the label, a disabled label and any alignment but centred
// are painted by QLabel itself.

#include <QLabel>
#include <QStaticText>

class EtiquetteRapide : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    // The text laid out in this label's font, from the cache shared by the fast labels.
    const QStaticText& Texte(const QString& texte);
};
