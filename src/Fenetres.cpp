#include "Fenetres.h"
#include "Fenetre.h"
#include "Programme.h"

#ifdef HAVE_ADRELO_SUBNETS
#include "FSousReseau.h"
#endif

#ifdef HAVE_ADRELO_CALCULATOR
#include "FCalculatrice.h"
#endif

#ifdef HAVE_ADRELO_SUPERNETS
#include "FSurReseau.h"
#endif

#ifdef HAVE_ADRELO_CLASSES
#include "FClasses.h"
#endif

#ifdef HAVE_ADRELO_TABLE
#include "FTableau.h"
#endif

#ifdef HAVE_ADRELO_UPDATE
#include "FInfosWeb.h"
#include "basVerificationMAJ.h"
#endif

#ifdef HAVE_ADRELO_ABOUT
#include "FAbout.h"
#include "FEgg.h"
#endif

// One block per feature library; each is compiled in when its library is part of the build.

void EnregistrerFenetres()
{
#ifdef HAVE_ADRELO_SUBNETS
    Fenetres::Enregistrer(QStringLiteral("FSousReseau"), [] { return new FSousReseau; });
#endif
#ifdef HAVE_ADRELO_CALCULATOR
    Fenetres::Enregistrer(QStringLiteral("FCalculatrice"), [] { return new FCalculatrice; });
#endif
#ifdef HAVE_ADRELO_SUPERNETS
    Fenetres::Enregistrer(QStringLiteral("FSurReseau"), [] { return new FSurReseau; });
#endif
#ifdef HAVE_ADRELO_CLASSES
    Fenetres::Enregistrer(QStringLiteral("FClasses"), [] { return new FClasses; });
#endif
#ifdef HAVE_ADRELO_TABLE
    Fenetres::Enregistrer(QStringLiteral("FTableau"), [] { return new FTableau; });
#endif
#ifdef HAVE_ADRELO_UPDATE
    Fenetres::Enregistrer(QStringLiteral("FInfosWeb"), [] { return new FInfosWeb; });
    Programme::DefinirVerificationMiseAJour(VerifierMiseAJour);
#endif
#ifdef HAVE_ADRELO_ABOUT
    Fenetres::Enregistrer(QStringLiteral("FAbout"), [] { return new FAbout; });
    Fenetres::Enregistrer(QStringLiteral("FEgg"), [] { return new FEgg; });
#endif
}
