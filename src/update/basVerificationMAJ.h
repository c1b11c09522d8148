#pragma once
// The update check: compares the installed version stamp with the update server's version
// file and offers the newer release.

#include <QByteArray>
#include <QString>

#include <optional>

// True when the first 14 characters of `locale` sort before those of `distante`, without
// regard to case.
bool VersionPlusRecente(const QString& locale, const QString& distante);

// The three keys of the server's version file.
struct VersionDistante
{
    QString Version;
    QString Infos;
    QString URL;
};

// Reads the version file `contenu` (section `section`, any case). Missing keys are "".
// Nothing when the content is not text (a binary file is no version file).
std::optional<VersionDistante> LireFichierVersions(const QByteArray& contenu, const QString& section);

// The question put when a newer version exists.
QString QuestionNouvelleVersion(const QString& versionLocale, const VersionDistante& distante);

// The check itself, "auto" at start or "manuel" on request; every outcome is told through
// Dialogues. A check asked for while another one waits on the network does nothing.
void VerifierMiseAJour(const QString& mode);
