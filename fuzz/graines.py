#!/usr/bin/env python3
# Writes the seed corpora: python3 fuzz/graines.py fuzz/corpus. The regression inputs
# kept from findings live beside them and are not written here.
# Seeds laid out the way FuzzedDataProvider reads them: strings from the front, each
# ended by a backslash and one more byte; integers and booleans from the back, the first
# one read being the last byte.
import os, sys
racine = sys.argv[1]

def graine(chaines, fin):
    devant = b''
    for c in chaines:
        b = c.encode('utf-8') if isinstance(c, str) else c
        devant += b.replace(b'\\', b'\\\\') + b'\\x'
    return devant + bytes(reversed(fin))

def ecrire(cible, nom, donnees):
    d = os.path.join(racine, cible)
    os.makedirs(d, exist_ok=True)
    open(os.path.join(d, nom), 'wb').write(donnees)

# fuzz_nombres: branch 0 decimal, 1 binary, 2 motif, 3 address; then the text's bool.
for i, t in enumerate(["0", "255", "2147483647", "2147483648", "4294967295", "2.5", "3.5",
                       " 1e3 ", "-0", "+12", "1e400", "1e-400", "abc", "0x1F", "12,5", "1.5E+2"]):
    ecrire('nombres', f'decimal_{i:02}', graine([t], [0, 0]))
for i, t in enumerate(["11000000101010000000000111111111", "FF", "c0a8", "1x1", "0101010"]):
    ecrire('nombres', f'binaire_{i:02}', graine([t], [1, 0]))
ecrire('nombres', 'motif_00', graine(["101", "0"], [2, 0, 0, 0, 5, 0, 1]))
for i, t in enumerate(["192.168.1.255", "1.2.3.4.5", "10.1", "...", "", "a.b.c.d"]):
    ecrire('nombres', f'adresse_{i:02}', graine([t], [3, 0]))

# fuzz_calculatrice: branch 0 whole number, 1 decimal to dotted, 2 dotted to decimal.
for i, t in enumerate(["4294967295", "4294967296", "0", "3232235777", " 7 ", "007", "-1", "1e3"]):
    ecrire('calculatrice', f'decimal_{i:02}', graine([t], [1, 0]))
for i, t in enumerate(["192.168.1.1", "192.168.001.010", "256.1.1.1", "1.2.3", "1.2.3.4.5",
                       " 10 . 0 . 0 . 1 ", "255.255.255.255", "0.0.0.0"]):
    ecrire('calculatrice', f'ipv4_{i:02}', graine([t], [2, 0]))
ecrire('calculatrice', 'entier_00', graine(["255"], [0, 255, 0, 0, 0, 0]))

# fuzz_ini and fuzz_versions: a real file; the last bytes choose the names.
reglages = "[adrelo]\r\nURL=http://127.0.0.1:8080/download/distribrelo.zip\r\nVersion=20090309-17h00\r\nMAJ=auto\r\nInfos=Mise à jour\r\n"
ecrire('ini', 'reglages', reglages.encode('utf-8') + b'\x00' * 8)
ecrire('ini', 'melange', b"; notes\n[ADRELO]\nmaj = manuel\n[autre]\nVERSION=\"20080101-10h00\"\n\n[adrelo\r\nx=y" + b'\x01' * 8)
versions = "[adrelo]\r\nVersion=20100101-08h00\r\nInfos=Corrections\r\nURL=http://127.0.0.1:8080/download/distribrelo.zip\r\n"
ecrire('versions', 'utf8', b'\x01' + versions.encode('utf-8'))
ecrire('versions', 'latin1', b'\x01' + "[Adrelo]\nversion = 20100101-08h00\nInfos=Mise à jour\n".encode('latin-1'))
ecrire('versions', 'html', b'\x01<html><body>404 Not Found</body></html>')

# fuzz_tableau: branch 0 correction (subject bytes, special kind, then zone answers),
# 1 cutting, 2 generation with prompts, 3 number at the head of a text.
for i, t in enumerate(["192.168.1.10", "10.1", ".1.2.3", "200.1.1.x", "1.2.3.4.5", "abc"]):
    ecrire('tableau', f'decoupe_{i:02}', graine([t], [1, 1, 0]))
for i, t in enumerate(["12", " 3.5", "2,5", "1D3", "-7e400", "x"]):
    ecrire('tableau', f'nombre_{i:02}', graine([t], [3, 0]))
ecrire('tableau', 'correction_00', graine(["200.1.1.9", "11001000000000010000000100001001", "C"],
                                          [0, 2, 2, 10, 3, 200, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 3]))
ecrire('tableau', 'generation_00', graine(["b", "x", "4", "1", "2"], [2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1]))

# fuzz_sousreseau and fuzz_surreseau: octets and choices, then answer texts.
ecrire('sousreseau', 'classe_c', graine(["30", "192", "168", "1", "32", "192", "168", "1", "63"],
                                        [192, 168, 1, 7, 5, 1, 0]))
ecrire('sousreseau', 'classe_a', graine(["254", "10", "0", "0", "0"], [10, 1, 2, 3, 9, 4, 0]))
ecrire('surreseau', 'bloc_8', graine(["200", "1", "15", "0", "255", "255", "248", "0"], [3, 200, 1, 8]))
ecrire('surreseau', 'bloc_4096', graine([" 207 ", "255", "255", "0"], [12, 207, 224]))

# fuzz_classes: first byte read (the last one) picks propose (1) or the candidate's name (0).
ecrire('classes', 'proposition_00', graine(["192", "168", " 1 ", "255"], [1, 1, 3, 3, 0, 0, 0, 0]))
ecrire('classes', 'proposition_01', graine(["010", "256", "", "1e2"], [1, 0, 1, 1, 0, 0, 0, 0]))
for i, t in enumerate(["Dupont Jean", "../../etc/passwd", "a/b\\c", "Zoé\x01\x7f", "..", "C:\\x"]):
    ecrire('classes', f'candidat_{i:02}', graine([t], [0, 0, 0]))

# fuzz_bilan: first byte 0 for a decode file, 1 for a propose file; then the file.
def crlf(*lignes):
    return ("\r\n".join(lignes) + "\r\n").encode('utf-8')
decodage = crlf("Auteur : Velquin  2009 - Date : 06/12/2026", "", "Candidat : Zoé, \"Z\"", "",
                "adresse ip : 10.1.2.3", "reponse et solution", "Classe : 1 A - il fallait Classe A",
                "Type : 1 U - il fallait Type U", "Masque : A - il fallait Masque A", "Nb Erreurs : 0 -Note : 3",
                "", "adresse ip : 224.0.0.1",
                "Nombre d'exercices effectuées : 2 - Nombre d'erreurs : 0Majoration du Nb d'erreur(s) : 1000", "")
ecrire('bilan', 'decodage', b'\x00' + decodage + decodage.replace(b'10.1.2.3', b'10.1.2'))
proposition = crlf("Auteur : Velquin  2009 - Date : 07/12/2026", "", "Candidat : Jean", "",
                   " Proposer une adresse de classe :  B - de type : B", "Vous avez proposé l'adresse : 172.16.255.255",
                   "soit : B-Broadcast", "", " Proposer une adresse de classe :  C - de type : U",
                   "Vous n'avez pas proposé d'adresse.", "donc c'est compté pour 3 ERREURS",
                   "Nombre d'exercices effectuées : 2 - Nombre d'erreurs : 3", "")
ecrire('bilan', 'proposition', b'\x01' + proposition + b'garbage\n' + proposition)
