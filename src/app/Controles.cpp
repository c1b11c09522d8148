/*
 * Helpers for the program's controls. RelaisClic joins a button's signals so that its handler runs
 * once per click and on a screen reader's tick but not on a tick made by Cocher. Other helpers
 * name buttons for assistive technology, set palette colours and find a colour that keeps the
 * contrast with a background. A factory installed once gives special accessible interfaces to
 * labels marked by ValeurVivante and to widgets given a role by DonnerRole, and DireValeur writes
 * a label's shown text into its accessible name.
 */
#include "Controles.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

#include <QColor>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Controles {

namespace {

// Lives on the button it serves. A screen reader ticks a button with setChecked(), which
// emits toggled() but not clicked(); the mouse and the keyboard emit both, toggled() first
// and clicked() at the end of the same click. The tick runs the handler at toggled(), and
// clicked() runs it only when that click ticked nothing.
class RelaisClic : public QObject
{
public:
    // As a child of the button, the relay is destroyed with it.
    RelaisClic(QAbstractButton* bouton, std::function<void()> clic)
        : QObject(bouton)
        , m_clic(std::move(clic))
    {
        // The fixed name is what De looks for among the button's children.
        setObjectName(Nom());
        // Each mouse or keyboard press starts a new click with the flag cleared.
        connect(bouton, &QAbstractButton::pressed, this, [this] { m_cocheSansClic = false; });
        // Only a tick, not an untick, and not one made by Cocher, runs the handler here. A mouse
        // tick then goes: pressed clears the flag, toggled sets it and runs the handler, clicked
        // finds it set and runs nothing.
        connect(bouton, &QAbstractButton::toggled, this, [this](bool coche) {
            m_cocheSansClic = coche && !m_parProgramme;
            if (m_cocheSansClic)
                m_clic();
        });
        // Unticking by mouse leaves the flag clear, so the handler runs here instead;
        // std::exchange clears the flag for the next click.
        connect(bouton, &QAbstractButton::clicked, this, [this] {
            if (!std::exchange(m_cocheSansClic, false))
                m_clic();
        });
    }

    static QString Nom() { return QStringLiteral("RelaisClic"); }

    // Returns null on a button that SurClic never served.
    static RelaisClic* De(QAbstractButton* bouton)
    {
        return static_cast<RelaisClic*>(bouton->findChild<QObject*>(Nom(), Qt::FindDirectChildrenOnly));
    }

    // True only while Cocher calls setChecked, so ticks made by the program never run the handler.
    bool m_parProgramme = false;

private:
    std::function<void()> m_clic;
    // A tick whose handler has run and whose click, if one follows, must not run it again.
    bool m_cocheSansClic = false;
};

} // namespace

void SurClic(QAbstractButton* bouton, std::function<void()> clic)
{
    new RelaisClic(bouton, std::move(clic));
}

void Cocher(QAbstractButton* bouton, bool coche)
{
    // On a button without a relay this is a plain setChecked.
    RelaisClic* relais = RelaisClic::De(bouton);
    if (relais)
        relais->m_parProgramme = true;
    bouton->setChecked(coche);
    if (relais)
        relais->m_parProgramme = false;
}

void NommerBouton(QAbstractButton* bouton, const QString& explication)
{
    // The label as read aloud: without the & of its shortcut and without edge spaces.
    const QString libelle = QString(bouton->text()).remove(u'&').trimmed();
    // An explanation that begins with the label, ignoring case, becomes the whole name: for "&Ok"
    // with "Ok pour fermer" the name is "Ok pour fermer"; with "Fermer la fenêtre" the name is
    // "Ok" and that text is the description.
    if (!explication.isEmpty() && explication.startsWith(libelle, Qt::CaseInsensitive)) {
        bouton->setAccessibleName(explication);
        return;
    }
    bouton->setAccessibleName(libelle);
    if (!explication.isEmpty())
        bouton->setAccessibleDescription(explication);
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& accessible,
                    const QString& bulle)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    NommerBouton(b, accessible);
    // An empty tooltip text leaves the button without one.
    if (!bulle.isEmpty())
        b->setToolTip(bulle);
    return b;
}

void Colorer(QWidget* controle, QPalette::ColorRole role, const QColor& couleur)
{
    // The palette is copied, changed in one role and set back; QPalette::setColor with only a role
    // sets it for every colour group.
    QPalette p = controle->palette();
    p.setColor(role, couleur);
    controle->setPalette(p);
}

namespace {
double Luminance(const QColor& c)
{
    // Each sRGB channel is turned back to linear light before the channels are weighted.
    auto lineaire = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * lineaire(rgb.redF()) + 0.7152 * lineaire(rgb.greenF()) + 0.0722 * lineaire(rgb.blueF());
}
} // namespace

double Contraste(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Ranges from 1 for two equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05). The
    // order of the two colours does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Lisible(const QColor& voulue, const QColor& fond, const QColor& texte)
{
    const QColor v = voulue.toRgb(), t = texte.toRgb();
    // Mixes voulue towards texte in 5 % steps, k from 0 to 1, and keeps the first mix that reaches
    // ContrasteMinimum on fond; at k = 0.25 the colour is three quarters voulue.
    for (int pas = 0; pas <= 20; ++pas) {
        const double k = pas / 20.0;
        const QColor c = QColor::fromRgbF(static_cast<float>(v.redF() + (t.redF() - v.redF()) * k),
                                          static_cast<float>(v.greenF() + (t.greenF() - v.greenF()) * k),
                                          static_cast<float>(v.blueF() + (t.blueF() - v.blueF()) * k))
                             .toRgb();
        if (Contraste(c, fond) >= ContrasteMinimum)
            return pas == 0 ? voulue : c;
    }
    // When no mix is contrasted enough, the text colour itself is used.
    return texte;
}

void EcrireEnNoir(QWidget* controle)
{
    QPalette p = controle->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(r, Qt::black);
    controle->setPalette(p);
}

void GarderLisibleDesactive(QWidget* controle)
{
    QPalette p = controle->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, p.color(QPalette::Active, r));
    controle->setPalette(p);
}

} // namespace Controles

namespace {
// Holds the fixed part of a label's name, so DireValeur can rebuild "name : value" on each call
// without adding a value to an old one.
constexpr char ProprieteQuoi[] = "adreloQuoi";
// Marks the labels that the factory serves with AccessibleValeurVivante.
constexpr char ProprieteVivante[] = "adreloValeurVivante";

// What assistive technology reads of a ValeurVivante label: a fixed name, and the shown
// value as the label's value and as a text that cannot be edited or selected.
class AccessibleValeurVivante : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleValeurVivante(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    // The value is the label's shown text; the name and other texts come from QAccessibleWidget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Valeur();
        return QAccessibleWidget::text(t);
    }

    // Exposing the text interface lets a screen reader read the value by characters and ranges.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int debut, int fin) const override { return Valeur().mid(debut, fin - debut); }
    int characterCount() const override { return static_cast<int>(Valeur().size()); }
    // The text has no selection and no caret: every selection call reports or changes nothing.
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, with no attributes.
    QString attributes(int, int* debut, int* fin) const override
    {
        *debut = 0;
        *fin = characterCount();
        return QString();
    }

private:
    // The static cast holds because Fabrique builds this interface for QLabel objects only.
    QString Valeur() const { return static_cast<QLabel*>(widget())->text().trimmed(); }
};

// Holds the QAccessible::Role set by DonnerRole, stored as an int.
constexpr char ProprieteRole[] = "adreloRole";

// A picture that the window also gives in words (a chart: its description and a table):
// one object with no parts of its own, whatever widgets draw it.
class AccessibleImage : public QAccessibleWidget
{
public:
    AccessibleImage(QWidget* image, QAccessible::Role role) : QAccessibleWidget(image, role) {}
    // With no children, assistive technology meets the picture as one object, whatever widgets are
    // inside it.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* Fabrique(const QString&, QObject* objet)
{
    // Returning null leaves Qt to build its usual interface.
    if (!objet || !objet->isWidgetType())
        return nullptr;
    auto* label = qobject_cast<QLabel*>(objet);
    // Checked before the role, so a label carrying both properties is read as a live value.
    if (label && label->property(ProprieteVivante).toBool())
        return new AccessibleValeurVivante(label);
    const QVariant role = objet->property(ProprieteRole);
    if (role.isValid()) {
        auto* w = static_cast<QWidget*>(objet);
        const auto r = static_cast<QAccessible::Role>(role.toInt());
        // Charts and graphics hide their child widgets; any other role keeps Qt's usual widget
        // interface with the given role.
        if (r == QAccessible::Chart || r == QAccessible::Graphic)
            return new AccessibleImage(w, r);
        return new QAccessibleWidget(w, r);
    }
    return nullptr;
}

void InstallerFabrique()
{
    // A static initialised once: the factory is installed at the first call and never again,
    // however many controls ask.
    static const bool installee = [] {
        QAccessible::installFactory(Fabrique);
        return true;
    }();
    Q_UNUSED(installee)
}
} // namespace

void Controles::ValeurVivante(QLabel* label, const QString& quoi)
{
    InstallerFabrique();
    label->setProperty(ProprieteVivante, true);
    // The name given here stays fixed; the changing text is read as the value instead.
    label->setAccessibleName(quoi);
}

void Controles::DonnerRole(QWidget* controle, QAccessible::Role role, const QString& nom)
{
    InstallerFabrique();
    controle->setProperty(ProprieteRole, static_cast<int>(role));
    // An empty name keeps the name the control had.
    if (!nom.isEmpty())
        controle->setAccessibleName(nom);
}

QString Controles::Quoi(const QWidget* controle)
{
    const QVariant quoi = controle->property(ProprieteQuoi);
    // A label that DireValeur has handled answers with its fixed part, not with the name that
    // includes the value.
    return quoi.isValid() ? quoi.toString() : controle->accessibleName();
}

void Controles::DireValeur(QLabel* label)
{
    // Skipped: labels with a buddy, whose text names another control, pictures, and live-value
    // labels, which report their value another way.
    if (label->buddy() || !label->pixmap().isNull() || label->property(ProprieteVivante).toBool())
        return;
    QVariant quoi = label->property(ProprieteQuoi);
    if (!quoi.isValid()) {
        // A label with neither a recorded part nor an accessible name has nothing to build on and
        // is left alone.
        if (label->accessibleName().isEmpty())
            return;
        quoi = label->accessibleName();
        // The first call records the accessible name as the fixed part, before any value is added
        // to it.
        label->setProperty(ProprieteQuoi, quoi);
    }
    const QString valeur = label->text().trimmed();
    // For a fixed part "Total" and the text "12" the name becomes "Total : 12"; an empty text
    // gives "Total" alone.
    const QString nom = valeur.isEmpty() ? quoi.toString() : quoi.toString() + QStringLiteral(" : ") + valeur;
    // The event is sent only when the name really changes, so an unchanged value is not announced
    // again.
    if (nom == label->accessibleName())
        return;
    label->setAccessibleName(nom);
    QAccessibleEvent changement(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changement);
}

void Controles::DireValeurs(QWidget* fenetre)
{
    // findChildren searches the whole tree, so labels inside frames are handled as well.
    for (QLabel* l : fenetre->findChildren<QLabel*>())
        DireValeur(l);
}
