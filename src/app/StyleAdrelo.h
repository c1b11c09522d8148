#pragma once
// The application's style: the platform's own, with one change. A menu bar asks the style
// for the icon of its overflow button as soon as it is built; the common style names PNG
// files without a format, and Qt then tries every image plug-in installed (GIF, ICO, JPEG
// with libjpeg, SVG) on them before its own PNG reader: a few milliseconds and about a
// mebibyte at every start. This style reads the same files as PNG straight away.

#include <QProxyStyle>

class StyleAdrelo : public QProxyStyle
{
public:
    // Wraps a new instance of the style the application uses now.
    StyleAdrelo();

    QIcon standardIcon(StandardPixmap quoi, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes StyleAdrelo the application's style, once; before any window is built.
void InstallerStyleAdrelo();
