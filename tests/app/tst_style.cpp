// The application's style changes how the menu bar's overflow icons are read, not what
// they look like, and draws everything else as the style it wraps.
#include "Essais.h"
#include "StyleAdrelo.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

// Each test compares the application's style with a plain style of the same name, both in the
// icons it returns and in what a widget looks like once the style is installed.
class TstStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Essais::Preparer(); }

    void iconesDeDebordement_data()
    {
        QTest::addColumn<int>("quoi");
        QTest::addColumn<bool>("droiteAGauche");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
        QTest::newRow("horizontal, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << false;
        // This icon is not an overflow icon, so this row checks that the wrapped style handles it
        // unchanged.
        QTest::newRow("another icon goes to the wrapped style") << int(QStyle::SP_DialogOkButton) << false;
    }

    void iconesDeDebordement()
    {
        QFETCH(int, quoi);
        QFETCH(bool, droiteAGauche);
        StyleAdrelo style;
        // A fresh base style is made from the name of the current application style so the
        // expected icon comes from the same style the wrapper sits on. create() hands over
        // ownership, so unique_ptr deletes it.
        std::unique_ptr<QStyle> base(QStyleFactory::create(QApplication::style()->name()));
        QStyleOption option;
        option.direction = droiteAGauche ? Qt::RightToLeft : Qt::LeftToRight;
        const auto p = QStyle::StandardPixmap(quoi);
        const QIcon obtenue = style.standardIcon(p, &option);
        const QIcon attendue = base->standardIcon(p, &option);
        QVERIFY(!obtenue.isNull());
        // For each size from 5 to 48 pixels, both the size the icon picks and its pixels must
        // match, so the wrapper changes nothing visible.
        for (const int cote : {5, 8, 10, 16, 20, 24, 32, 48}) {
            const QSize taille(cote, cote);
            QCOMPARE(obtenue.actualSize(taille), attendue.actualSize(taille));
            QCOMPARE(obtenue.pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32),
                     attendue.pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Installed once, whatever the number of calls; a menu bar built under it looks the same.
    void installation()
    {
        QMenuBar avant;
        avant.addMenu(QStringLiteral("&?"));
        avant.resize(120, avant.sizeHint().height());
        const QImage attendue = avant.grab().toImage();
        QPushButton boutonAvant(QStringLiteral("&Ok"));
        const QImage boutonAttendu = boutonAvant.grab().toImage();
        const QPalette palette = QApplication::palette();

        InstallerStyleAdrelo();
        QStyle* installe = QApplication::style();
        QVERIFY(dynamic_cast<StyleAdrelo*>(installe));
        // A second call must leave the same style object in place rather than wrap or replace it
        // again.
        InstallerStyleAdrelo();
        QCOMPARE(QApplication::style(), installe);

        QMenuBar apres;
        apres.addMenu(QStringLiteral("&?"));
        apres.resize(120, apres.sizeHint().height());
        // The menu bar built after installation must match, pixel for pixel, the one grabbed
        // before.
        QCOMPARE(apres.grab().toImage(), attendue);
        // The same style underneath, the same colours.
        QCOMPARE(QApplication::palette(), palette);
        QPushButton boutonApres(QStringLiteral("&Ok"));
        QCOMPARE(boutonApres.grab().toImage(), boutonAttendu);
    }
};

QTEST_MAIN(TstStyle)
#include "tst_style.moc"
