#include "Controles.h"

#include <QPushButton>

namespace Controles {

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& accessible,
                    const QString& bulle)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setAccessibleName(accessible.isEmpty() ? QString(texte).remove(u'&') : accessible);
    if (!bulle.isEmpty())
        b->setToolTip(bulle);
    return b;
}

} // namespace Controles
