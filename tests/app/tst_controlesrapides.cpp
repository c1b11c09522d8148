// The fast controls must look exactly like the Qt controls they stand for, whatever text
// they show, and their cache must follow font changes.
#include "ControlesRapides.h"
#include "Essais.h"

#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QTest>

namespace {

// The same label set up twice: once as a QLabel, once as the fast label.
template<class Etiquette>
QImage Rendu(const QFont& police, QSize taille, QFrame::Shape forme, bool opaque, const QStringList& textes)
{
    // The label is one local object that shows every text in turn, so whatever the fast label
    // keeps from one setText carries over to the next, as it would on screen.
    Etiquette l;
    l.setFont(police);
    l.setAlignment(Qt::AlignCenter);
    l.setFrameShape(forme);
    l.setFrameShadow(QFrame::Sunken);
    l.setFixedSize(taille);
    // Opaque labels get their own fill and ink through AlternateBase and WindowText, so the
    // comparison covers a painted background and a non-default text colour, not only the look
    // inherited from the application.
    if (opaque) {
        QPalette p = l.palette();
        p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xE8, 0xD8));
        p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
        l.setPalette(p);
        l.setBackgroundRole(QPalette::AlternateBase);
        l.setAutoFillBackground(true);
    }
    // Every text in turn on the same label, as a generator shows them; the last one twice
    // so that it comes from the cache.
    QImage planche(taille.width(), taille.height() * int(textes.size() + 1), QImage::Format_ARGB32);
    // Both sheets start magenta, so a pixel that one control paints and the other leaves untouched
    // differs between them.
    planche.fill(Qt::magenta);
    QStringList suite = textes;
    // The last text is appended once more: for the eight octets on a 31-pixel label the sheet has
    // nine rows, 279 pixels tall, and row 8 repeats row 7. An empty `textes` has no last element.
    suite << textes.last();
    for (int i = 0; i < suite.size(); ++i) {
        l.setText(suite[i]);
        // Each row is drawn at its own height on the sheet without the label ever being shown.
        l.render(&planche, QPoint(0, i * taille.height()));
    }
    return planche;
}

// A column of option buttons in a group, as the proposing generator ticks them: each
// option checked in turn, the picture of the whole column after each one.
template<class Option>
QImage RenduOptions(const QFont& police, bool opaque, const QStringList& textes, int cochee0)
{
    QWidget cadre;
    cadre.setFont(police);
    QButtonGroup groupe;
    QList<Option*> options;
    int y = 0;
    for (const QString& t : textes) {
        auto* o = new Option(t, &cadre);
        if (opaque) {
            QPalette p = o->palette();
            p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xE8, 0xD8));
            p.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
            p.setColor(QPalette::ButtonText, QColor(0x00, 0x80, 0x00));
            o->setPalette(p);
            o->setBackgroundRole(QPalette::AlternateBase);
            o->setAutoFillBackground(true);
        }
        // Each option is as tall as its own size hint and sits right under the previous one; the
        // width stays 140 whatever the text, so a long caption does not fit.
        o->setGeometry(0, y, 140, o->sizeHint().height());
        y += o->sizeHint().height();
        groupe.addButton(o);
        options << o;
    }
    cadre.resize(140, y);
    // As in Rendu, one more frame than there are texts, each frame the height of the whole column.
    QImage planche(140, y * int(textes.size() + 1), QImage::Format_ARGB32);
    planche.fill(Qt::magenta);
    for (int i = 0; i <= textes.size(); ++i) {
        // The index wraps modulo the option count: with six options and `cochee0` at 1, the frames
        // tick options 1, 2, 3, 4, 5, 0 and then 1 again, each tick clearing the previous one
        // through the exclusive group.
        options[(cochee0 + i) % options.size()]->setChecked(true);
        cadre.render(&planche, QPoint(0, i * y));
    }
    return planche;
}

} // namespace

class TstControlesRapides : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Essais::Preparer(); }

    void commeUnQLabel_data()
    {
        QTest::addColumn<QFont>("police");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("forme");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QStringList>("textes");

        const QStringList octets{"0", "1", "10", "127", "192", "255", "8", "64"};
        QFont gras = QApplication::font();
        gras.setBold(true);
        gras.setPointSize(14);
        QFont mono(QStringLiteral("Courier New"), 11);
        // The shape travels as an int column and is cast back to QFrame::Shape in the test.
        QTest::newRow("octets, sunken panel, opaque") << gras << QSize(52, 31) << int(QFrame::Panel) << true << octets;
        QTest::newRow("octets, odd size, transparent") << QApplication::font() << QSize(47, 25) << int(QFrame::NoFrame)
                                                       << false << octets;
        QTest::newRow("block size and others") << mono << QSize(61, 22) << int(QFrame::Box) << true
                                               << QStringList{"4096", "2", "?", "é", "A", "255"};
        // Markup, a line break, an ampersand and an empty text are mixed with a plain one, so the
        // sheet also checks how the label looks when it moves between these texts.
        QTest::newRow("rich text and lines go to QLabel")
            << QApplication::font() << QSize(80, 40) << int(QFrame::NoFrame) << false
            << QStringList{"<b>12</b>", "1\n2", "&3", "", "7"};
        // A 20×18 label is narrower than "255.255" in bold 14 point, so the clipping of an
        // overflowing text must match too.
        QTest::newRow("text wider than the label") << gras << QSize(20, 18) << int(QFrame::Panel) << true
                                                   << QStringList{"255.255", "1"};
    }

    void commeUnQLabel()
    {
        QFETCH(QFont, police);
        QFETCH(QSize, taille);
        QFETCH(int, forme);
        QFETCH(bool, opaque);
        QFETCH(QStringList, textes);
        const auto f = QFrame::Shape(forme);
        const QImage attendue = Rendu<QLabel>(police, taille, f, opaque, textes);
        const QImage obtenue = Rendu<EtiquetteRapide>(police, taille, f, opaque, textes);
        // On a mismatch both sheets are saved as PNG in the working directory before QCOMPARE
        // fails, so the differing pixels can be inspected.
        if (obtenue != attendue) {
            attendue.save(QStringLiteral("etiquette-attendue.png"));
            obtenue.save(QStringLiteral("etiquette-obtenue.png"));
        }
        QCOMPARE(obtenue, attendue);
    }

    void optionsCommeDesQRadioButton_data()
    {
        QTest::addColumn<QFont>("police");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QStringList>("textes");
        QFont gras = QApplication::font();
        gras.setBold(true);
        QTest::newRow("classes, opaque") << QApplication::font() << true
                                         << QStringList{"bidon", "A", "B", "C", "D", "E"};
        QTest::newRow("types, transparent") << QApplication::font() << false
                                            << QStringList{"Unicast", "Broadcast", "Multicast", "Loopback"};
        // The accented "Non concerné" and the bold font change the glyphs and the caption width
        // compared with the other rows.
        QTest::newRow("masks, bold") << gras << true << QStringList{"255.0.0.0", "255.255.0.0", "Non concerné"};
        QTest::newRow("mnemonic, long text go to Qt")
            << QApplication::font() << true
            << QStringList{"&Entraînement", "Une option dont le texte ne tient pas dans la case", "x"};
    }

    void optionsCommeDesQRadioButton()
    {
        QFETCH(QFont, police);
        QFETCH(bool, opaque);
        QFETCH(QStringList, textes);
        // Both columns start by ticking option 1, so the same sequence of ticks produces both
        // sheets.
        const QImage attendue = RenduOptions<QRadioButton>(police, opaque, textes, 1);
        const QImage obtenue = RenduOptions<OptionRapide>(police, opaque, textes, 1);
        if (obtenue != attendue) {
            attendue.save(QStringLiteral("options-attendues.png"));
            obtenue.save(QStringLiteral("options-obtenues.png"));
        }
        QCOMPARE(obtenue, attendue);
    }

    // The kept pictures follow the colours, the size and the state: after each change the
    // fast controls still look like Qt's.
    void picturesGardeesAJour()
    {
        // Each fast control stands beside the Qt control it imitates, and all four get the same
        // background role, fill and size; `memes` compares both pairs pixel for pixel.
        EtiquetteRapide rapide;
        QLabel lent;
        OptionRapide option(QStringLiteral("B"));
        QRadioButton radio(QStringLiteral("B"));
        QList<QWidget*> tous{&rapide, &lent, &option, &radio};
        for (QWidget* w : tous) {
            w->setBackgroundRole(QPalette::AlternateBase);
            w->setAutoFillBackground(true);
            w->resize(60, 30);
        }
        // The static_cast lets the fast label and the QLabel share one loop over the QLabel
        // setters.
        for (QLabel* l : {static_cast<QLabel*>(&rapide), &lent}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setText(QStringLiteral("12"));
        }
        const auto memes = [&] {
            return rapide.grab().toImage() == lent.grab().toImage()
                   && option.grab().toImage() == radio.grab().toImage();
        };
        // This first grab lets the fast controls build whatever they keep, so each later check
        // shows whether the kept picture was redrawn after the change.
        QVERIFY(memes());
        // A light colour, then a dark one, each applied to all four widgets before comparing.
        for (const QColor& c : {QColor(Qt::yellow), QColor(0x20, 0x40, 0x60)}) {
            for (QWidget* w : tous) {
                QPalette p = w->palette();
                p.setColor(QPalette::AlternateBase, c);
                w->setPalette(p);
            }
            QVERIFY(memes());
        }
        // A new size alone must not leave a picture made at 60×30 in place.
        for (QWidget* w : tous)
            w->resize(75, 41);
        QVERIFY(memes());
        // Ticking changes the option's indicator, so a picture kept from the unticked state would
        // differ here.
        option.setChecked(true);
        radio.setChecked(true);
        QVERIFY(memes());
        // The frame style and the line width change together, and the check follows both.
        rapide.setFrameStyle(QFrame::Box | QFrame::Raised);
        lent.setFrameStyle(QFrame::Box | QFrame::Raised);
        rapide.setLineWidth(3);
        lent.setLineWidth(3);
        QVERIFY(memes());
    }

    // A new font lays the texts out again: the cached layouts of the old font are not
    // drawn.
    void changementDePolice()
    {
        EtiquetteRapide rapide;
        QLabel lent;
        for (QLabel* l : {static_cast<QLabel*>(&rapide), &lent}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(90, 40);
            l->setText(QStringLiteral("255"));
        }
        // This first grab lays out "255" in the default font; after setFont the next grab must not
        // draw that layout.
        QCOMPARE(rapide.grab().toImage(), lent.grab().toImage());
        QFont grand = rapide.font();
        grand.setPointSize(20);
        rapide.setFont(grand);
        lent.setFont(grand);
        QCOMPARE(rapide.grab().toImage(), lent.grab().toImage());
        // A disabled label draws with the Disabled palette group, so a picture kept from the
        // enabled state would no longer match.
        rapide.setEnabled(false);
        lent.setEnabled(false);
        QCOMPARE(rapide.grab().toImage(), lent.grab().toImage());
    }
};

QTEST_MAIN(TstControlesRapides)
#include "tst_controlesrapides.moc"
