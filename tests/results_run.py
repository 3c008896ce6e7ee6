#!/usr/bin/python3
"""wgstool results against what PANAIR printed, read here by a reader of the test's own (regular
expressions over panair.out and ffmf, nothing shared with the command): on the fighter's run every
number of the text, JSON and CSV reports equals PANAIR's, body axes worked by hand for the wing
at 4 degrees, the components' sums against the networks' totals and PANAIR's input-configuration
table; the two stopped runs exit 1 naming the networks by their WGS names; a solved run with a
deck of its own beside it; and the inputs that are not a run: exit 1, a message, nothing written.

    results_run.py GRIDLOFT WGSTOOL SOURCEDIR

The runs are read from ../shared/panair beside the checkout; without them the test is skipped.
"""
import csv
import io
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

GRIDLOFT, WGSTOOL, SOURCE = sys.argv[1:4]
SHARED = os.path.join(SOURCE, "..", "shared", "panair")
FIGHTER = os.path.join(SHARED, "results", "fighter")
DECKS = os.path.join(SOURCE, "tests", "data", "panair")
FAILURES = []


def expect(condition, message):
    if not condition:
        FAILURES.append(message)


def wgstool(folder, *arguments):
    done = subprocess.run([WGSTOOL, *arguments], cwd=folder, capture_output=True, text=True,
                          check=False)
    return done.returncode, done.stdout, done.stderr


def welded(folder, example):
    """The model the example's kept deck was written from: gridloft, join and weld as they were
    when the panel code ran it, kept in tests/data/results (the runs belong to that grid, not to
    whatever today's join makes of the example)."""
    return os.path.join(SOURCE, "tests", "data", "results", example + ".wgs")


# ---- the test's own reading of PANAIR's files ---------------------------------------------------

NUMBER = r"(-?\d+\.\d+(?:E[-+]\d+)?)"


def fullconfiguration(path):
    """The full-configuration table: {solution: {name: text}} with PANAIR's digits as text."""
    text = open(path).read()
    table = text[text.index("full configuration forces and moments summary"):]
    rows = {}
    pattern = re.compile(r"^ +(\d+) +" + r" +".join([NUMBER] * 8) + r" *\n +" +
                         r" +".join([NUMBER] * 4) + r" *\n(?:\s*\n)*(?: Trefftz plane analysis: +cl = +" +
                         NUMBER + r" +cdi = +" + NUMBER + r" +eff = +" + NUMBER + r")?", re.M)
    for m in pattern.finditer(table):
        names = ["alpha", "beta", "cl", "cdi", "cy", "fx", "fy", "fz", "mx", "my", "mz", "area",
                 "tcl", "tcdi", "eff"]
        rows[int(m.group(1))] = dict(zip(names, m.groups()[1:]))
    refs = re.search(r"sref = +" + NUMBER + r" xref = +" + NUMBER + r" yref = +" + NUMBER +
                     r" zref = +" + NUMBER + r"\s+cref = +" + NUMBER + r" bref = +" + NUMBER +
                     r" dref = +" + NUMBER, table)
    return rows, [float(v) for v in refs.groups()]


def inputconfiguration(path):
    """The input-configuration table of panair.out: {solution: [cl, cdi, cy, fx, fy, fz, mx, my, mz]}."""
    text = open(path).read()
    start = text.index("input configuration forces and moments summary")
    table = text[start:text.index("full configuration", start)]
    rows = {}
    for m in re.finditer(r"^ +(\d+) +" + r" +".join([NUMBER] * 8) + r" *\n +" + r" +".join([NUMBER] * 4),
                         table, re.M):
        rows[int(m.group(1))] = [float(v) for v in m.groups()[3:12]]
    return rows


def networktotals(path):
    """Each network's total (the third row) in each solution: {solution: {network: [7 numbers]}}."""
    text = open(path).read()
    result = {}
    for part in re.split(r"simultaneous solution number +", text)[1:]:
        solution = int(part.split()[0])
        blocks = re.findall(r"force / moment data for network +(\d+)\s+totals for network[^\n]*\n"
                            r"\s*(?:[^\n]*\n\s*){2}([^\n]*)\n", part)
        result[solution] = {int(n): [float(v) for v in row.split()] for n, row in blocks}
    return result


def agps(path):
    """Each block's rows: [(network, column, row, x, y, z, [cp...])] in the file's order."""
    rows, block = [], None
    for line in open(path):
        m = re.match(r"n(\d+)c(\d+)\s*$", line)
        if m:
            block = (int(m.group(1)), int(m.group(2)))
            continue
        fields = line.split()
        if block and fields and re.match(r"\d+$", fields[0]):
            v = [float(f) for f in fields[1:]]
            rows.append((block[0], block[1], int(fields[0]), v[0], v[1], v[2], v[3:]))
    return rows


def badsegments(path):
    """The distinct (subject, object) pairs of `bad object edge segment found`."""
    text = open(path).read()
    return set(re.findall(r"subject edge segment: +nw +(\d+) +side (\d)[^\n]*\n +object edge "
                          r"segment: +nw +(\d+) +side (\d)", text))


# ---- the tests ----------------------------------------------------------------------------------

def same(printed, value, what):
    """A number results printed against PANAIR's text for it (its digits, read as a number)."""
    expect(abs(float(printed) - float(value)) <= 1e-12 * (1 + abs(float(value))),
           what + ": " + str(printed) + " where PANAIR printed " + str(value))


def negated(text):
    return str(-float(text))


def fighter(folder):
    model = welded(folder, "fighter")
    rows, refs = fullconfiguration(os.path.join(FIGHTER, "ffmf"))
    expect(sorted(rows) == [1, 2], "ffmf read: solutions " + str(sorted(rows)))
    listing = os.path.join(FIGHTER, "panair.out")
    expect(fullconfiguration(listing)[0] == rows, "panair.out's table is ffmf's")

    status, out, err = wgstool(folder, "results", FIGHTER, "--model", model, "--json")
    expect(status == 0 and err == "", "fighter --json: status " + str(status) + " " + err)
    report = json.loads(out)
    expect(report["solved"] and report["halfmodel"], "solved, half model")
    r = report["references"]
    for key, value in zip(["area", "span", "chord", "yawspan"], [refs[0], refs[5], refs[4], refs[6]]):
        same(r[key], value, "reference " + key)
    for k, value in enumerate(refs[1:4]):
        same(r["centre"][k], value, "moment centre " + str(k))
    for s in report["solutions"]:
        row = rows[s["number"]]
        what = "solution " + str(s["number"]) + " "
        same(s["mach"], 0.5, what + "Mach")
        for key, name in (("alpha", "alpha"), ("beta", "beta"), ("CL", "cl"), ("CD", "cdi"),
                          ("CY", "cy"), ("Cm", "my")):
            same(s[key], row[name], what + key)
        same(s["Cl"], negated(row["mx"]), what + "Cl = -mx")
        same(s["Cn"], negated(row["mz"]), what + "Cn = -mz")
        for key, name in (("CL", "tcl"), ("CDi", "tcdi"), ("e", "eff")):
            same(s["trefftz"][key], row[name], what + "Trefftz " + key)
        for name in ("cl", "cdi", "cy", "fx", "fy", "fz", "mx", "my", "mz", "area"):
            same(s["panair"][name], row[name], what + "PANAIR's " + name)

    # The text table and the CSV: each number as PANAIR printed it.
    status, text, _ = wgstool(folder, "results", FIGHTER, "--model", model)
    expect(status == 0, "fighter text: status " + str(status))
    printed = re.search(r"references: area (\S+), span (\S+) \(roll\), (\S+) \(yaw\), chord (\S+), "
                        r"moment centre \((\S+), (\S+), (\S+)\)", text)
    expect(printed is not None, "the references line:\n" + text)
    if printed:
        for k, value in zip([1, 2, 3, 4, 5, 6, 7], [refs[0], refs[5], refs[6], refs[4], refs[1], refs[2], refs[3]]):
            same(printed.group(k), value, "text reference " + str(k))
    table = [line.split() for line in text.splitlines() if re.match(r" +[12] +0\.5 ", line)]
    expect(len(table) == 2, "two rows of solutions in the text:\n" + text)
    for fields in table:
        row = rows[int(fields[0])]
        expected = ["0.5", row["alpha"], row["beta"], row["cl"], row["cdi"], row["cy"],
                    negated(row["mx"]), row["my"], negated(row["mz"]), row["tcl"], row["tcdi"], row["eff"]]
        expect(len(fields) == 13, "a row of 13 numbers: " + str(fields))
        for k, (printed, value) in enumerate(zip(fields[1:], expected)):
            same(printed, value, "text row " + fields[0] + " column " + str(k + 2))
    status, out, _ = wgstool(folder, "results", FIGHTER, "--model", model, "--csv")
    polar = list(csv.DictReader(io.StringIO(out)))
    expect(status == 0 and len(polar) == 2, "two CSV rows: " + out)
    for p in polar:
        row = rows[int(p["solution"])]
        for key, name in (("CL", "cl"), ("CD", "cdi"), ("Cm", "my"), ("trefftz_CL", "tcl"),
                          ("trefftz_CDi", "tcdi"), ("span_efficiency", "eff"), ("panair_fz", "fz"),
                          ("panair_mx", "mx"), ("area", "area")):
            same(p[key], row[name], "CSV " + p["solution"] + " " + key)

    # Components: the deck's networks 1-21 are the body's pieces, 25-27 the wing, 28-30 the
    # stabilator (its $points cards); 22-24, the bases, are not in PANAIR's totals.
    groups = {"FUSELAGE": range(1, 22), "WING": range(25, 28), "STABILATOR": range(28, 31)}
    totals = networktotals(listing)
    inputs = inputconfiguration(listing)
    components = {c["name"]: c for c in report["components"]}
    expect(sorted(components) == sorted(groups), "components " + str(sorted(components)))
    expect(components["WING"]["networks"] == ["WING-UPPER", "WING-LOWER", "WING-TIP(R)"] and
           components["STABILATOR"]["networks"][2] == "STABILATOR-TIP(R)" and
           components["FUSELAGE"]["networks"][0] == "FUSELA-1A", "WGS names of the networks")
    expect(report["uncounted"] == ["FUSELAGE-BASE", "FUSELA-B2", "FUSELA-B3"],
           "bases not counted: " + str(report["uncounted"]))
    for name, networks in groups.items():
        for s in (1, 2):
            sums = [sum(totals[s][n][k] for n in networks) for k in range(7)]
            got = components[name]["solutions"][s - 1]["panair"]
            for k, key in enumerate(["area", "fx", "fy", "fz", "mx", "my", "mz"]):
                expect(abs(got[key] - sums[k]) < 2e-6, name + " solution " + str(s) + " " + key +
                       ": " + str(got[key]) + " against " + str(sums[k]))
    # Every counted network together is PANAIR's input-configuration table, within the rounding
    # of 27 network totals printed to 5 decimals.
    for s in (1, 2):
        counted = report["counted"][s - 1]
        for k, key in enumerate(["CL", "CD", "CY"]):
            expect(abs(counted[key] - inputs[s][k]) < 2e-4, "counted " + key + " solution " + str(s))

    # The wing at 4 degrees worked by hand from its networks' totals in panair.out (25, 26, 27):
    #   fx = -0.00133 + 0.00085 + 0 = -0.00048     fz = 0.06926 + 0.02108 + 0 = 0.09034
    #   fy = 0.00339 - 0.00143 + 0.00161 = 0.00357
    #   mx = 0.01848 + 0.00495 - 0 = 0.02343       my = -0.00900 + 0.00205 + 0 = -0.00695
    #   mz = 0.00047 - 0.00008 + 0.00061 = 0.00100
    #   CL = fz cos 4 - fx sin 4 = 0.09034 * 0.997564 + 0.00048 * 0.069756 = 0.090154
    #   CD = fx cos 4 + fz sin 4 = -0.000479 + 0.006302 = 0.005823
    #   body axes (x forward, z down): Cl = -mx = -0.02343, Cm = my = -0.00695, Cn = -mz = -0.00100
    wing = components["WING"]["solutions"][1]
    for key, value in (("CL", 0.090154), ("CD", 0.005823), ("CY", 0.00357), ("Cl", -0.02343),
                       ("Cm", -0.00695), ("Cn", -0.00100)):
        expect(abs(wing[key] - value) < 2e-6, "the wing at 4 degrees by hand: " + key + " " +
               str(wing[key]) + " where the hand gives " + str(value))

    # PANAIR's two warnings (abutments 74 and 76), each wake named after its WGS network.
    warnings = report["warnings"]
    expect(len(warnings) == 2 and "'WING-UPPER'" in warnings[0] and
           "'STABILATOR-UPPER'" in warnings[1] and "abutment 74" in warnings[0],
           "the unabutted wake sides: " + str(warnings))


def pressures(folder):
    """The .vtu read back by VTK: Cp of each solution equal to agps's at every grid point of the
    surface networks (the deck's classes 1 and 5; wakes and carry-over strips left out), the
    points where agps has them, one quadrilateral a panel."""
    try:
        import vtk
        from vtk.util.numpy_support import vtk_to_numpy
    except ImportError:
        print("results: VTK missing, the .vtu not read back")
        return
    sys.path.insert(0, os.path.join(SOURCE, "tests"))
    import panairdeck
    model = welded(folder, "fighter")
    out = os.path.join(folder, "cp.vtu")
    status, report, err = wgstool(folder, "results", FIGHTER, "--model", model, "--vtu", out, "--csv")
    expect(status == 0 and err == "" and report.startswith("solution,"), "--vtu: " + err)
    deck = panairdeck.parse(os.path.join(FIGHTER, "fighter.inp"))
    surfaces = {k + 1 for k, n in enumerate(deck.networks) if n["kt"] in (1, 5)}
    expected = [r for r in agps(os.path.join(FIGHTER, "agps")) if r[0] in surfaces]
    reader = vtk.vtkXMLUnstructuredGridReader()
    reader.SetFileName(out)
    reader.Update()
    grid = reader.GetOutput()
    expect(grid.GetNumberOfPoints() == len(expected) == 1096,
           "points: " + str(grid.GetNumberOfPoints()) + " against agps's " + str(len(expected)))
    panels = sum((n["nm"] - 1) * (n["nn"] - 1) for k, n in enumerate(deck.networks) if k + 1 in surfaces)
    expect(grid.GetNumberOfCells() == panels and grid.GetCell(0).GetNumberOfPoints() == 4, "quadrilaterals")
    points = vtk_to_numpy(grid.GetPoints().GetData())
    names = [grid.GetPointData().GetArrayName(i) for i in range(grid.GetPointData().GetNumberOfArrays())]
    expect(names == ["Cp 1 alpha 0 beta 0", "Cp 2 alpha 4 beta 0"], "arrays " + str(names))
    arrays = [vtk_to_numpy(grid.GetPointData().GetArray(n)) for n in names]
    bad = 0
    for k, (network, column, row, x, y, z, cp) in enumerate(expected[:grid.GetNumberOfPoints()]):
        where = all(abs(a - b) <= 1e-5 * max(1, abs(b)) for a, b in zip(points[k], (x, y, z)))
        if not where or any(abs(arrays[s][k] - cp[s]) > 1e-6 * max(1, abs(cp[s])) for s in range(2)):
            bad += 1
    expect(bad == 0, str(bad) + " points whose place or Cp is not agps's")


def otheragps(folder):
    """An agps that is not the run's (its points moved, or cut short), and a stopped run: exit 1,
    a message naming the agps, and no .vtu."""
    text = open(os.path.join(FIGHTER, "agps")).read()
    lines = text.splitlines(True)
    moved = text.replace("n25c001\n    1  1.32023E+01", "n25c001\n    1  1.42023E+01")
    expect(moved != text, "the agps's network 25 found to move")
    for what, content in (("moved", moved), ("cut", "".join(lines[:len(lines) // 2]))):
        run = os.path.join(folder, what)
        os.makedirs(run)
        for name in ("panair.out", "fighter.inp"):
            os.symlink(os.path.join(os.path.abspath(FIGHTER), name), os.path.join(run, name))
        with open(os.path.join(run, "agps"), "w") as f:
            f.write(content)
        status, out, err = wgstool(folder, "results", run, "--vtu", "cp.vtu")
        expect(status == 1 and out == "" and "agps" in err and ("another deck" in err or "cut short" in err),
               what + " agps: " + str(status) + " " + err)
        expect(not os.path.exists(os.path.join(folder, "cp.vtu")), what + " agps: no .vtu written")
    status, out, err = wgstool(folder, "results", os.path.join(SHARED, "stopped", "missile.panair.out"),
                               "--deck", os.path.join(DECKS, "missile-panair-stops.inp"), "--vtu", "cp.vtu")
    expect(status == 1 and not os.path.exists(os.path.join(folder, "cp.vtu")), "stopped: no .vtu")


def loads(folder):
    """The spanloads integrated back (the CSV's strips times their width) against the wing's and
    the stabilator's lift from PANAIR's own network totals, within 1 %; the section at the wing's
    tip line (y = 4.6, both surfaces' last line) against agps's values there."""
    model = welded(folder, "fighter")
    span, cuts = os.path.join(folder, "span.svg"), os.path.join(folder, "cuts.svg")
    status, out, err = wgstool(folder, "results", FIGHTER, "--model", model, "--spanload", span,
                               "--section", "WING:4.6", "--section", "STABILATOR:1.5", "--sections", cuts)
    expect(status == 0 and err == "", "spanload: " + str(status) + " " + err)
    _, refs = fullconfiguration(os.path.join(FIGHTER, "ffmf"))
    sref, cref = refs[0], refs[4]
    totals = networktotals(os.path.join(FIGHTER, "panair.out"))
    strips = list(csv.DictReader(open(os.path.join(folder, "span.csv"))))
    for wing, networks in (("WING", (25, 26, 27)), ("STABILATOR", (28, 29, 30))):
        for s, alpha in ((1, 0.0), (2, 4.0)):
            fx = sum(totals[s][n][1] for n in networks)
            fz = sum(totals[s][n][3] for n in networks)
            a = math.radians(alpha)
            panair = fz * math.cos(a) - fx * math.sin(a)
            mine = [r for r in strips if r["wing"] == wing and r["solution"] == str(s)]
            lift = sum(float(r["cl_c_over_cref"]) * (float(r["y_high"]) - float(r["y_low"])) for r in mine) * cref / sref
            expect(len(mine) == (10 if wing == "WING" else 5), wing + ": strips " + str(len(mine)))
            # The 0-degree stabilator's lift is 0.0004, two units of PANAIR's last digit: 1 % of it
            # is below what the network totals can tell.
            tolerance = 0.01 * abs(panair) if abs(panair) > 0.001 else 2e-5
            expect(abs(lift - panair) <= tolerance, wing + " solution " + str(s) + ": the spanload's lift " +
                   str(lift) + " against PANAIR's " + str(panair))
            expect(("spanload " + wing + " solution " + str(s) + ": lift from the pressures strip by strip") in out,
                   wing + ": the lift in the report")
    # Each component's lift from the pressures, panel by panel, against its networks' totals at
    # 4 degrees (at 0 the lifts are a few units of PANAIR's last digit).
    groups = {"FUSELAGE": range(1, 22), "WING": (25, 26, 27), "STABILATOR": (28, 29, 30)}
    for name, networks in groups.items():
        fx = sum(totals[2][n][1] for n in networks)
        fz = sum(totals[2][n][3] for n in networks)
        panair = fz * math.cos(math.radians(4)) - fx * math.sin(math.radians(4))
        m = re.search("lift of " + name + r" solution 2: from the pressures panel by panel (\S+),", out)
        expect(m is not None and abs(float(m.group(1)) - panair) <= 0.01 * abs(panair),
               name + ": the pressures' lift against PANAIR's " + str(panair) + ": " + (m.group(1) if m else out))
    blocks = {}
    for network, column, row, x, y, z, cp in agps(os.path.join(FIGHTER, "agps")):
        blocks.setdefault((network, column), []).append((x, y, z, cp))
    rows = list(csv.DictReader(open(os.path.join(folder, "cuts.csv"))))
    for surface, network in (("upper", 25), ("lower", 26)):
        tip = blocks[(network, 11)]
        for s in (1, 2):
            mine = [r for r in rows if r["wing"] == "WING" and r["surface"] == surface and r["solution"] == str(s)]
            expect(len(mine) == len(tip), surface + ": points of the tip section")
            for r, (x, y, z, cp) in zip(mine, tip):
                expect(abs(float(r["cp"]) - cp[s - 1]) < 1e-5 and abs(float(r["x"]) - x) < 1e-4 and
                       abs(float(r["z"]) - z) < 1e-4, "tip section " + surface + " " + str(r))
    xs = [float(r["x"]) for r in rows if r["wing"] == "WING"]
    for r in rows:
        if r["wing"] == "WING":
            expect(abs(float(r["x_over_c"]) - (float(r["x"]) - min(xs)) / (max(xs) - min(xs))) < 1e-4, "x/c " + str(r))
    for picture, plots in ((span, 2), (cuts, 2)):
        svg = ElementTree.parse(picture).getroot()
        lines = svg.findall(".//{http://www.w3.org/2000/svg}polyline")
        expect(len(svg.findall("{http://www.w3.org/2000/svg}g")) == plots and len(lines) == 2 * plots * (1 if picture == span else 2),
               picture + ": plots and lines")
    # A station no wing has, and a section asked for without its picture: nothing written.
    for arguments, code in ((["--section", "WING:9", "--sections", "none.svg"], 1),
                            (["--section", "FIN:1", "--sections", "none.svg"], 1),
                            (["--section", "WING:2"], 2), (["--sections", "none.svg"], 2)):
        status, out, err = wgstool(folder, "results", FIGHTER, "--model", model, *arguments)
        expect(status == code and out == "" and not os.path.exists(os.path.join(folder, "none.svg")) and
               not os.path.exists(os.path.join(folder, "none.csv")), " ".join(arguments) + ": " + err)


def stopped(folder):
    for example, names in (("wingbody", ["'WING-INBOARD-UPPER'", "'FUSELA-3B'", "'FUSELA-3C'"]),
                           ("missile", ["'BODY-3A'", "'FIN-1-UPPER'"])):
        model = welded(folder, example)
        listing = os.path.join(SHARED, "stopped", example + ".panair.out")
        deck = os.path.join(DECKS, example + "-panair-stops.inp")
        status, out, err = wgstool(folder, "results", listing, "--deck", deck, "--model", model)
        expect(status == 1, example + " stopped: status " + str(status) + " " + err)
        segments = [line for line in out.splitlines() if "bad object edge segment:" in line]
        expect(len(segments) == len(badsegments(listing)),
               example + ": one line a distinct bad segment, " + str(len(segments)))
        for name in names:
            expect(name in out, example + ": " + name + " named:\n" + out)
        expect("a502 abort, datacheck-2" in out and "fatal error in routine: abtidn" in out,
               example + ": the fatal lines")
        expect("solution" not in out and "CL" not in out, example + ": no numbers of a stopped run")
        # Every abutment PANAIR left unabutted, once, with the WGS names of its networks.
        unabutted = re.findall(r"^0abutment # +(\d+) +[^\n]*left unabutted", open(listing).read(), re.M)
        warned = re.findall(r"left unabutted \(abutment (\d+)\)", out)
        expect(warned == unabutted and len(warned) > 0, example + ": unabutted " + str(warned) + " against " + str(unabutted))
        status, out, _ = wgstool(folder, "results", listing, "--deck", deck, "--model", model, "--json")
        report = json.loads(out)
        expect(status == 1 and not report["solved"] and "solutions" not in report and
               len(report["stopped"]) >= len(badsegments(listing)), example + " --json stopped")
    # The transport's stretch: FUSELA-3B's last column, lines 1 to 6 (x 21.5 to 26), is where the
    # body runs beside the inboard wake's inner side (network 37, generated from WING-INB-U).
    status, out, _ = wgstool(folder, "results", os.path.join(SHARED, "stopped", "wingbody.panair.out"),
                             "--deck", os.path.join(DECKS, "wingbody-panair-stops.inp"), "--model",
                             welded(folder, "wingbody"))
    expect(re.search(r"'FUSELA-3B' \(network 8\) column 4 \(deck edge 3\), lines 1 to 6, from "
                     r"\(26, [^)]*\) to \(21\.51\d*, [^)]*\) runs along the wake WING-INB-W behind "
                     r"'WING-INBOARD-UPPER'", out), "the transport's first bad segment:\n" + out)


def solvedelsewhere(folder):
    """A solved run whose deck lies beside it as STEM.inp: the numbers of the notes of that run."""
    status, out, err = wgstool(folder, "results", os.path.join(SHARED, "solved", "wingbody.panair.out"),
                               "--json")
    expect(status == 0, "solved wingbody: " + err)
    s = json.loads(out)["solutions"][1]
    expect(s["CL"] == 0.44286 and s["trefftz"]["CL"] == 0.448574 and
           abs(s["trefftz"]["CDi"] - 0.0074292) < 1e-7 and abs(s["trefftz"]["e"] - 0.9454) < 1e-4,
           "the transport at 4 degrees: " + str(s))


def notarun(folder):
    listing = open(os.path.join(FIGHTER, "panair.out")).read().splitlines(True)
    table = next(k for k, line in enumerate(listing) if "full configuration forces" in line)
    cases = {
        "cut before the summary": "".join(listing[:2000]),
        "cut inside the summary": "".join(listing[:table + 14]),
        "no listing at all": open(os.path.join(FIGHTER, "fighter.inp")).read(),
    }
    deck = os.path.join(FIGHTER, "fighter.inp")
    for what, text in cases.items():
        run = os.path.join(folder, what.replace(" ", "-"))
        os.makedirs(run)
        with open(os.path.join(run, "panair.out"), "w") as f:
            f.write(text)
        status, out, err = wgstool(folder, "results", run, "--deck", deck)
        expect(status == 1 and out == "" and err.startswith("wgstool: ") and "panair.out" in err,
               what + ": status " + str(status) + " out " + out[:200] + " err " + err)
    empty = os.path.join(folder, "empty")
    os.makedirs(empty)
    status, out, err = wgstool(folder, "results", empty)
    expect(status == 1 and out == "" and "no panair.out" in err, "a folder of no run: " + err)
    status, out, err = wgstool(folder, "results", os.path.join(FIGHTER, "panair.out"), "--deck",
                               os.path.join(DECKS, "missile.inp"))
    expect(status == 1 and out == "" and "not this deck's run" in err, "another deck: " + err)
    expect(sorted(os.listdir(folder)) == sorted([w.replace(" ", "-") for w in cases] + ["empty"]),
           "nothing written: " + str(os.listdir(folder)))


def main():
    if not os.path.isdir(FIGHTER):
        print("results: skipped, no runs in", SHARED)
        return 77
    for test in (fighter, pressures, otheragps, loads, stopped, solvedelsewhere, notarun):
        with tempfile.TemporaryDirectory() as folder:
            test(folder)
    for failure in FAILURES:
        print("FAIL:", failure)
    print("results:", "failed" if FAILURES else "passed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
