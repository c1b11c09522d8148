#include "Horloge.h"

#include <optional>

namespace {
std::optional<QDateTime>& instantFixe()
{
    static std::optional<QDateTime> instant;
    return instant;
}
} // namespace

namespace Horloge {

QDateTime Maintenant()
{
    return instantFixe() ? *instantFixe() : QDateTime::currentDateTime();
}

QString DateCourte()
{
    return Maintenant().date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString HeureTexte()
{
    return Maintenant().time().toString(QStringLiteral("hh:mm:ss"));
}

double SecondesDepuisMinuit()
{
    return Maintenant().time().msecsSinceStartOfDay() / 1000.0;
}

void Fixer(const QDateTime& instant) { instantFixe() = instant; }
void Liberer() { instantFixe().reset(); }

} // namespace Horloge
