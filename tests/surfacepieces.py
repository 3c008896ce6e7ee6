#!/usr/bin/python3
"""Wing surfaces given in pieces, as wgstool join re-makes a surface around another wing's end:
each piece a network of whole chordwise lines, the pieces root to tip, a shared line written in
both. A small aircraft (a body, a wing, a tailplane, a thick fin on the plane of symmetry, a thin
canard) is taken through gridloft, join and weld; its surfaces are then cut into pieces along
their own lines (NAME-LOWER, NAME-LOWER2, ...) by this test, and every command must say of the
model in pieces what it says of it whole:

- check: nothing partial, no gap, no crossing; the free edges those of the whole but for a thin
  sheet's pieces, each with a free leading and trailing edge of its own;
- measure: every component's and the model's numbers (areas, volumes, planform) the same;
- weld: nothing to weld; a piece whose shared line stands off its neighbour's is welded back;
- panair: a deck, every piece of the class its surface has whole, as many carry-over strips, a
  wake from every piece of a surface that has one, which together leave exactly the whole
  surface's trailing edge; the deck held against the tests' own abutment check
  (panairabutment.py); names unique in 10 characters.

    surfacepieces.py GRIDLOFT WGSTOOL TESTSDIR
"""
import os
import re
import subprocess
import sys
import tempfile

import panairabutment
import panairdeck

GRIDLOFT, WGSTOOL, TESTS = sys.argv[1:4]
FAILURES = []


def expect(condition, message):
    if not condition:
        FAILURES.append(message)


def wing(name, le, te, z, tle, tte, ty, tz, tc, cols, rows=6, y=0):
    return (f"NAME {name}\nSECT 1\nTCROOT {tc}\nTCTIP {tc}\nROWS {rows}\nCOLS {cols}\n"
            f"ROOTLE {le}\nROOTTE {te}\nROOTY {y}\nROOTZ {z}\nTIPLE {tle}\nTIPTE {tte}\n"
            f"TIPY {ty}\nTIPZ {tz}\nRIGHTTIP\nWING\n")


# A tube to a small base; every root at y = 0 inside it, where join ends it, so that the tube
# and the wings close as one whole. The fin stands on the plane of symmetry (gridloft writes one
# surface, FIN-LOWER); the canard has no thickness, and its root stands free beside the tube.
MODEL = ("NAME TUBE\nXNOSE 0\nLBODY 14\nLNOSE 2\nLTAIL 4\nRADIUS 1\nRBASE 0.3\nSHAPE 1\nNFS 13\n"
         "NTHETA 8\nBASENET\nBODY\n" +
         wing("WING", 3, 6, 0, 4.5, 6.5, 4, 0.2, 0.1, 4) +
         wing("TAIL", 11, 12.5, 0.2, 12, 13, 2.5, 0.3, 0.1, 3) +
         wing("FIN", 10.5, 12.5, 0, 12, 13, 0, 2.5, 0.1, 4) +
         wing("CANARD", 1.5, 2.5, 1.5, 2.2, 2.8, 4, 1.5, 0, 3, rows=4, y=2.5))

# The surfaces cut, and the lines where each piece after the first begins: an upper and a
# lower cut at different lines, a lower alone, the fin in three, the thin sheet in two.
CUTS = {"WING-UPPER": [1, 3], "WING-LOWER": [2], "TAIL-LOWER": [1], "FIN-LOWER": [2, 3],
        "CANARD-LOWER": [1]}


def run(folder, *arguments, stdin=None):
    done = subprocess.run(list(arguments), input=stdin, cwd=folder, capture_output=True,
                          text=True, check=False)
    return done.returncode, done.stdout, done.stderr


def readtexts(path):
    """The file's title and its networks as [name, header words, [point as 3 texts]], each value
    kept as the file writes it, so that the pieces hold the very same numbers."""
    with open(path) as f:
        rows = [r for r in f.read().splitlines()]
    nets, i = [], 1
    while i < len(rows):
        if not rows[i].strip():
            i += 1
            continue
        name, header = rows[i].strip().strip("'"), rows[i + 1].split()
        i += 2
        values = []
        while len(values) < 3 * int(header[1]) * int(header[2]):
            values += rows[i].split()
            i += 1
        nets.append([name, header, [values[k:k + 3] for k in range(0, len(values), 3)]])
    return rows[0], nets


def writetexts(path, title, nets):
    out = [title]
    for number, (name, header, points) in enumerate(nets, start=1):
        out += ["'" + name + "'", " ".join([str(number)] + header[1:])]
        out += [" ".join(p) for p in points]
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def cut(nets, cuts):
    """Each surface named in `cuts` as pieces: lines 0..j, j..k, k..last, the shared lines in
    both, the first piece keeping the name and the others numbered from 2 after it."""
    pieces = []
    for name, header, points in nets:
        lines, perline = int(header[1]), int(header[2])
        bounds = [0] + cuts.get(name, []) + [lines - 1]
        for k in range(len(bounds) - 1):
            first, last = bounds[k], bounds[k + 1]
            piece = name if k == 0 else name + str(k + 1)
            size = [header[0], str(last - first + 1)] + header[2:]
            pieces.append([piece, size, points[first * perline:(last + 1) * perline]])
    return pieces


def surfaceof(name):
    """The surface a piece's name is cut from: NAME-LOWER2 is NAME-LOWER."""
    return re.sub(r"(-UPPER|-LOWER)[0-9]+$", r"\1", name)


def checksummary(folder, path):
    status, out, _ = run(folder, WGSTOOL, "check", path)
    last = out.strip().splitlines()[-1]
    counts = dict((word, int(n)) for n, word in re.findall(
        r"(\d+) (partial|with a gap|free|crossings of components)", last))
    return status, counts, last.split(": ", 1)[1] if ": " in last else last


def checks(folder):
    status, whole, verdict = checksummary(folder, "whole.wgs")
    pstatus, pieces, pverdict = checksummary(folder, "pieces.wgs")
    # The canard, a thin sheet standing free, has its four edges free whole; in two pieces, each
    # has a leading and a trailing edge of its own: two more. Nothing else changes.
    expect(whole["partial"] == whole["with a gap"] == whole["crossings of components"] == 0,
           "check of the whole: " + str(whole))
    want = dict(whole, free=whole["free"] + 2)
    expect(pieces == want and pstatus == status and pverdict.split(",")[0] == verdict.split(",")[0],
           f"check: the pieces {pieces} {pverdict} against {want} {verdict}")


def measured(folder, path):
    """measure's lines of components, joined wholes and the model, the lists of networks left
    out (the pieces have more), and the open edges it names (the thin sheet's pieces have more,
    counted by check)."""
    status, out, err = run(folder, WGSTOOL, "measure", path)
    expect(status == 0, "measure " + path + ": " + err)
    kept = [l for l in out.splitlines()[1:] if not l.startswith(("network ", "  open: "))]
    return [re.sub(r"networks [0-9, -]+", "networks", l) for l in kept]


def measures(folder):
    whole, pieces = measured(folder, "whole.wgs"), measured(folder, "pieces.wgs")
    expect(len(whole) > 5 and pieces == whole,
           "measure: the pieces\n" + "\n".join(pieces) + "\nagainst the whole\n" + "\n".join(whole))


def welds(folder, title, nets):
    status, out, _ = run(folder, WGSTOOL, "weld", "pieces.wgs", "rewelded.wgs")
    expect(status == 0 and "0 pairs of edges welded, 0 points moved" in out, "weld of the pieces: " + out)
    # WING-UPPER2's first line, the one it shares with WING-UPPER, raised 0.002 but at its ends
    # (on the leading and trailing edges, shared with the lower surface): a gap at the cut, well
    # above the tolerance (a thousandth of the smallest panel), well below a tenth of a panel.
    raised = [[name, header, [list(p) for p in points]] for name, header, points in nets]
    upper2 = next(n for n in raised if n[0] == "WING-UPPER2")
    perline = int(upper2[1][2])
    for p in upper2[2][1:perline - 1]:
        p[2] = repr(float(p[2]) + 0.002)
    writetexts(os.path.join(folder, "gap.wgs"), title, raised)
    _, gap, _ = checksummary(folder, "gap.wgs")
    expect(gap["with a gap"] == 2, "check of the raised piece: " + str(gap))
    status, out, _ = run(folder, WGSTOOL, "weld", "gap.wgs", "welded.wgs")
    expect(status == 0 and re.search(r"^1 pairs? of edges welded", out, re.M),
           "weld of the raised piece: " + out)
    _, welded, _ = checksummary(folder, "welded.wgs")
    _, pieces, _ = checksummary(folder, "pieces.wgs")
    expect(welded == pieces, f"check after weld: {welded} against {pieces}")


def decknames(report):
    """Grid name -> deck name, from panair's report."""
    return dict(re.findall(r"name: '([^']*)' is '([^']*)' in the deck", report))


def trailingedges(deck):
    """Each wing wake's parent and the points of the edge it leaves: generated ones from their
    card's edge, those written with their points (class 18) from their first row, matched to the
    edge of the network that has it."""
    named = {n["name"]: n for n in deck.networks}

    def edge(net, number):
        nm, nn, points = net["nm"], net["nn"], net["points"]
        return [points[c * nm + (0 if number == 1 else nm - 1)] for c in range(nn)]

    found = [(w["parent"], edge(named[w["parent"]], w["edge"])) for w in deck.wakes if w["matcw"] == 0]
    for wake in (n for n in deck.networks if n["kt"] == 18):
        first = wake["points"][::wake["nm"]]
        parents = [(n["name"], e) for n in deck.networks if n["kt"] in (1, 2)
                   for e in (edge(n, 1), edge(n, 3)) if e == first]
        expect(len(parents) == 1, "the wake " + wake["name"] + " leaves " + str(parents))
        found += parents[:1]
    return found


def piecenumber(name):
    """Which piece of its surface a grid name is, from 1."""
    number = re.search(r"(-UPPER|-LOWER)([0-9]+)$", name)
    return int(number.group(2)) if number else 1


def deckof(folder, path, deckpath):
    status, report, err = run(folder, WGSTOOL, "panair", path, deckpath, "--mach", "0.3",
                              "--alpha", "0,4")
    expect(status == 0, "panair " + path + ": status " + str(status) + "\n" + report + err)
    if status != 0:
        return None, {}
    deck = panairdeck.parse(os.path.join(folder, deckpath))
    expect(panairabutment.findings(deck) == [] and panairabutment.nonconvex(deck) == [],
           path + ": the panel code would stop on " +
           str(panairabutment.findings(deck) + panairabutment.nonconvex(deck)))
    names = [n["name"] for n in deck.networks] + [w["name"] for w in deck.wakes]
    expect(len(set(names)) == len(names) and all(len(n) <= 10 for n in names),
           path + ": names unique in 10 characters " + str(names))
    grid = {deck: name for name, deck in decknames(report).items()}
    return deck, grid


def decks(folder):
    whole, wholegrid = deckof(folder, "whole.wgs", "whole.inp")
    pieces, piecegrid = deckof(folder, "pieces.wgs", "pieces.inp")
    if whole is None or pieces is None:
        return
    # The references come from the wing as measure takes it: the same in pieces.
    expect(pieces.references == whole.references,
           f"panair: references {pieces.references} against the whole's {whole.references}")
    # A further piece's short name keeps its number after the short suffix: WING-UPPER2 is
    # WING-U2 (FIN-LOWER2 fits as it is).
    for deckname, grid in piecegrid.items():
        if piecenumber(grid) > 1:
            short = re.sub(r"-(U|L)[A-Z]*([0-9]+)$", r"-\1\2", grid)
            expect(deckname == short, f"panair: {grid} is {deckname} in the deck, not {short}")
    kinds = {wholegrid.get(n["name"], n["name"]): n["kt"] for n in whole.networks
             if n["kt"] not in (18, 20)}
    for n in pieces.networks:
        if n["kt"] in (18, 20):
            continue
        surface = surfaceof(piecegrid.get(n["name"], n["name"]))
        expect(kinds.get(surface) == n["kt"],
               f"panair: {n['name']} of class {n['kt']}, its surface {surface} {kinds.get(surface)}")
    strips = [sum(1 for n in d.networks if n["kt"] == 20) for d in (whole, pieces)]
    expect(strips[0] == strips[1] == 2, "carry-over strips, whole and in pieces: " + str(strips))
    # The wakes of a surface's pieces, root to tip, leave its trailing edge point for point: the
    # pieces' edges end to end, each shared end once, are the whole surface's edge.
    edges = {}
    for parent, points in trailingedges(whole):
        edges[surfaceof(wholegrid.get(parent, parent))] = points
    joined = {}
    found = [(piecegrid.get(parent, parent), points) for parent, points in trailingedges(pieces)]
    for parent, points in sorted(found, key=lambda f: (surfaceof(f[0]), piecenumber(f[0]))):
        surface = surfaceof(parent)
        before = joined.setdefault(surface, [])
        expect(not before or before[-1] == points[0],
               f"panair: the wake from {parent} leaves where the one before it ends")
        before += points[1:] if before else points
    expect(sorted(edges) == sorted(joined) == ["CANARD-LOWER", "TAIL-UPPER", "WING-UPPER"],
           f"panair: surfaces with wakes {sorted(edges)} and in pieces {sorted(joined)}")
    for surface, points in edges.items():
        expect(joined.get(surface) == points, "panair: the wakes of " + surface + "'s pieces leave " +
               str(joined.get(surface)) + ", the whole's " + str(points))
    wakes = [sum(1 for w in d.wakes if w["matcw"] == 0) + sum(1 for n in d.networks if n["kt"] == 18)
             for d in (whole, pieces)]
    # One wake from each of WING-UPPER's three pieces and CANARD-LOWER's two, and TAIL-UPPER's.
    expect(wakes == [3, 6], "wing wakes, whole and in pieces: " + str(wakes))


def main():
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "model.dat"), "w") as f:
            f.write(MODEL)
        status, out, err = run(folder, GRIDLOFT, stdin="model.dat\n")
        expect(status == 0, "gridloft: " + out + err)
        for step in (["join", "gridloft.wgs", "joined.wgs"], ["weld", "joined.wgs", "whole.wgs"]):
            status, out, err = run(folder, WGSTOOL, *step)
            expect(status == 0, " ".join(step) + ": " + out + err)
        if not FAILURES:
            title, nets = readtexts(os.path.join(folder, "whole.wgs"))
            expect(all(name in [n[0] for n in nets] for name in CUTS), "the surfaces to cut")
            pieces = cut(nets, CUTS)
            writetexts(os.path.join(folder, "pieces.wgs"), title, pieces)
            checks(folder)
            measures(folder)
            welds(folder, title, pieces)
            decks(folder)
    for failure in FAILURES:
        print("FAIL:", failure)
    print("surface pieces:", "failed" if FAILURES else "passed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
