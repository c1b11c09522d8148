#pragma once
// A label (text or picture) that reports left clicks, for the pictures and labels of the
// about box and the card game that react to the mouse.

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
