#pragma once
// How to reach the makers of the program, as the about box and the card game show it.
// Plain text: nothing is opened from it.

#include <QString>

namespace Contacts {
inline const QString Courriel = QStringLiteral("Courriel : contact@adrelo.example");
inline const QString SiteWeb = QStringLiteral("Site : https://adrelo.example/");
} // namespace Contacts
