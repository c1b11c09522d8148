/*
 * Paints fast labels and option buttons from text laid out once and kept in a shared cache,
 * falling back to Qt's own painting whenever the cache cannot reproduce it. Texte finds or creates
 * the cache of a font in a process-wide list, then the prepared text within it. Each paintEvent
 * first decides whether its case is simple and the text fits, and only then paints by hand.
 * FondMemorise keeps the part drawn under the text (frame or indicator) as a picture, but only
 * over a solid opaque background. The pen, position and style calls copy what QLabel and
 * QRadioButton draw, so both paths look alike.
 */
#include "ControlesRapides.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// The laid-out texts of one font, shared by every fast control that uses it: the four
// octets of an address fill one cache together.
struct Textes
{
    // Compared with QFont's operator==, so a change of size or weight gets a cache of its own.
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

// The text laid out in the given font.
const QStaticText& Texte(const QFont& police, const QString& texte)
{
    auto& toutes = caches();
    // A linear search, cheap since the list never holds more than kPolices fonts.
    auto cache = std::find_if(toutes.begin(), toutes.end(), [&](const Textes& t) { return t.police == police; });
    if (cache == toutes.end()) {
        // A ninth font empties the whole list, which then starts again with that font alone.
        if (toutes.size() >= kPolices)
            toutes.clear();
        toutes.push_back(Textes{police, {}});
        cache = toutes.end() - 1;
    }
    auto& textes = cache->textes;
    auto it = textes.find(texte);
    if (it == textes.end()) {
        // The 1025th distinct text of a font empties its hash, which then holds only that text.
        if (textes.size() >= kTextesParPolice)
            textes.clear();
        QStaticText s(texte);
        s.setTextFormat(Qt::PlainText);
        // Laid out once, for an identity transform and this font; drawing it later only copies the
        // glyphs.
        s.prepare(QTransform(), police);
        it = textes.insert(texte, s);
    }
    return *it;
}

// Only a single line of plain text, without a mnemonic, goes through the cache.
bool TexteSimple(const QString& t)
{
    // A newline needs more than one line and an '&' may be a mnemonic, which only QLabel handles;
    // an empty text has nothing to cache.
    return !t.isEmpty() && !t.contains(u'\n') && !t.contains(u'&');
}

bool Contient(const QRectF& zone, const QSizeF& taille)
{
    // Equal sizes count as fitting; larger in either dimension sends the control back to Qt.
    return taille.width() <= zone.width() && taille.height() <= zone.height();
}

} // namespace

QColor FondMemorise::CouleurUnie(const QWidget* controle)
{
    // Without auto-fill, what is under the control shows through, so no single background colour
    // can be kept in the picture.
    if (!controle->autoFillBackground())
        return QColor();
    const QBrush fond = controle->palette().brush(controle->backgroundRole());
    if (fond.style() != Qt::SolidPattern || !fond.isOpaque())
        return QColor();
    return fond.color();
}

const QPixmap& FondMemorise::Image(const Cle& cle, const QColor& fond, const std::function<void(QPainter&)>& dessiner)
{
    // The null check covers the first call, when m_cle still holds its default values.
    if (!(cle == m_cle) || m_image.isNull()) {
        // Sized in device pixels: a 40 by 20 key at scale 1.5 gives a 60 by 30 pixmap, which is
        // drawn back at 40 by 20.
        m_image = QPixmap((QSizeF(cle.taille) * cle.echelle).toSize());
        m_image.setDevicePixelRatio(cle.echelle);
        // Filled with the control's own background first, so that antialiased edges blend with the
        // colour they are drawn over on screen.
        m_image.fill(fond);
        QPainter peintre(&m_image);
        dessiner(peintre);
        m_cle = cle;
    }
    return m_image;
}

void EtiquetteRapide::paintEvent(QPaintEvent* evenement)
{
    const QString t = text();
    // Each condition names a case that the hand-drawn path below does not reproduce.
    const bool simple = isEnabled() && alignment() == Qt::AlignCenter && margin() == 0 && !wordWrap()
                        && !hasSelectedText() && TexteSimple(t) && pixmap().isNull()
                        && layoutDirection() == Qt::LeftToRight
                        && (textFormat() == Qt::PlainText
                            || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(t)));
    const QRectF zone = contentsRect();
    const QStaticText* s = simple ? &Texte(font(), t) : nullptr;
    if (!s || !Contient(zone, s->size())) {
        // A text larger than the label included: QLabel places and clips it.
        QLabel::paintEvent(evenement);
        return;
    }
    QPainter peintre(this);
    QStyleOption option;
    option.initFrom(this);
    const QColor fond = FondMemorise::CouleurUnie(this);
    if (fond.isValid() && frameShape() != QFrame::NoFrame) {
        // frameStyle, lineWidth and midLineWidth are folded into one int of the key, so a change
        // of frame shape or width redraws the picture.
        const FondMemorise::Cle cle{size(), palette().cacheKey(), fond.rgba(), int(option.state), style(),
                                    frameStyle() ^ (lineWidth() << 16) ^ (midLineWidth() << 24), devicePixelRatioF()};
        peintre.drawPixmap(0, 0, m_cadre.Image(cle, fond, [this](QPainter& p) { drawFrame(&p); }));
    } else {
        drawFrame(&peintre);
    }
    // option.palette is the widget's palette, taken by initFrom; the pen width is kept from the
    // painter's default.
    peintre.setPen(QPen(option.palette.brush(foregroundRole()), peintre.pen().widthF()));
    const QSizeF taille = s->size();
    // Centred: in a zone 40 wide with a text 22 wide, the text starts 9 past the zone's left edge.
    peintre.drawStaticText(QPointF(zone.x() + (zone.width() - taille.width()) / 2,
                                   zone.y() + (zone.height() - taille.height()) / 2),
                           *s);
}

void OptionRapide::paintEvent(QPaintEvent* evenement)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the focus the style also draws a focus mark, which this path does not draw.
    const bool simple = (option.state & QStyle::State_Enabled) && !(option.state & QStyle::State_HasFocus)
                        && option.icon.isNull() && option.direction == Qt::LeftToRight
                        && TexteSimple(option.text);
    const QStyle* s = style();
    const QRect contenu = s->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QStaticText* texte = simple ? &Texte(font(), option.text) : nullptr;
    if (!texte || !Contient(contenu, texte->size())) {
        QRadioButton::paintEvent(evenement);
        return;
    }
    // What the style draws for an option button: the indicator, then the caption on the
    // left of its contents, centred in height.
    QPainter peintre(this);
    QStyleOptionButton indicateur = option;
    indicateur.rect = s->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const QColor fond = FondMemorise::CouleurUnie(this);
    if (fond.isValid()) {
        // The indicator's size is its key's size, and there is no frame, so forme is 0.
        const FondMemorise::Cle cle{indicateur.rect.size(), palette().cacheKey(), fond.rgba(), int(option.state), s,
                                    0, devicePixelRatioF()};
        const QPixmap& image = m_indicateur.Image(cle, fond, [&](QPainter& p) {
            QStyleOptionButton ici = indicateur;
            // The picture starts at the indicator's corner, so the style draws it at the origin
            // and the pixmap is placed back at indicateur.rect's top left.
            ici.rect.moveTopLeft(QPoint(0, 0));
            s->drawPrimitive(QStyle::PE_IndicatorRadioButton, &ici, &p, this);
        });
        peintre.drawPixmap(indicateur.rect.topLeft(), image);
    } else {
        s->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicateur, &peintre, this);
    }
    peintre.setPen(QPen(option.palette.brush(QPalette::WindowText), peintre.pen().widthF()));
    peintre.drawStaticText(QPointF(contenu.x(), contenu.y() + (contenu.height() - texte->size().height()) / 2),
                           *texte);
}
