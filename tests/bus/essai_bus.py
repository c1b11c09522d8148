#!/usr/bin/python3
"""The program as a screen reader meets it, through the desktop's real accessibility bus.

Outside: starts Xvfb on a free display and a private D-Bus session, and runs itself inside
them. Inside: starts the accessibility bus, starts the program (a copy in a scratch folder,
its settings and configuration there too, no update check), then does one exercise of each
kind with the keyboard alone, as synthesised key presses, and reads each correction the way
a screen reader does: the events on the bus, the window's description, the descriptions of
the wrong fields, the values in the names.

Usage: essai_bus.py PROGRAMME     exit status 0 when every step held.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DUREE_TOTALE = 150  # seconds, everything included; the test usually takes far less
ATTENTE = 15        # seconds for any one thing to show on the bus


def dehors(programme):
    dossier = tempfile.mkdtemp(prefix="adrelo-bus-")
    xvfb = None
    try:
        lecture, ecriture = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"],
                                pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        os.close(ecriture)
        numero = b""
        limite = time.monotonic() + ATTENTE
        while not numero.endswith(b"\n") and time.monotonic() < limite:
            morceau = os.read(lecture, 16)
            if not morceau:
                break
            numero += morceau
        os.close(lecture)
        if not numero.strip():
            print("FAIL: Xvfb did not start", flush=True)
            return 1
        env = dict(os.environ)
        env.update({
            "DISPLAY": ":" + numero.decode().strip(),
            "HOME": dossier,
            "XDG_CONFIG_HOME": os.path.join(dossier, "config"),
            "XDG_DATA_HOME": os.path.join(dossier, "data"),
            "XDG_CACHE_HOME": os.path.join(dossier, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(dossier, "run"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "LANG": "C.UTF-8",
        })
        for sous in ("config", "data", "cache", "run"):
            os.makedirs(os.path.join(dossier, sous), mode=0o700)
        # A portable copy: its settings file beside it, with the automatic update check off.
        copie = os.path.join(dossier, "programme")
        os.makedirs(copie)
        shutil.copy2(programme, copie)
        # The windows are a module beside the executable: the copy takes it along.
        shutil.copy2(os.path.join(os.path.dirname(programme), "adrelo_fenetres.so"), copie)
        with open(os.path.join(copie, "Adrelo.ini"), "wb") as f:
            f.write(b"[Adrelo]\r\nMAJ=manuel\r\n")
        env["ADRELO_BUS_PROGRAMME"] = os.path.join(copie, os.path.basename(programme))
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--dedans"],
                                   env=env, start_new_session=True)
        try:
            return session.wait(timeout=DUREE_TOTALE)
        except subprocess.TimeoutExpired:
            print(f"FAIL: the test took more than {DUREE_TOTALE} s", flush=True)
            return 1
        finally:
            Tuer(session)
    finally:
        if xvfb:
            Tuer(xvfb)
        shutil.rmtree(dossier, ignore_errors=True)


def Tuer(processus):
    """Ends `processus` and everything of its process group."""
    try:
        os.killpg(processus.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        processus.wait(timeout=5)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(processus.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        processus.wait()
    # What the group started and left behind (activated services) goes too.
    try:
        os.killpg(processus.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


# ---------------------------------------------------------------------------- inside

class Echec(Exception):
    pass


Bus = None


def dedans():
    lanceur = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    programme = None
    try:
        try:
            import pyatspi
            from gi.repository import GLib
        except ImportError as e:
            raise Echec(f"pyatspi cannot be loaded ({e}): install python3-pyatspi") from e
        global Bus
        Bus = Lecteur(pyatspi, GLib)
        programme = subprocess.Popen([os.environ["ADRELO_BUS_PROGRAMME"]],
                                     cwd=os.path.dirname(os.environ["ADRELO_BUS_PROGRAMME"]))
        Bus.Programme = programme
        Scenario(Bus)
        print("PASS: five exercises done with the keyboard, each correction read from the bus", flush=True)
        return 0
    except Echec as e:
        print(f"FAIL: {e}", flush=True)
        if Bus and Bus.app:
            print("--- what the bus shows:", flush=True)
            Bus.Montrer()
        return 1
    finally:
        if programme:
            programme.terminate()
            try:
                programme.wait(timeout=5)
            except subprocess.TimeoutExpired:
                programme.kill()
                programme.wait()
        lanceur.terminate()
        try:
            lanceur.wait(timeout=5)
        except subprocess.TimeoutExpired:
            lanceur.kill()
            lanceur.wait()


# Key symbols
ENTREE, TAB, ESPACE, ECHAP, BAS = 0xff0d, 0xff09, 0x20, 0xff1b, 0xff54


class Lecteur:
    """What a screen reader does: listens to the bus, reads objects, presses keys."""

    def __init__(self, pyatspi, GLib):
        self.at = pyatspi
        self.GLib = GLib
        self.app = None
        self.Programme = None
        self.evenements = []
        pyatspi.Registry.registerEventListener(
            self.Noter, "object:property-change:accessible-description",
            "object:property-change:accessible-name", "object:state-changed:focused",
            "object:state-changed:showing", "window:activate", "object:announcement")

    def Noter(self, e):
        try:
            source = e.source
            self.evenements.append((e.type, source.getRoleName() if source else "", source.name if source else "",
                                    str(e.any_data) if e.any_data is not None else ""))
        except Exception:  # an object gone meanwhile
            pass

    def Pomper(self, secondes=0.0):
        fin = time.monotonic() + secondes
        contexte = self.GLib.MainContext.default()
        while True:
            while contexte.pending():
                contexte.iteration(False)
            if time.monotonic() >= fin:
                break
            time.sleep(0.02)

    def Attendre(self, quoi, condition, secondes=ATTENTE):
        fin = time.monotonic() + secondes
        while time.monotonic() < fin:
            if self.Programme and self.Programme.poll() is not None:
                raise Echec(f"the program ended (status {self.Programme.returncode}) while waiting for {quoi}")
            self.Pomper()
            try:
                resultat = condition()
            except Exception:  # objects change under our feet while windows open and close
                resultat = None
            if resultat:
                return resultat
            time.sleep(0.05)
        raise Echec(f"after {secondes} s, still no {quoi}")

    def Application(self):
        for a in self.at.Registry.getDesktop(0):
            if a is not None and a.name == "Adrelo":
                return a
        return None

    def Fenetre(self, titre):
        """The window called `titre` once it shows, and the program's application object."""
        def trouver():
            self.app = self.Application()
            if not self.app:
                return None
            for w in self.app:
                if w is not None and w.name == titre and w.getState().contains(self.at.STATE_SHOWING):
                    return w
            return None
        return self.Attendre(f"window « {titre} »", trouver)

    def Parcourir(self, objet):
        yield objet
        for i in range(objet.childCount):
            enfant = objet.getChildAtIndex(i)
            if enfant is not None:
                yield from self.Parcourir(enfant)

    def Focalise(self, fenetre):
        for o in self.Parcourir(fenetre):
            if o.getState().contains(self.at.STATE_FOCUSED):
                return o
        return None

    def Touche(self, symbole, fois=1):
        for _ in range(fois):
            self.at.Registry.generateKeyboardEvent(symbole, None, self.at.KEY_SYM)
            self.Pomper(0.08)

    def Taper(self, texte):
        for c in texte:
            self.Touche(ord(c))

    def AttendreFocus(self, fenetre, nom, role=None):
        def vu():
            o = self.Focalise(fenetre)
            return o if o is not None and o.name.startswith(nom) and (role is None or o.getRoleName() == role) else None
        return self.Attendre(f"focus on « {nom} »", vu)

    def Montrer(self):
        try:
            for w in self.app:
                for o in self.Parcourir(w):
                    etats = [self.at.stateToString(s) for s in o.getState().getStates()
                             if s in (self.at.STATE_FOCUSED, self.at.STATE_SHOWING)]
                    print(f"  {o.getRoleName()} « {o.name} » [{o.description}] {etats}", flush=True)
        except Exception as e:
            print(f"  ({e})", flush=True)


def Verifier(condition, message):
    if not condition:
        raise Echec(message)


# The five exercises: the option to tick in the main window, the window that opens, and
# the keys that give an answer once the answer has started in its first field.
EXERCICES = [
    ("Décoder une adresse IP", "Les classes IP", [ESPACE]),
    ("Proposer une adresse IP", "Les classes IP", list(b"10") + [TAB] + list(b"1") + [TAB] + list(b"2") + [TAB] + list(b"3")),
    ("Décoder un sous-réseau", "Les Sous-réseaux", list(b"6")),
    ("Proposer un SUR-réseau", "Les sur-réseaux (SUPERnet)", list(b"200")),
    ("Tableau à compléter", "Tableau à compléter", []),
]
OPTIONS = [e[0] for e in EXERCICES]
ROLE_FENETRES = ("dialog", "frame", "window")


def Scenario(lecteur):
    principale = lecteur.Fenetre("Adressage IP et sous-réseaux")
    Verifier(principale.getRoleName() in ROLE_FENETRES, f"the main window is a {principale.getRoleName()}")
    for option, titre, reponse in EXERCICES:
        principale = lecteur.Fenetre("Adressage IP et sous-réseaux")
        Choisir(lecteur, principale, option)
        lecteur.Touche(ENTREE)
        if option == "Décoder un sous-réseau":
            # The rules of the subnets first, closed by Enter.
            avertissement = lecteur.Fenetre("Avertissements ...")
            # A message: read out whole as an alert.
            Verifier(avertissement.getRoleName() == "alert", f"the warning is a {avertissement.getRoleName()}, not an alert")
            lecteur.Touche(ENTREE)
        fenetre = lecteur.Fenetre(titre)
        Verifier(fenetre.getRoleName() in ROLE_FENETRES, f"« {titre} » is a {fenetre.getRoleName()}")
        if titre == "Tableau à compléter":
            Tableau(lecteur, fenetre)
        else:
            Exercice(lecteur, fenetre, reponse)
        print(f"ok: {option}", flush=True)
        # Escape leaves the exercise as "&Retour" does.
        lecteur.Touche(ECHAP)
        lecteur.Attendre(f"« {titre} » closed", lambda: not Montree(lecteur, fenetre))


def Montree(lecteur, fenetre):
    try:
        return fenetre.getState().contains(lecteur.at.STATE_SHOWING)
    except Exception:
        return False


def Choisir(lecteur, principale, option):
    """Tab to the exercise choice, then the arrow keys to `option`, and Space."""
    def dans_le_choix():
        o = lecteur.Focalise(principale)
        return o is not None and o.getRoleName() == "radio button" and o.name in OPTIONS
    for _ in range(20):
        if dans_le_choix():
            break
        lecteur.Touche(TAB)
    lecteur.Attendre("focus in the exercise choice", dans_le_choix)
    position = OPTIONS.index(lecteur.Focalise(principale).name)
    cible = OPTIONS.index(option)
    lecteur.Touche(BAS if cible > position else 0xff52, abs(cible - position))
    lecteur.AttendreFocus(principale, option, "radio button")
    lecteur.Touche(ESPACE)


def Exercice(lecteur, fenetre, reponse):
    lecteur.AttendreFocus(fenetre, "Arrêter", "push button")
    del lecteur.evenements[:]
    lecteur.Touche(ENTREE)
    # The answer starts in its first field, and the fixed subject is heard with its values.
    champ = lecteur.Attendre("focus on the first answer field", lambda: PremierChamp(lecteur, fenetre))
    valeurs = lecteur.Attendre("values in the labels' names", lambda: Valeurs(lecteur, fenetre))
    # The values came with their events, once the generator stopped.
    annonces = [nom for t, role, nom, _ in lecteur.evenements
                if t == "object:property-change:accessible-name" and re.search(r" : [0-9./]+$", nom)]
    if not any(v.endswith("(coché)") for v in valeurs):
        Verifier(annonces, "the values were shown but no name-change event told of them")
    print(f"   subject heard: {' | '.join(valeurs[:4])}", flush=True)
    print(f"   answer starts in « {champ.name} » ({champ.getRoleName()})", flush=True)
    for t in reponse:
        lecteur.Touche(t)
    # The keys reached the field where the answer started.
    tape = bytes(reponse[:reponse.index(TAB)] if TAB in reponse else reponse).decode(errors="replace")
    if champ.getRoleName() == "text":
        lecteur.Attendre(f"« {tape} » in « {champ.name} »", lambda: Texte(champ) == tape)
    else:
        lecteur.Attendre(f"« {champ.name} » ticked", lambda: champ.getState().contains(lecteur.at.STATE_CHECKED))
    del lecteur.evenements[:]
    lecteur.Touche(ENTREE)
    Correction(lecteur, fenetre)


def Tableau(lecteur, fenetre):
    lecteur.AttendreFocus(fenetre, "Commencer", "push button")
    lecteur.Touche(ENTREE)
    cellule = lecteur.Attendre("focus on the first answer cell", lambda: PremierChamp(lecteur, fenetre))
    print(f"   answer starts in « {cellule.name} »", flush=True)
    # Space asks for the cell's answer.
    lecteur.Touche(ESPACE)
    lecteur.Attendre("the answer box", lambda: Boite(lecteur, "Tapez votre réponse"))
    lecteur.Taper("12")
    lecteur.Touche(ENTREE)
    lecteur.Attendre("the answer in the cell", lambda: "12" in Nom(cellule))
    # Enter in a cell asks again for its answer: Tab leads to "J'ai fini".
    TabJusqua(lecteur, fenetre, "J'ai fini")
    lecteur.Touche(ESPACE)
    lecteur.AttendreFocus(fenetre, "Corriger", "push button")
    del lecteur.evenements[:]
    lecteur.Touche(ENTREE)
    texte = Correction(lecteur, fenetre)
    # Each answer cell says its value, and "(fausse)" when it is wrong.
    fausses = [o.name for o in lecteur.Parcourir(fenetre) if o.getRoleName() == "label" and "(fausse)" in o.name]
    for nom in fausses[:3]:
        print(f"   « {nom} »", flush=True)
    if texte != "Aucune erreur":
        Verifier(fausses, f"« {texte} » announced, but no cell says « (fausse) »")


def TabJusqua(lecteur, fenetre, nom):
    for _ in range(40):
        o = lecteur.Focalise(fenetre)
        if o is not None and o.name.startswith(nom):
            return o
        lecteur.Touche(TAB)
    raise Echec(f"Tab never reaches « {nom} »")


def Nom(o):
    try:
        return o.name
    except Exception:
        return ""


def Boite(lecteur, texte):
    """A dialog box of the program (message or input) that shows `texte` somewhere."""
    for w in lecteur.app:
        if w is None or not w.getState().contains(lecteur.at.STATE_SHOWING):
            continue
        for o in lecteur.Parcourir(w):
            if texte in o.name or texte in Texte(o):
                return w
    return None


def Texte(o):
    try:
        t = o.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return ""


def PremierChamp(lecteur, fenetre):
    o = lecteur.Focalise(fenetre)
    if o is None or o.getRoleName() == "push button":
        return None
    return o


def Valeurs(lecteur, fenetre):
    """The subject as heard: the names of the showing labels that say a value after what it
    is, and the options the program ticked (the class and type to propose an address for)."""
    valeurs = []
    for o in lecteur.Parcourir(fenetre):
        etat = o.getState()
        if not etat.contains(lecteur.at.STATE_SHOWING):
            continue
        if o.getRoleName() == "label" and re.search(r" : [0-9./]+$", o.name):
            valeurs.append(o.name)
        elif o.getRoleName() == "radio button" and etat.contains(lecteur.at.STATE_CHECKED):
            valeurs.append(f"{o.name} (coché)")
    return valeurs or None


def Correction(lecteur, fenetre):
    """Reads the correction as a screen reader does."""
    # An incomplete answer may be told by a message box: it is an alert, read, and closed by Enter.
    def annonce():
        for t, role, nom, _ in lecteur.evenements:
            if t == "object:property-change:accessible-description" and role in ROLE_FENETRES and nom == fenetre.name:
                return fenetre.description or None
        return None
    fin = time.monotonic() + ATTENTE
    texte = None
    while time.monotonic() < fin and not texte:
        lecteur.Pomper(0.1)
        texte = annonce()
        alerte = [w for w in lecteur.app if w is not None and w.getRoleName() == "alert"
                  and w.getState().contains(lecteur.at.STATE_SHOWING)]
        if alerte:
            print(f"   message box (alert): « {' '.join(Texte(o) or o.name for o in lecteur.Parcourir(alerte[0]) if o.getRoleName() == 'label')} »", flush=True)
            lecteur.Touche(ENTREE)
    Verifier(texte, f"no description change announced on « {fenetre.name} » after the correction; events: {lecteur.evenements[-15:]}")
    Verifier(re.match(r"^(Aucune erreur|1 erreur|[0-9]+ erreurs)", texte), f"the announced outcome reads « {texte} »")
    print(f"   correction announced: « {texte} »", flush=True)
    print("   events:", sorted({t for t, *_ in lecteur.evenements}), flush=True)
    fausses = [o for o in lecteur.Parcourir(fenetre) if o.description == "Réponse fausse"]
    for o in fausses:
        print(f"   « {o.name} » ({o.getRoleName()}): Réponse fausse", flush=True)
    if texte != "Aucune erreur" and ":" in texte:
        Verifier(fausses, f"« {texte} » announced, but no field describes itself as wrong")
        for o in fausses:
            Verifier(o.name.split(" : ")[0] in texte, f"« {o.name} » is wrong but « {texte} » does not name it")
    return texte


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--dedans":
        sys.exit(dedans())
    if len(sys.argv) != 2 or not os.path.isfile(sys.argv[1]):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(dehors(os.path.abspath(sys.argv[1])))
