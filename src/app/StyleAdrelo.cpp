#include "StyleAdrelo.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The overflow button's pictures as Qt's common style names them.
const char* const kDossier = ":/qt-project.org/styles/commonstyle/images/";
const char* const kHorizontal[] = {"toolbar-ext-h-8.png", "toolbar-ext-h-16.png", "toolbar-ext-h-32.png"};
const char* const kHorizontalRtl[] = {"toolbar-ext-h-rtl-8.png", "toolbar-ext-h-rtl-16.png",
                                      "toolbar-ext-h-rtl-32.png"};
const char* const kVertical[] = {"toolbar-ext-v-5.png", "toolbar-ext-v-10.png", "toolbar-ext-v-20.png"};

// The icon made of these PNG files; none when one of them is missing (another Qt).
QIcon IconePng(const char* const (&fichiers)[3])
{
    QIcon icone;
    for (const char* fichier : fichiers) {
        // The format named and nothing guessed: Qt's own PNG reader, no plug-in asked.
        QImageReader lecteur(QLatin1String(kDossier) + QLatin1String(fichier), "png");
        lecteur.setAutoDetectImageFormat(false);
        const QImage image = lecteur.read();
        if (image.isNull())
            return QIcon();
        icone.addPixmap(QPixmap::fromImage(image));
    }
    return icone;
}

} // namespace

StyleAdrelo::StyleAdrelo()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

QIcon StyleAdrelo::standardIcon(StandardPixmap quoi, const QStyleOption* option, const QWidget* widget) const
{
    QIcon icone;
    if (quoi == SP_ToolBarHorizontalExtensionButton) {
        const bool droiteAGauche = option ? option->direction == Qt::RightToLeft
                                          : QApplication::layoutDirection() == Qt::RightToLeft;
        icone = IconePng(droiteAGauche ? kHorizontalRtl : kHorizontal);
    } else if (quoi == SP_ToolBarVerticalExtensionButton) {
        icone = IconePng(kVertical);
    }
    return icone.isNull() ? QProxyStyle::standardIcon(quoi, option, widget) : icone;
}

void InstallerStyleAdrelo()
{
    if (!dynamic_cast<StyleAdrelo*>(QApplication::style()))
        QApplication::setStyle(new StyleAdrelo);
}
