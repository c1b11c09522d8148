/*
 * Builds the three hidden face labels, each with its object name, accessible name and picture
 * drawn at the requested size.
 */
#include "Visages.h"
#include "Images.h"

#include <QLabel>

namespace Visages {

std::array<QLabel*, 3> CreerSources(QWidget* parent, QSize cote)
{
    const struct
    {
        const char* nom;
        const char* image;
        const char* accessible;
    } sources[] = {{"ImaGagne", "visage_gagne", "Visage gagnant"},
                   {"ImaNeutre", "visage_neutre", "Visage neutre"},
                   {"ImaPerdu", "visage_perdu", "Visage perdant"}};
    // The table's order must match Visage, since Visages::Source indexes the array by the enum's
    // value.
    std::array<QLabel*, 3> labels {};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(sources[i].nom));
        l->setAccessibleName(QString::fromUtf8(sources[i].accessible));
        l->setPixmap(Images::Image(QLatin1String(sources[i].image), cote));
        l->hide();
        labels[i] = l;
    }
    return labels;
}

} // namespace Visages
