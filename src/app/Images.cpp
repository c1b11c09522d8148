/*
 * Renders the SVG pictures built into the program as pixmaps and icons.
 */
#include "Images.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Images {

QPixmap Image(const QString& nom, const QSize& taille)
{
    // At a ratio of 2, a 32×32 request gives a 64×64 pixmap that still draws at 32×32. A missing
    // or invalid file leaves it transparent.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap image(taille * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(QStringLiteral(":/images/%1.svg").arg(nom));
    if (rendu.isValid()) {
        QPainter peintre(&image);
        rendu.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    }
    return image;
}

QIcon Icone(const QString& nom)
{
    QIcon icone;
    for (int cote : {16, 32, 48, 64})
        icone.addPixmap(Image(nom, QSize(cote, cote)));
    return icone;
}

} // namespace Images
