#!/usr/bin/python3
"""wgstool panair's decks read back by tests/panairdeck.py, a reader written from the measured
description of how the panel code reads a deck (not from the writer): the code's own sample decks
as a check of the reader; a flat plate's deck against its text worked by hand; a rectangular
wing's deck card by card (fields, decimal points, group order, sizes, every coordinate against
the WGS file within the digits printed, the wake against the trailing edge); the example
transport's preflight; a body cut into pieces, its carry-over strip and base parts; the three
examples joined, welded and made decks of; and the inputs that must leave no deck behind.

    panair_deck.py GRIDLOFT WGSTOOL TESTSDIR
"""
import math
import os
import re
import subprocess
import sys
import tempfile

import panairabutment
import panairdeck
from wgsnetworks import readnetworks

GRIDLOFT, WGSTOOL, TESTS = sys.argv[1:4]
DATA = os.path.join(TESTS, "data", "panair")
# What was measured by running the panel code, beside the checkout (never copied into it).
SHARED = os.path.join(TESTS, "..", "..", "shared", "panair")
EXAMPLES = os.path.join(TESTS, "..", "examples")
FAILURES = []


def expect(condition, message):
    if not condition:
        FAILURES.append(message)


def gridloft(folder, script):
    done = subprocess.run([GRIDLOFT], input=script + "\n", cwd=folder, capture_output=True,
                          text=True, check=True)
    return done.stdout


def wgstool(folder, *arguments):
    done = subprocess.run([WGSTOOL, *arguments], cwd=folder, capture_output=True, text=True,
                          check=False)
    return done.returncode, done.stdout, done.stderr


def samples():
    """The reader on the code's own decks: what their cards say, read by eye."""
    ppbc = panairdeck.parse(os.path.join(SHARED, "ppbc.inp"))
    expect([(n["name"], n["kt"], n["nm"], n["nn"]) for n in ppbc.networks] ==
           [("kt5", 5, 4, 4), ("kt21", 21, 4, 4)], "ppbc networks")
    expect(ppbc.symmetry == (1.0, 0.0) and ppbc.mach == 0.6 and ppbc.cases == 2, "ppbc controls")
    expect(ppbc.alpha == [4.0, 0.0], "ppbc angles")
    expect(ppbc.networks[1]["points"][4] == (0.0, 1.0, 210.0), "ppbc second column's first point")
    swb = panairdeck.parse(os.path.join(SHARED, "swb.inp"))
    expect([n["name"] for n in swb.networks] == ["winga", "wingta", "bodyl", "bodyu", "bodyb",
                                                 "awbw"], "swb networks")
    expect([(w["parent"], w["edge"], w["matcw"], w["name"]) for w in swb.wakes] ==
           [("winga", 1, 0, "wingwk"), ("bodyl", 3, 1, "bodylwk"), ("bodyu", 3, 1, "bodyuwk")],
           "swb wakes")
    expect(swb.references == (46.0, 0.0, 0.0, 2400.0, 60.0, 40.0, 90.0), "swb references")
    expect(swb.networks[0]["points"][1] == (63.7818, 9.5807, 0.7831), "swb winga point 2")
    expect(swb.networks[1]["points"][6] == (83.333, 30.0, 0.0), "swb wingta second column")


def stoppedmessages(path):
    """The abutment messages the panel code printed: (pass, subject network, side, first point,
    last point, object network, side, first point, last point)."""
    with open(path) as f:
        lines = f.read().splitlines()
    found = []
    segment = re.compile(r"nw +(\d+) +side +(\d+) +1-st point +(\d+) +last point +(\d+)")
    for k, line in enumerate(lines):
        m = re.match(r" abtmsg +(abt...): bad object edge segment found", line)
        if not m:
            continue
        subject = [int(n) for n in segment.search(lines[k + 1]).groups()]
        obj = [int(n) for n in segment.search(lines[k + 2]).groups()]
        found.append((m.group(1), *subject, *obj))
    return found


def abutmentroute():
    """The tests' own abutment check against what the panel code printed: on the two decks it
    stopped on, each message of both passes (network, side, points of subject and object) and
    no other, and the crossed panel of the joined transport; on the decks it solved (the two
    changed by hand, its own samples, the kept fighter and plate), nothing."""
    for example, messages in (("wingbody", 3), ("missile", 16)):
        deck = panairdeck.parse(os.path.join(DATA, example + "-panair-stops.inp"))
        printed = stoppedmessages(os.path.join(SHARED, "stopped", example + ".panair.out"))
        found = sorted(panairabutment.findings(deck))
        for check in ("abtfsd", "abtdab"):
            said = sorted(tuple(m[1:]) for m in printed if m[0] == check)
            expect(len(said) == messages and found == said,
                   f"{example}: {check}: the panel code said {said}, the check finds {found}")
        built = panairabutment.networks(deck)
        expect(abs(panairabutment.tolerance(built) - {"wingbody": 1.7425e-5,
                                                      "missile": 1.7522e-5}[example]) < 5e-10,
               example + ": the tolerance the code printed")
    stopped = panairdeck.parse(os.path.join(DATA, "wingbody-panair-stops.inp"))
    expect(panairabutment.nonconvex(stopped) == [(6, 1, 1)], "the crossed panel FUSELA-2C 1 1: " +
           str(panairabutment.nonconvex(stopped)))
    for path in (os.path.join(SHARED, "solved", "wingbody.inp"),
                 os.path.join(SHARED, "solved", "missile.inp"), os.path.join(SHARED, "swb.inp"),
                 os.path.join(SHARED, "ppbc.inp"), os.path.join(DATA, "fighter.inp"),
                 os.path.join(DATA, "plate.inp")):
        deck = panairdeck.parse(path)
        expect(panairabutment.findings(deck) == [] and panairabutment.nonconvex(deck) == [],
               path + ": the code solved it, the check finds " +
               str(panairabutment.findings(deck) + panairabutment.nonconvex(deck)))


# Panels of join's making that the panel code stops on as crossed (the transport's body panel
# where the wing's lower root line's second point stands ahead of the body ring): join's to mend;
# allowed here, never required.
JOINCROSSED = {("wingbody", "FUSELA-2C", 1, 1)}


def soundlayout(deckpath, label, example=""):
    """A deck the panel code's abutment analysis accepts: no contact that starts or stops inside
    a panel side, and no crossed panel but those of join's making listed above."""
    deck = panairdeck.parse(deckpath)
    expect(panairabutment.findings(deck) == [],
           label + ": the panel code would stop on " + str(panairabutment.findings(deck)))
    built = panairabutment.networks(deck)
    crossed = [(example, built[n - 1][0], r, c) for n, r, c in panairabutment.nonconvex(deck)]
    expect(all(c in JOINCROSSED for c in crossed), label + ": crossed panels " + str(crossed))
    return deck


def rejects(text, what):
    with tempfile.NamedTemporaryFile("w", suffix=".inp", delete=False) as f:
        f.write(text)
    try:
        panairdeck.parse(f.name)
        FAILURES.append("the reader took a deck with " + what)
    except panairdeck.DeckError:
        pass
    finally:
        os.unlink(f.name)


def readerrefuses():
    """What the code stops on or misreads, which the reader must refuse too."""
    good = "$title\na\nb\n$cases\n        1.\n$end\n"
    with tempfile.NamedTemporaryFile("w", suffix=".inp", delete=False) as f:
        f.write(good)
    try:
        expect(panairdeck.parse(f.name).cases == 1, "the small good deck")
    finally:
        os.unlink(f.name)
    rejects(good.replace("        1.", "         3"), "a count without a decimal point")
    rejects(good.replace("$cases", "$Cases"), "a mixed-case group card")
    rejects(good.replace("$cases", " $cases"), "a blank before the $")
    rejects(good.replace("        1.", "\t1."), "a tab")
    rejects(good.replace("        1.", "**********"), "asterisks")
    rejects(good.replace("$end\n", ""), "no $end")
    rejects(good.replace("$cases\n", "$cases\n\n"), "a blank card")


def fieldsareclean(path):
    """Every numeric field of every data card right-justified with a decimal point, no card past
    80 columns (names aside, which begin at column 71)."""
    with open(path) as f:
        lines = f.read().split("\n")[:-1]
    for i, line in enumerate(lines, start=1):
        expect(len(line) <= 80, f"line {i} is longer than 80 columns")
        if line.startswith("$") or line.startswith("*") or i <= 3:
            continue
        numeric = line[:60]
        if not numeric[:10].strip() or numeric[:1] != " ":  # a wake card: its parent's name
            numeric = " " * 10 + numeric[10:]
        for k in range(0, len(numeric), 10):
            field = numeric[k:k + 10]
            if not field.strip():
                continue
            expect(field[0] == " " and field[-1] != " " and "." in field,
                   f"line {i} field {k // 10 + 1} '{field}'")


def printedprecision(value):
    """Half a unit of the last digit a field shows for this value (the writer's choice of digits
    seen from the reader's side: at least the five decimals of a fixed field of nine characters,
    or four significant digits)."""
    return max(abs(value) * 5e-4, 5e-6) + 1e-7


def rectangularwing(folder):
    """The rectangular wing of aspect ratio 6 (chord 1, half span 3): references, wake and points
    against values worked by hand and the WGS file."""
    script = os.path.join(folder, "rect")
    with open(script + ".dat", "w") as f:
        f.write("NAME WING\nROOTLE 0\nROOTTE 1\nROOTY 0\nTIPLE 0\nTIPTE 1\nTIPY 3\n"
                "TCROOT 0.12\nTCTIP 0.12\nSECTION 5\nROWS 12\nCOLS 10\nIROOT 2\nITIP 2\n"
                "ISPAN 4\nRIGHTTIP\nWING\n")
    gridloft(folder, "rect")
    status, report, _ = wgstool(folder, "panair", "gridloft.wgs", "rect.inp", "--mach", "0.2",
                                "--alpha", "0,4,8")
    expect(status == 0, "rectangular wing: status " + str(status) + "\n" + report)
    deckpath = os.path.join(folder, "rect.inp")
    fieldsareclean(deckpath)
    deck = panairdeck.parse(deckpath)
    order = [g for g in deck.groups]
    expect(order.index("$cas") < order.index("$ang"), "cases before the angles")
    expect(order.index("$tra") > max(i for i, g in enumerate(order) if g == "$poi"),
           "wakes after every network")
    expect(order[-1] == "$end", "$end last")
    expect(deck.symmetry == (1.0, 0.0), "a half model")
    expect(deck.mach == 0.2 and deck.cases == 3 and deck.alpha == [0.0, 4.0, 8.0], "the cases")
    expect(deck.alpc == 4.0, "the compressibility axis at the middle angle")
    # Area and span of both halves (6 x 1), chord 1, moment centre at the quarter chord.
    expect(deck.references == (0.25, 0.0, 0.0, 6.0, 6.0, 1.0, 6.0), "references " +
           str(deck.references))
    expect(deck.trefftz, "the Trefftz-plane analysis")
    grid = readnetworks(os.path.join(folder, "gridloft.wgs"))
    expect(len(deck.networks) == len(grid), "one deck network a grid network")
    for net, (name, header, values) in zip(deck.networks, grid):
        lines, points = int(header[1]), int(header[2])
        expect(net["kt"] == 1, name + " thick")
        expect((net["nm"], net["nn"]) == (points, lines), name + ": rows are points of a line")
        for k, p in enumerate(net["points"]):
            for a in range(3):
                want = values[3 * k + a]
                expect(abs(p[a] - want) <= printedprecision(want),
                       f"{name} point {k + 1}: {p[a]} against {want}")
    # The wake leaves WING-UPPER's first row: the first point of every line, which on this wing
    # is the trailing edge x = 1. It ends 10 chords behind it, at x = 11.
    expect(len(deck.wakes) == 1, "one wake")
    wake = deck.wakes[0]
    expect((wake["parent"], wake["edge"], wake["matcw"], wake["xwake"]) ==
           ("WING-UPPER", 1, 0, 11.0), "the wake card " + str(wake))
    upper = deck.networks[0]
    trailing = [upper["points"][c * upper["nm"]] for c in range(upper["nn"])]
    expect(all(p[0] == 1.0 and p[2] == 0.0 for p in trailing), "edge 1 is the trailing edge")


def plate(folder):
    """A thin flat plate of one panel, its whole deck worked by hand (tests/data/panair/
    plate.inp): a class 2 sheet, its wake from the last row (the lower surface runs forward to
    aft), its pressures on both sides counted."""
    gridloft(folder, os.path.join(DATA, "plate"))
    status, report, _ = wgstool(folder, "panair", "gridloft.wgs", "plate.inp", "--mach", "0.3",
                                "--alpha", "2,4")
    expect(status == 0, "plate: status " + str(status) + "\n" + report)
    with open(os.path.join(folder, "gridloft.wgs")) as f:
        title = f.readline().strip()[:80]
    with open(os.path.join(DATA, "plate.inp")) as f:
        expected = f.read().replace("GRIDTITLE", title)
    with open(os.path.join(folder, "plate.inp")) as f:
        written = f.read()
    expect(written == expected, "the plate's deck differs from the one worked by hand:\n" +
           written)
    expect("'PLATE-LOWER' is 'PLATE-L'" in report, "the table of names")


def transport(folder):
    """The example transport, welded: roots and the fin's tip stay open, so no deck without
    --allow-open; with it a deck the reader takes, the fin's flat cap left out."""
    gridloft(folder, os.path.join(EXAMPLES, "wingbody"))
    wgstool(folder, "weld", "gridloft.wgs", "welded.wgs")
    status, report, _ = wgstool(folder, "panair", "welded.wgs", "wb.inp", "--mach", "0.2",
                                "--alpha", "4")
    expect(status == 1 and not os.path.exists(os.path.join(folder, "wb.inp")),
           "the open transport gave a deck")
    for edge in ("'WING-INBOARD-UPPER' line 1", "'WING-INBOARD-LOWER' line 1",
                 "'TAILPLANE-UPPER' line 1", "'TAILPLANE-LOWER' line 1", "'FIN-LOWER' line 1",
                 "'FIN-LOWER' line 9"):
        expect(edge in report and "free" in report, "no error for " + edge)
    # And the wing and the tailplane, whose roots run on inside the fuselage, cross it.
    expect(report.count("  error: ") == 8, "six open edges and two crossings:\n" + report)
    for crossing in ("component 'WING-INBOARD' crosses component 'FUSELAGE'",
                     "component 'TAILPLANE' crosses component 'FUSELAGE'"):
        expect(crossing in report, "no error for " + crossing)
    status, report, _ = wgstool(folder, "panair", "welded.wgs", "wb.inp", "--mach", "0.2",
                                "--alpha", "4", "--allow-open")
    # --allow-open lets the open edges through as warnings and nothing else: the crossings stay
    # errors, and the refusal does not offer the option again. The plan is reported all the
    # same: the base's wake off the body's rim, the flat fin cap left out.
    expect(status == 1 and not os.path.exists(os.path.join(folder, "wb.inp")),
           "--allow-open wrote a deck for crossing components: status " + str(status))
    expect(report.count("  warning: ") == 6 and report.count("  error: ") == 2 and
           all("crosses" in l for l in report.splitlines() if l.startswith("  error: ")),
           "--allow-open: six open edges as warnings, two crossings as errors:\n" + report)
    expect("--allow-open" not in report.splitlines()[-1], "the refusal offers --allow-open")
    expect("'FUSELAGE-W': wake from 'FUSELAGE' edge 2" in report, "the base wake")
    expect("left out: network 12 'FIN-TIP(R)'" in report, "the flat fin cap left out")


def refusals(folder):
    """Inputs that must leave no deck: the exit status the help gives, and nothing written."""
    gridloft(folder, os.path.join(DATA, "plate"))
    cases = [
        (["--alpha", "1,2,3,4,5"], 2, "five cases"),
        (["--alpha", "1", "--beta", "2"], 1, "sideslip on a half model"),
        (["--alpha", "1,2", "--beta", "2"], 2, "a sideslip for one case of two"),
        (["--alpha", "1", "--mach", "1.2"], 2, "a supersonic Mach number"),
        (["--alpha", "1", "--sref", "inf"], 2, "an infinite reference area"),
        # Values as the deck would hold them: 0.99999999 is written "1.", sonic.
        (["--alpha", "1", "--mach", "0.99999999"], 2, "a Mach number written as 1"),
        (["--alpha", "1", "--cref", "0"], 2, "a reference chord of 0"),
        (["--alpha", "1", "--cref", "-5"], 2, "a negative reference chord"),
        (["--alpha", "1", "--sref", "-1"], 2, "a negative reference area"),
        (["--alpha", "1", "--bref", "0"], 2, "a reference span of 0"),
    ]
    for extra, want, what in cases:
        arguments = ["panair", "gridloft.wgs", "bad.inp", "--mach", "0.3"] + extra
        status, _, _ = wgstool(folder, *arguments)
        expect(status == want, f"{what}: status {status}, not {want}")
        expect(not os.path.exists(os.path.join(folder, "bad.inp")), what + ": a deck was left")
    with open(os.path.join(folder, "fine.dat"), "w") as f:
        f.write("NAME FINE\nROWS 500\nCOLS 2\nWING\n")
    gridloft(folder, "fine")
    status, report, _ = wgstool(folder, "panair", "gridloft.wgs", "bad.inp", "--mach", "0.3",
                                "--alpha", "1")
    expect(status == 1 and "400" in report, "501 points on an edge: status " + str(status))
    expect(not os.path.exists(os.path.join(folder, "bad.inp")), "a deck over a limit was left")
    with open(os.path.join(folder, "notes.inp"), "w") as f:
        f.write("my own notes\n")
    status, _, _ = wgstool(folder, "panair", "gridloft.wgs", "notes.inp", "--mach", "0.3",
                           "--alpha", "1")
    with open(os.path.join(folder, "notes.inp")) as f:
        expect(status == 2 and f.read() == "my own notes\n", "a file wgstool did not write")


def titles(folder):
    """The two title cards hold the file's name and its title line, each one card: a blank title
    line and a name with a line break in it (which would end the card and shift every card
    after it) make cards the reader takes, the break a blank."""
    gridloft(folder, os.path.join(DATA, "plate"))
    with open(os.path.join(folder, "gridloft.wgs")) as f:
        lines = f.read().split("\n")
    name = "two\nlines.wgs"
    with open(os.path.join(folder, name), "w") as f:
        f.write("\n".join(["   "] + lines[1:]))
    status, report, _ = wgstool(folder, "panair", name, "t.inp", "--mach", "0.3", "--alpha", "4")
    expect(status == 0, "blank title: status " + str(status) + "\n" + report)
    if status != 0:
        return
    try:
        deck = panairdeck.parse(os.path.join(folder, "t.inp"))
    except panairdeck.DeckError as e:
        FAILURES.append("the titled deck: " + str(e))
        return
    expect([t.rstrip() for t in deck.title] == ["wgstool panair deck from two lines.wgs", "(no title)"],
           "the title cards " + str(deck.title))
    expect(deck.groups[1] == "$dat", "the card after the title " + str(deck.groups))


def zplane(folder):
    """The plate (a thin sheet in z = 0) with its header asking for the image in z = 0: it lies
    in that plane of symmetry, so it is left out as a sheet in y = 0 of a half model is, and with
    no network left there is no deck."""
    gridloft(folder, os.path.join(DATA, "plate"))
    with open(os.path.join(folder, "gridloft.wgs")) as f:
        lines = f.read().split("\n")
    expect(lines[2].endswith("    1"), "the plate's header asks for the image in y = 0: " + lines[2])
    lines[2] = lines[2][:-1] + "2"
    with open(os.path.join(folder, "z.wgs"), "w") as f:
        f.write("\n".join(lines))
    status, report, _ = wgstool(folder, "panair", "z.wgs", "z.inp", "--mach", "0.3", "--alpha", "4")
    expect("imaged about z = 0" in report and
           "left out: network 1 'PLATE-LOWER' lies in the plane of symmetry z = 0" in report,
           "the plate in z = 0:\n" + report)
    expect(status == 1 and "error: no network is left" in report and
           not os.path.exists(os.path.join(folder, "z.inp")), "a deck of no network:\n" + report)


def facinginward(folder):
    """The cruciform tail of the check fixtures, whose second and fourth tip caps face into their
    fins: the panel code would solve it wrongly without a word, so no deck, naming both caps,
    with --allow-open too."""
    cruciform = os.path.join(TESTS, "data", "check", "cruciform.wgs")
    given = ["--mach", "0.2", "--alpha", "2", "--sref", "1", "--bref", "1", "--cref", "1",
             "--xref", "0", "--yref", "0", "--zref", "0"]
    status, report, _ = wgstool(folder, "panair", cruciform, "c.inp", *given)
    inward = [line for line in report.splitlines() if "faces inward" in line]
    expect(len(inward) == 2 and "'F2-TIP(R)'" in inward[0] and "'F4-TIP(R)'" in inward[1] and
           all(line.startswith("  error: ") for line in inward), "the caps facing in:\n" + report)
    expect(status == 1 and not os.path.exists(os.path.join(folder, "c.inp")),
           "a deck for caps facing in")
    # The caps' roots and the fins' roots are open: that much --allow-open lets through, not
    # the caps facing in.
    status, report, _ = wgstool(folder, "panair", cruciform, "c.inp", *given, "--allow-open")
    expect(status == 1 and report.count("  warning: ") == 8 and report.count("  error: ") == 2 and
           not os.path.exists(os.path.join(folder, "c.inp")), "--allow-open:\n" + report)


MIDWING = ("NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\nSHAPE 1\n"
           "NFS 21\nNTHETA 12\nBASENET\nBODY\nNAME WING\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\n"
           "COLS 6\nROOTLE 3\nROOTTE 6\nROOTY 0\nROOTZ 0\nTIPLE 4.5\nTIPTE 6.5\nTIPY 4\nTIPZ 0.2\n"
           "LEFTTIP\nRIGHTTIP\nWING\n")


def joinedwing(folder):
    """The whole way: gridloft, join, weld, check, panair, on a mid wing on a tube of radius 1
    (nose and tail 2 long, base radius 0.4 at x = 10). The deck needs no --allow-open; its bases
    are class 5 with their wakes; the strip between the body's line behind the trailing edge and
    the wing wake's inner side is a carry-over wake, from where the line leaves the cylinder."""
    with open(os.path.join(folder, "midwing.dat"), "w") as f:
        f.write(MIDWING)
    gridloft(folder, "midwing")
    for step in (["join", "gridloft.wgs", "joined.wgs"], ["weld", "joined.wgs", "welded.wgs"]):
        status, report, err = wgstool(folder, *step)
        expect(status == 0, " ".join(step) + ": " + report + err)
    status, report, _ = wgstool(folder, "check", "welded.wgs", "--strict")
    expect(status == 0 and " 0 free, " in report, "the joined wing is not closed:\n" + report)
    status, report, _ = wgstool(folder, "panair", "welded.wgs", "wing.inp", "--mach", "0.3",
                                "--alpha", "0,4")
    expect(status == 0, "the joined wing: status " + str(status) + "\n" + report)
    if status != 0:
        return
    deckpath = os.path.join(folder, "wing.inp")
    fieldsareclean(deckpath)
    deck = panairdeck.parse(deckpath)
    soundlayout(deckpath, "the joined wing")
    kinds = sorted(n["kt"] for n in deck.networks)
    expect(kinds.count(5) == 2 and kinds.count(20) == 1 and kinds.count(18) == 1 and
           kinds.count(1) == len(kinds) - 4, "classes " + str(kinds))
    chord = deck.references[5]
    # The wakes end 10 reference chords behind the base at x = 10.
    expect(all(abs(w["xwake"] - (10 + 10 * chord)) < 1e-4 for w in deck.wakes), "wake ends")
    expect([w for w in deck.wakes if w["matcw"] == 0] == [], "the wing's wake is given with its points")
    # The body's line runs along the wing wake's inner side from the trailing edge to x = 8,
    # where the strip takes over: the wake is given with its points, a row at x = 8 on that side
    # and at the same fraction of every column's length (10 + 10 chords from each trailing-edge
    # point), the trailing edge its first row (the upper surface's first row, column for column).
    named = {n["name"]: n for n in deck.networks}
    wake = [n for n in deck.networks if n["kt"] == 18][0]
    upper = named["WING-UPPER"]
    edge = upper["points"][::upper["nm"]]
    expect((wake["nm"], wake["nn"], wake["matcw"]) == (3, len(edge), 0), "the wake's size")
    end = 10 + 10 * chord
    inner = wake["points"][:3]
    fraction = (8 - edge[0][0]) / (end - edge[0][0])
    for c, p in enumerate(edge):
        column = wake["points"][3 * c:3 * c + 3]
        want = [p, (p[0] + fraction * (end - p[0]), p[1], p[2]), (end, p[1], p[2])]
        expect(all(abs(q[a] - w[a]) <= printedprecision(w[a]) + 2e-5 for q, w in zip(column, want)
                   for a in range(3)), f"the wake's column {c + 1}: {column} against {want}")
    expect(abs(inner[1][0] - 8) < 1e-5, "the row at x = 8 on the inner side " + str(inner))
    for w in (w for w in deck.wakes if w["matcw"] == 1):
        base = named[w["parent"]]
        rim = base["points"][:base["nm"]]  # edge 4: its first column
        expect(base["kt"] == 5 and w["edge"] == 4 and
               all(abs(p[0] - 10) < 1e-5 and abs(math.hypot(p[1], p[2]) - 0.4) < 1e-5 for p in rim),
               "a base wake off the rim: " + str(w))
    strip = [n for n in deck.networks if n["kt"] == 20][0]
    body, side = strip["points"][:strip["nm"]], strip["points"][strip["nm"]:]
    # The trailing edge x = 6 + t / 2, y = 4 t, z = t / 5 meets y^2 + z^2 = 1 at
    # t = 1 / sqrt(16.04): x 6.12484, y 0.998752, z 0.0499376. The wake's side keeps that y and z;
    # the body's line keeps them too along the cylinder up to x = 8, where the tail begins and
    # the strip with it; it follows the stations every 0.5 to the base and on to the wakes' end.
    t = 1 / math.sqrt(16.04)
    expect(all(abs(p[1] - 4 * t) < 1e-5 and abs(p[2] - t / 5) < 1e-5 for p in side), "its side")
    expect([round(p[0], 4) for p in body[:-1]] == [8.0, 8.5, 9.0, 9.5, 10.0], "its stations")
    expect(body[0] == side[0] and abs(math.hypot(body[-1][1], body[-1][2]) - 0.4) < 1e-5,
           "its ends")


# A body of half rings cut into pieces, as join cuts one at every component's leading and
# trailing edge and around it between the components: rings from the top (angle 0) down to the
# bottom (180) of the y >= 0 half, x along the axis. Its radius is 0 at the nose x = 0, 1 from
# x = 1 to the trailing edge x = 3, then 1 - (x - 3) / 4 to the base x = 6 (0.75 at 4, 0.5 at 5,
# 0.375 at 5.5, 0.25 at 6), all exact in binary. Bands around: 0 to 90 degrees (the wing's root
# lies at 90, y = radius, z = 0), 90 to 150, 150 to 180, each of two panels (a band of one panel
# on a cone would be a flat sheet); slabs along x between the stations listed, three of them
# behind the trailing edge.
BANDS = [(0, 45, 90), (90, 120, 150), (150, 165, 180)]
SLABS = [(0, 1, 2), (2, 2.5, 3), (3, 4), (4, 5), (5, 5.5, 6)]


def ringpoint(x, angle):
    """The point at `angle` degrees from the top of the ring at x; 0 is written 0."""
    r, a = radius(x), math.radians(angle)
    return (x, round(r * math.sin(a), 9) + 0.0, round(r * math.cos(a), 9) + 0.0)


def radius(x):
    return min(x, 1.0) if x <= 3 else 1 - (x - 3) / 4


def wgstext(networks):
    """A WGS file of the networks [(name, [[(x, y, z) of each point] of each line])], each asking
    for its image in y = 0, a point a text line."""
    out = ["pieces of a body behind a thin wing, written by hand"]
    for number, (name, lines) in enumerate(networks, start=1):
        out.append("'" + name + "'")
        out.append(f"{number} {len(lines)} {len(lines[0])} 0 0 0 0 0 0 0 1 1 1 1")
        out += [f"{x:.8f} {y:.8f} {z:.8f}" for line in lines for (x, y, z) in line]
    return "\n".join(out) + "\n"


def piecedbody(folder):
    """A thin wing (chord 1 from x = 2 to 3 at z = 0, from the body's side y = 1 to y = 3) on the
    body above, its root abutting the pieces' edges at 90 degrees, the base closed in one part per
    band (FUSELAGE-BASE, FUSELA-B2, FUSELA-B3). Every edge abuts or is a thin sheet's, so the deck
    needs no --allow-open. The line behind the trailing edge is three edges end to end (at x = 3
    to 4, 4 to 5, and 5, 5.5, 6): the one carry-over strip follows all of them from the trailing
    edge, where the taper at once parts the line from the wake's side, to the base and on to the
    wakes' end, 10 reference chords (the wing's chord, 1) behind x = 6: x = 16. Its second column
    is the wake's side, y = 1 and z = 0 at the same x. The three base parts are class 5, each
    with its wake from its own rim (edge 4, no body of its name shares it)."""
    networks = []
    for s, stations in enumerate(SLABS, start=1):
        for b, angles in enumerate(BANDS):
            lines = [[ringpoint(x, a) for a in angles] for x in stations]
            networks.append((f"FUSELA-{s}{'ABC'[b]}", lines))
    networks.append(("WING-LOWER", [[(x, y, 0.0) for x in (2, 2.5, 3)] for y in (1, 3)]))
    for name, angles in zip(("FUSELAGE-BASE", "FUSELA-B2", "FUSELA-B3"), BANDS):
        rim = [ringpoint(6.0, a) for a in angles]
        networks.append((name, [rim, [(6.0, 0.0, 0.0)] * len(rim)]))
    with open(os.path.join(folder, "pieces.wgs"), "w") as f:
        f.write(wgstext(networks))
    # Only the wing's leading edge, tip and trailing edge are free (its root abuts two pieces).
    status, report, _ = wgstool(folder, "check", "pieces.wgs")
    expect(status == 0 and " 0 partial, 0 with a gap, 3 free, " in report, "the pieces:\n" + report)
    status, report, _ = wgstool(folder, "panair", "pieces.wgs", "pieces.inp", "--mach", "0.3",
                                "--alpha", "4")
    expect(status == 0, "the pieced body: status " + str(status) + "\n" + report)
    if status != 0:
        return
    deckpath = os.path.join(folder, "pieces.inp")
    fieldsareclean(deckpath)
    deck = panairdeck.parse(deckpath)
    expect(deck.references[5] == 1.0, "the reference chord " + str(deck.references))
    strips = [n for n in deck.networks if n["kt"] == 20]
    expect(len(strips) == 1, "carry-over strips: " + str(len(strips)))
    if len(strips) != 1:
        return
    strip = strips[0]
    body = [(3, 1, 0), (4, 0.75, 0), (5, 0.5, 0), (5.5, 0.375, 0), (6, 0.25, 0), (16, 0.25, 0)]
    side = [(x, 1, 0) for (x, _, _) in body]
    expect((strip["nm"], strip["nn"]) == (len(body), 2), "the strip's size " +
           str((strip["nm"], strip["nn"])))
    expect(len(strip["points"]) == 2 * len(body) and
           all(abs(p[a] - q[a]) <= printedprecision(q[a])
               for p, q in zip(strip["points"], body + side) for a in range(3)),
           "the strip's points " + str(strip["points"]))
    kinds = sorted(n["kt"] for n in deck.networks)
    expect(kinds == [1] * 15 + [2, 5, 5, 5, 20], "classes " + str(kinds))
    # Each base part's wake leaves its rim (edge 4, its first column): x = 6, radius 0.25.
    named = {n["name"]: n for n in deck.networks}
    basewakes = [w for w in deck.wakes if w["matcw"] == 1]
    expect(sorted(named[w["parent"]]["kt"] for w in basewakes) == [5, 5, 5], "base wakes " +
           str(basewakes))
    for w in basewakes:
        rim = named[w["parent"]]["points"][:named[w["parent"]]["nm"]]
        expect(w["edge"] == 4 and w["xwake"] == 16.0 and
               all(abs(p[0] - 6) < 1e-6 and abs(math.hypot(p[1], p[2]) - 0.25) < 1e-6
                   for p in rim), "a base wake off the rim: " + str(w))
    wing = [(w["parent"], w["edge"], w["xwake"]) for w in deck.wakes if w["matcw"] == 0]
    expect(wing == [("WING-LOWER", 3, 16.0)], "the wing's wake " + str(wing))


EXAMPLEDECKS = (
    # example, the panel-code options, carry-over strips (one per wing and tailplane beside the
    # fuselage; none on the missile, whose fins end 0.02 ahead of its base on its cylinder), and
    # the crossed panels join leaves, on which the panel code would stop and panair refuses.
    ("wingbody", ["--mach", "0.5", "--alpha", "0,4"], 2, 0),
    ("fighter", ["--mach", "0.5", "--alpha", "0,4"], 2, 0),
    ("missile", ["--mach", "0.5", "--alpha", "0,4", "--beta", "0,2"], 0, 0),
)


def masked(text):
    """A deck's text with the clock times of its title left out."""
    return re.sub(r" on [0-2][0-9]:[0-5][0-9] [ 0-3][0-9][A-Z][a-z][a-z][0-9]{4}", " on TIME", text)


def exampledecks(folder):
    """The three examples the whole way: gridloft, join, weld, panair, with no --allow-open. Each
    deck read back: every network of the welded grid that the deck keeps is in it, in order, its
    points within the printed digits; the pieces of the re-made body are thick; every base is
    class 5 with its wake off its rim; a wake from every upper surface's trailing edge; the
    carry-over strips. The decks are kept as fixtures (tests/data/panair/EXAMPLE.inp, clock
    times masked); REGENERATE=1 writes them anew."""
    for example, options, strips, crossed in EXAMPLEDECKS:
        where = os.path.join(folder, example)
        os.makedirs(where)
        gridloft(where, os.path.join(EXAMPLES, example))
        for step in (["join", "gridloft.wgs", "joined.wgs"], ["weld", "joined.wgs", "welded.wgs"]):
            status, report, err = wgstool(where, *step)
            expect(status == 0, example + ": " + " ".join(step) + ": " + report + err)
        status, report, err = wgstool(where, "panair", "welded.wgs", example + ".inp", *options)
        if crossed:
            # Every error is a crossed panel: the wakes are laid out as the panel code takes them.
            errors = [l for l in report.splitlines() if l.startswith("  error: ")]
            nonconvex = [l for l in errors if "(nonconvex panel error)" in l]
            expect(status == 1 and len(nonconvex) == crossed and errors == nonconvex,
                   example + ": crossed panels:\n" + report)
            expect(not os.path.exists(os.path.join(where, example + ".inp")),
                   example + ": a refused deck was left")
            continue
        expect(status == 0, example + ": panair: status " + str(status) + "\n" + report + err)
        if status != 0:
            continue
        deckpath = os.path.join(where, example + ".inp")
        fieldsareclean(deckpath)
        deck = panairdeck.parse(deckpath)
        grid = readnetworks(os.path.join(where, "welded.wgs"))
        leftout = [int(n) for n in re.findall(r"left out: network (\d+) ", report)]
        kept = [g for k, g in enumerate(grid) if k + 1 not in leftout]
        soundlayout(deckpath, example, example)
        surfaces = [n for n in deck.networks if n["kt"] not in (18, 20)]
        expect(len(surfaces) == len(kept), example + ": one deck network a kept grid network")
        renamed = dict(re.findall(r"name: '([^']*)' is '([^']*)' in the deck", report))
        for net, (name, header, values) in zip(surfaces, kept):
            expect(net["name"] == renamed.get(name, name), example + ": " + name + " named " + net["name"])
            lines, points = int(header[1]), int(header[2])
            expect((net["nm"], net["nn"]) == (points, lines), example + ": " + name + " size")
            for k, p in enumerate(net["points"]):
                for a in range(3):
                    want = values[3 * k + a]
                    expect(abs(p[a] - want) <= printedprecision(want),
                           f"{example}: {name} point {k + 1}: {p[a]} against {want}")
            if re.search(r"-[0-9]+[A-Z]$", name):
                expect(net["kt"] == 1, example + ": the body's piece " + name + " thick")
        bases = [n["name"] for n in deck.networks if n["kt"] == 5]
        expect(bases and sorted(w["parent"] for w in deck.wakes if w["matcw"] == 1) == sorted(bases),
               example + ": a wake behind every base")
        # A wake from every upper surface's trailing edge: generated, or given with its points
        # (its first row the upper surface's first, column for column) where a contact along
        # its side needs a row of its own.
        uppers = [renamed.get(g[0], g[0]) for g in kept if g[0].endswith("-UPPER")]
        wingwakes = [(w["parent"], w["edge"]) for w in deck.wakes if w["matcw"] == 0]
        named = {n["name"]: n for n in deck.networks}
        for wake in (n for n in deck.networks if n["kt"] == 18):
            first = wake["points"][::wake["nm"]]
            parents = [u for u in uppers if named[u]["points"][::named[u]["nm"]] == first]
            expect(wake["matcw"] == 0 and len(parents) == 1, example + ": the wake " +
                   wake["name"] + " leaves no upper surface's trailing edge")
            wingwakes += [(p, 1) for p in parents]
        expect(sorted(wingwakes) == sorted((u, 1) for u in uppers),
               example + ": a wake from every upper surface's trailing edge " + str(wingwakes))
        expect(sum(1 for n in deck.networks if n["kt"] == 20) == strips,
               example + ": carry-over strips")
        notes = [l for l in report.splitlines() if l.startswith("  note: bases ")]
        expect(len(notes) == 1 and len(re.findall(r"'[^']*'", notes[0].split(" have ")[0])) == len(bases),
               example + ": one note naming every part of the base: " + str(notes))
        names = [n["name"] for n in deck.networks] + [w["name"] for w in deck.wakes]
        expect(len(set(names)) == len(names) and all(len(n) <= 10 for n in names),
               example + ": names unique in 10 characters")
        with open(deckpath) as f:
            text = masked(f.read())
        fixture = os.path.join(DATA, example + ".inp")
        if os.environ.get("REGENERATE"):
            with open(fixture, "w") as f:
                f.write(text)
        with open(fixture) as f:
            expect(f.read() == text, example + ": the deck differs from " + fixture)


def main():
    samples()
    readerrefuses()
    abutmentroute()
    for test in (rectangularwing, plate, transport, refusals, titles, zplane, facinginward, joinedwing,
                 piecedbody, exampledecks):
        with tempfile.TemporaryDirectory() as folder:
            test(folder)
    for failure in FAILURES:
        print("FAIL:", failure)
    print("panair decks:", "failed" if FAILURES else "passed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
