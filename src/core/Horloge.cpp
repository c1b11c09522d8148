#include "Horloge.h"

#include <ctime>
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
    if (instantFixe())
        return instantFixe()->time().msecsSinceStartOfDay() / 1000.0;
    // The generators reseed from this several times per 5 ms tick. QDateTime asks the C
    // library to reload the time zone at every reading, a stat of /etc/localtime each
    // time; localtime_r loads it once and keeps it.
    timespec t{};
    std::tm local{};
    if (clock_gettime(CLOCK_REALTIME, &t) != 0 || !localtime_r(&t.tv_sec, &local))
        return QDateTime::currentDateTime().time().msecsSinceStartOfDay() / 1000.0;
    const long ms = ((local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec) * 1000L
                    + t.tv_nsec / 1000000L;
    return static_cast<double>(ms) / 1000.0;
}

void Fixer(const QDateTime& instant) { instantFixe() = instant; }
void Liberer() { instantFixe().reset(); }

} // namespace Horloge
