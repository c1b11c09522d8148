#pragma once
// The program's plugins: a part that brings large libraries with it (the network for the
// update check: QtNetwork, Kerberos, libproxy) lives in a Qt plugin of its own, loaded
// the first time it is needed, so that every start does not pay for it.

#include <QObject>
#include <QString>

namespace Modules {

// The root object of the plugin `nom` (file `nom`.so), loaded at the first call and kept
// for the rest of the run; nullptr when it cannot be found or loaded. Looked for in the
// executable's folder (a build tree), then where the installation puts it.
QObject* Charger(const QString& nom);

// The plugin `nom` as the interface `I` (declared with Q_DECLARE_INTERFACE), or nullptr.
template<class I>
I* Interface(const QString& nom)
{
    return qobject_cast<I*>(Charger(nom));
}

// Test seam: the one folder to look in; empty restores the usual places.
void DefinirDossier(const QString& dossier);

} // namespace Modules
