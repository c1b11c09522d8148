#pragma once
// A label (text or picture) that reports left clicks: the hidden triggers of the main
// and web windows, the cards of the about box and of the card game.

#include <QLabel>
#include <QMouseEvent>

#include <functional>

class EtiquetteCliquable : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> clic;

protected:
    void mousePressEvent(QMouseEvent* evenement) override
    {
        if (evenement->button() == Qt::LeftButton && clic) {
            evenement->accept();
            // The handler may unload the window, and this label with it.
            const auto action = clic;
            action();
            return;
        }
        QLabel::mousePressEvent(evenement);
    }
};
