#include "EtiquetteRapide.h"

#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// The laid-out texts of one font, shared by every fast label that uses it: the four
// octets of an address fill one cache together.
struct Textes
{
    QFont police;
    QHash<QString, QStaticText> textes;
};

// An octet takes 256 texts, a block size a dozen; past this many a font's cache starts
// again. Past this many fonts, all of them do.
constexpr int kTextesParPolice = 1024;
constexpr size_t kPolices = 8;

std::vector<Textes>& caches()
{
    static std::vector<Textes> c;
    return c;
}

} // namespace

const QStaticText& EtiquetteRapide::Texte(const QString& texte)
{
    auto& toutes = caches();
    const QFont police = font();
    auto cache = std::find_if(toutes.begin(), toutes.end(), [&](const Textes& t) { return t.police == police; });
    if (cache == toutes.end()) {
        if (toutes.size() >= kPolices)
            toutes.clear();
        toutes.push_back(Textes{police, {}});
        cache = toutes.end() - 1;
    }
    auto& textes = cache->textes;
    auto it = textes.find(texte);
    if (it == textes.end()) {
        if (textes.size() >= kTextesParPolice)
            textes.clear();
        QStaticText s(texte);
        s.setTextFormat(Qt::PlainText);
        s.prepare(QTransform(), police);
        it = textes.insert(texte, s);
    }
    return *it;
}

void EtiquetteRapide::paintEvent(QPaintEvent* evenement)
{
    const QString t = text();
    const bool simple = isEnabled() && alignment() == Qt::AlignCenter && margin() == 0 && !wordWrap()
                        && !hasSelectedText() && !t.isEmpty()
                        && (textFormat() == Qt::PlainText
                            || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(t)))
                        && !t.contains(u'\n') && !t.contains(u'&') && pixmap().isNull()
                        && layoutDirection() == Qt::LeftToRight;
    if (!simple) {
        QLabel::paintEvent(evenement);
        return;
    }
    const QStaticText& s = Texte(t);
    const QRectF zone = contentsRect();
    const QSizeF taille = s.size();
    if (taille.width() > zone.width() || taille.height() > zone.height()) {
        // A text larger than the label: QLabel places and clips it.
        QLabel::paintEvent(evenement);
        return;
    }
    QPainter peintre(this);
    drawFrame(&peintre);
    QStyleOption option;
    option.initFrom(this);
    peintre.setPen(QPen(option.palette.brush(foregroundRole()), peintre.pen().widthF()));
    peintre.drawStaticText(QPointF(zone.x() + (zone.width() - taille.width()) / 2,
                                   zone.y() + (zone.height() - taille.height()) / 2),
                           s);
}
