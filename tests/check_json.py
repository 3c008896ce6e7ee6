#!/usr/bin/python3
"""wgstool check --json, parsed by Python's json and held against the text report of the same
file; and the example aircraft made by gridloft, with the statuses their edges must get and
their gaps measured again here, point to polyline, independently of wgstool.

    check_json.py GRIDLOFT WGSTOOL SOURCEDIR
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

from wgsnetworks import readnetworks

GRIDLOFT, WGSTOOL, SOURCE = sys.argv[1:4]
FAILURES = []


def expect(condition, message):
    if not condition:
        FAILURES.append(message)


def run(*arguments):
    done = subprocess.run([WGSTOOL, *arguments], capture_output=True, text=True, check=False)
    return done.returncode, done.stdout


SIDES = {"first-line": 0, "last-line": 1, "first-column": 2, "last-column": 3}


def edgename(side, lines, points):
    return {"first-line": "line 1", "last-line": f"line {lines}",
            "first-column": "column 1", "last-column": f"column {points}"}[side]


def status_of(text):
    """The status a text report's edge line gives, and the network numbers it names."""
    partners = [int(n) for n in re.findall(r"network (\d+) '", text)]
    if text == "collapsed to a point":
        return "collapsed", partners
    if text.startswith("abuts "):
        return "abuts", partners
    if text.startswith("partial: "):
        return "partial", partners
    if text.startswith("gap of up to "):
        return "gap", partners
    if re.fullmatch(r"in the (local )?symmetry plane [xyz] = 0", text):
        return "symmetry", partners
    if text == "free" or re.fullmatch(r"free, up to [^ ]+ off the (local )?plane [xyz] = 0", text):
        return "free", partners
    raise AssertionError("unknown edge text: " + text)


def compare(path):
    """Text and JSON reports of one file tell the same."""
    textstatus, text = run("check", path)
    jsonstatus, out = run("check", path, "--json")
    expect(textstatus == jsonstatus, f"{path}: exit {textstatus} as text, {jsonstatus} as JSON")
    report = json.loads(out)
    lines = text.splitlines()
    expect(report["file"] == path, f"{path}: file {report['file']}")
    for key in ("tolerance", "networks", "findings", "summary"):
        expect(key in report, f"{path}: no {key}")

    tolerance = re.search(r"^edges \(tolerance ([^ :,]+)", text, re.M)
    expect(tolerance and math.isclose(float(tolerance.group(1)), report["tolerance"], rel_tol=1e-5),
           f"{path}: tolerance {report['tolerance']} against the text's")

    # Networks: their report lines and every edge line.
    nets = report["networks"]
    textfindings = []
    for net in nets:
        number, name = net["number"], net["name"]
        label = f"network {number} '{name}'"
        expect(any(l.startswith(f"{label}: {net['lines']} x {net['points']}") for l in lines),
               f"{path}: no report line for {label}")
        expect(set(net["edges"]) == set(SIDES), f"{path}: {label} edges {sorted(net['edges'])}")
        for side, edge in net["edges"].items():
            prefix = f"  {label} {edgename(side, net['lines'], net['points'])}: "
            matching = [l[len(prefix):] for l in lines if l.startswith(prefix)]
            expect(len(matching) >= 1, f"{path}: no text line {prefix!r}")
            if not matching:
                continue
            expect(edge["sentence"] == prefix[2:] + matching[0],
                   f"{path}: {prefix} sentence {edge['sentence']!r} as JSON")
            status, partners = status_of(matching[0])
            expect(edge["status"] == status, f"{path}: {prefix} {edge['status']} as JSON, {status} as text")
            if status in ("abuts", "partial", "gap") and partners:
                named = [w["network"] for w in edge["with"]]
                own = [number] * (matching[0].count("its own"))
                expect(sorted(named) == sorted(partners + own),
                       f"{path}: {prefix} partners {named} as JSON, {partners} as text")
            if status == "gap":
                gap = re.match(r"gap of up to ([^ ]+) \(mean ([^)]+)\)", matching[0])
                expect(math.isclose(float(gap.group(1)), edge["max_gap"], rel_tol=1e-5) and
                       math.isclose(float(gap.group(2)), edge["mean_gap"], rel_tol=1e-5),
                       f"{path}: {prefix} gap {edge['max_gap']}, {edge['mean_gap']}")
            if status == "free":
                off = re.search(r"up to ([^ ]+) off the", matching[0])
                expect(bool(off) == ("off_plane" in edge), f"{path}: {prefix} off the plane")
                if off:
                    expect(math.isclose(float(off.group(1)), edge["off_plane"], rel_tol=1e-5),
                           f"{path}: {prefix} off the plane {edge['off_plane']}")
            if status == "abuts" and "on_plane" in edge:
                on = " and ".join(f"{a}..{b}" for a, b in edge["on_plane"])
                expect(f"symmetry plane {edge['plane']} at points {on}" in matching[0],
                       f"{path}: {prefix} on the plane {edge['on_plane']}")
            if status == "partial":
                stretches = " and ".join(f"{a}..{b}" for a, b in edge["open"])
                if "open_off_plane" not in edge:
                    expect(("open at points " + stretches) in matching[0] or not edge["open"],
                           f"{path}: {prefix} open {edge['open']}")
                else:
                    for (a, b), d in zip(edge["open"], edge["open_off_plane"]):
                        expect(f"{a}..{b}" + ("" if d is None else " (up to ") in matching[0],
                               f"{path}: {prefix} open {a}..{b} off the plane {d}")
                if "on_plane" in edge:
                    on = " and ".join(f"{a}..{b}" for a, b in edge["on_plane"])
                    expect(f"symmetry plane {edge['plane']} at points {on}" in matching[0],
                           f"{path}: {prefix} on the plane {edge['on_plane']}")
                off = re.search(r"up to ([^ ]+) \(mean ([^)]+)\) off it$", matching[0])
                expect(bool(off) == ("max_gap" in edge), f"{path}: {prefix} gap of the open stretch")
                if off:
                    expect(math.isclose(float(off.group(1)), edge["max_gap"], rel_tol=1e-5),
                           f"{path}: {prefix} gap {edge['max_gap']}")
        textfindings += [f"{label}: {f}" for f in net["findings"]]
    textfindings += report["findings"]
    if "findings:" in lines:
        start = lines.index("findings:") + 1
        end = next(i for i in range(start, len(lines)) if not lines[i].startswith("  "))
        given = [l[2:] for l in lines[start:end]]
    else:
        given = []
    expect(given == textfindings, f"{path}: findings differ:\n{given}\n{textfindings}")

    # The summary line's counts.
    s = report["summary"]
    for key in ("networks", "points", "abuts", "partial", "gap", "free", "symmetry", "collapsed",
                "passed"):
        expect(key in s, f"{path}: summary without {key}")
    last = lines[-1]
    counted = [int(n) for n in re.findall(r"(\d+) ", last.split(":")[0] + " ")]
    expect(counted[:8] == [s["networks"], s["points"], s["abuts"], s["partial"], s["gap"],
                           s["free"], s["symmetry"], s["collapsed"]],
           f"{path}: summary {s} against {last}")
    expect(last.endswith("passed") == s["passed"], f"{path}: passed {s['passed']}: {last}")
    return report


def readwgs(path):
    """The networks of the file: name and lines of points."""
    return [(name, [[values[3 * (l * int(h[2]) + p):3 * (l * int(h[2]) + p) + 3]
                     for p in range(int(h[2]))] for l in range(int(h[1]))])
            for name, h, values in readnetworks(path)]


def edgepoints(grid, side):
    if side == "first-line":
        return grid[0]
    if side == "last-line":
        return grid[-1]
    return [line[0 if side == "first-column" else -1] for line in grid]


def segmentdistance(p, a, b):
    u = [b[k] - a[k] for k in range(3)]
    w = [p[k] - a[k] for k in range(3)]
    uu = sum(c * c for c in u)
    t = 0.0 if uu == 0 else max(0.0, min(1.0, sum(u[k] * w[k] for k in range(3)) / uu))
    return math.dist(p, [a[k] + t * u[k] for k in range(3)])


def gaps(points, other):
    d = [min(segmentdistance(p, other[j], other[j + 1]) for j in range(len(other) - 1))
         for p in points]
    return max(d), sum(d) / len(d)


# The example aircraft: the edges at every crank and tip cap, by name. Every one of these joints
# is inexact (surfaces displaced along their panel's normal, caps in z alone), so each must be a
# gap, seen from both sides, at a distance measured again here.
JOINTS = {
    "wingbody": [("WING-INBOARD-UPPER", "last-line", "WING-OUTBOARD-UPPER", "first-line"),
                 ("WING-INBOARD-LOWER", "last-line", "WING-OUTBOARD-LOWER", "first-line"),
                 ("WING-OUTBOARD-UPPER", "last-line", "WING-OUTBOARD-TIP(R)", "last-line"),
                 ("WING-OUTBOARD-LOWER", "last-line", "WING-OUTBOARD-TIP(R)", "first-line"),
                 ("TAILPLANE-UPPER", "last-line", "TAILPLANE-TIP(R)", "last-line"),
                 ("TAILPLANE-LOWER", "last-line", "TAILPLANE-TIP(R)", "first-line")],
    "fighter": [("STABILATOR-UPPER", "last-line", "STABILATOR-TIP(R)", "last-line"),
                ("STABILATOR-LOWER", "last-line", "STABILATOR-TIP(R)", "first-line")],
    "missile": [(f"FIN-{k}-{s}", "last-line", f"FIN-{k}-TIP(R)", side)
                for k in range(1, 5) for s, side in (("UPPER", None), ("LOWER", None))],
}
# Edges whose status follows from the geometry alone: noses and cap ends collapsed, the wing
# surfaces meeting at the leading and trailing edges, roots ending inside the body free, the
# half body's long edges on y = 0, the full body's seam joined to itself.
STATUSES = {
    "wingbody": {("FUSELAGE", "first-line"): "collapsed", ("FUSELAGE", "last-line"): "abuts",
                 ("FUSELAGE", "first-column"): "symmetry", ("WING-INBOARD-UPPER", "first-line"): "free",
                 ("WING-INBOARD-UPPER", "first-column"): "abuts",
                 ("WING-OUTBOARD-TIP(R)", "first-column"): "collapsed",
                 ("FIN-LOWER", "first-line"): "free", ("FIN-LOWER", "first-column"): "symmetry"},
    "fighter": {("WING-UPPER", "last-line"): "abuts", ("WING-LOWER", "last-line"): "abuts",
                ("FUSELAGE-BASE", "last-line"): "collapsed", ("WING-UPPER", "first-line"): "free"},
    "missile": {("BODY", "first-column"): "abuts", ("BODY", "last-column"): "abuts",
                ("BODY", "first-line"): "collapsed", ("BODY-BASE", "first-line"): "abuts"},
}


def aircraft(name, work):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    subprocess.run([GRIDLOFT], input=os.path.join(SOURCE, "examples", name) + "\n", text=True,
                   cwd=folder, capture_output=True, check=True)
    path = os.path.join(folder, "gridloft.wgs")
    report = compare(path)
    byname = {n["name"]: n for n in report["networks"]}
    grids = dict(readwgs(path))
    for (net, side), status in STATUSES[name].items():
        got = byname[net]["edges"][side]["status"]
        expect(got == status, f"{name}: {net} {side} is {got}, not {status}")
    # An edge whose every point lies within the tolerance of y = 0, in a half model whose headers
    # ask for the image there, is a symmetry edge, even when its whole network lies in the plane
    # (the thin fin of the fighter, the flat tip cap of the transport's fin); in the full-span
    # missile no edge is.
    # Full-span: reaching across y = 0, on the side it reaches least, by more than a hundredth
    # of its extent in y (the networks asking for the image there).
    ys = [values[3 * k + 1] for _, h, values in readnetworks(path) if int(float(h[13])) == 1
          for k in range(len(values) // 3)]
    fullspan = min(-min(ys), max(ys)) > max(report["tolerance"], 0.01 * (max(ys) - min(ys)))
    expect(fullspan == (name == "missile"), f"{name}: full-span {fullspan}")
    for net in report["networks"]:
        for side, edge in net["edges"].items():
            points = edgepoints(grids[net["name"]], side)
            onplane = all(abs(p[1]) <= report["tolerance"] for p in points)
            if edge["status"] == "collapsed":
                continue
            expect((edge["status"] == "symmetry") == (onplane and not fullspan),
                   f"{name}: {net['name']} {side} is {edge['status']}, on the plane: {onplane}")
    # gridloft makes every network look outwards but the caps of a panel whose tip lies at
    # smaller y than its root (the missile's fins 2 and 3), which check names though they stand
    # off their surfaces by a gap.
    inward = capsfacingin(grids)
    expect(inward == (["FIN-2-TIP(R)", "FIN-3-TIP(R)"] if name == "missile" else []),
           f"{name}: caps facing in by their normals {inward}")
    expect(namedinward(report) == inward, f"{name}: check names {namedinward(report)}, the "
           f"normals say {inward}")
    for one, oneside, other, otherside in JOINTS[name]:
        if otherside is None:
            # The missile's caps run from the upper surface's side or the lower's, as the fin's
            # roll turns it; the partner's edge is whichever line the report names.
            with_ = byname[one]["edges"][oneside].get("with", [{}])
            otherside = with_[0].get("edge", "?")
        for a, aside, b, bside in ((one, oneside, other, otherside), (other, otherside, one, oneside)):
            edge = byname[a]["edges"][aside]
            expect(edge["status"] == "gap", f"{name}: {a} {aside} is {edge['status']}, not gap")
            if edge["status"] != "gap":
                continue
            expect(edge["with"][0] == {"network": byname[b]["number"], "edge": bside},
                   f"{name}: {a} {aside} beside {edge['with']}, not {b} {bside}")
            largest, mean = gaps(edgepoints(grids[a], aside), edgepoints(grids[b], bside))
            # The file's values are rounded to its digits; wgstool measures in the floats it reads.
            expect(math.isclose(edge["max_gap"], largest, rel_tol=1e-3, abs_tol=1e-6) and
                   math.isclose(edge["mean_gap"], mean, rel_tol=1e-3, abs_tol=1e-6),
                   f"{name}: {a} {aside} gap {edge['max_gap']} / {edge['mean_gap']}, measured "
                   f"{largest} / {mean}")
            expect(report["tolerance"] < largest, f"{name}: {a} {aside}: the gap is within the tolerance")
    return report


def capsfacingin(grids):
    """The tip caps whose outward normal (the step to the next line crossed with the step to the
    next point, summed over the panels) points back towards the middle of their panel's upper and
    lower surfaces (a thin panel's one surface)."""

    def centre(grid):
        points = [p for line in grid for p in line]
        return [sum(p[i] for p in points) / len(points) for i in range(3)]

    def normal(grid):
        total = [0.0, 0.0, 0.0]
        for l in range(len(grid) - 1):
            for k in range(len(grid[0]) - 1):
                a, b, d = grid[l][k], grid[l + 1][k], grid[l][k + 1]
                u = [b[i] - a[i] for i in range(3)]
                v = [d[i] - a[i] for i in range(3)]
                n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
                total = [total[i] + n[i] for i in range(3)]
        return total

    inward = []
    for name, grid in grids.items():
        if not name.endswith("-TIP(R)") and not name.endswith("-TIP(L)"):
            continue
        panel = name[:-len("-TIP(R)")]
        surfaces = [grids[panel + s] for s in ("-UPPER", "-LOWER") if panel + s in grids]
        # A cap lying in the plane y = 0 is its own image and faces neither way.
        if not surfaces or all(abs(p[1]) < 1e-6 for line in grid for p in line):
            continue
        middle = [sum(c) / len(surfaces) for c in zip(*(centre(g) for g in surfaces))]
        out = [c - m for c, m in zip(centre(grid), middle)]
        if sum(n * o for n, o in zip(normal(grid), out)) < 0:
            inward.append(name)
    return inward


def namedinward(report):
    return [n["name"] for n in report["networks"]
            if any(f.startswith("faces inward") for f in n["findings"])]


def cruciformcaps():
    """The tip caps of the cruciform fixture that check names as facing inward are those whose
    normals say so (capsfacingin)."""
    path = os.path.join(SOURCE, "tests", "data", "check", "cruciform.wgs")
    inward = capsfacingin(dict(readwgs(path)))
    _, out = run("check", path, "--json")
    named = namedinward(json.loads(out))
    expect(inward == ["F2-TIP(R)", "F4-TIP(R)"], f"cruciform: caps facing in by their normals {inward}")
    expect(named == inward, f"cruciform: check names {named}, the normals say {inward}")


def manualexample(work):
    """check's manual's worked example: every line it shows is a line that check prints on the
    transport, run as the manual runs it, in order (the title's date aside)."""
    with open(os.path.join(SOURCE, "docs", "check.md")) as f:
        readme = f.read()
    start = readme.index("$ ../build/wgstool check gridloft.wgs\n") + len("$ ../build/wgstool check gridloft.wgs\n")
    shown = readme[start:readme.index("```", start)].splitlines()
    out = os.path.join(work, "readme", "out")
    os.makedirs(out)
    os.symlink(os.path.join(SOURCE, "examples"), os.path.join(work, "readme", "examples"))
    subprocess.run([GRIDLOFT], input="../examples/wingbody\n", text=True, cwd=out,
                   capture_output=True, check=True)
    printed = subprocess.run([WGSTOOL, "check", "gridloft.wgs"], cwd=out, capture_output=True,
                             text=True, check=False).stdout.splitlines()
    # gridloft pads a one-digit day of the month with a blank (" on 20:05  4Jan2027").
    date = re.compile(r"on [0-2]\d:[0-5]\d [ 1-3]\d[A-Z][a-z][a-z]\d{4}'$")
    at = 0
    for line in shown:
        if line.strip() == "...":
            continue
        found = next((i for i in range(at, len(printed))
                      if date.sub("", printed[i]) == date.sub("", line)), None)
        expect(found is not None, f"docs/check.md example line not printed (in order): {line}")
        at = found + 1 if found is not None else at


def main():
    for fixture in ("crank", "cap", "halfjoined", "fullspan", "degenerate", "thinfin", "flatcap",
                    "dippingroot", "straypoint", "planeabut", "cruciform"):
        compare(os.path.join(SOURCE, "tests", "data", "check", fixture + ".wgs"))
    cruciformcaps()
    with tempfile.TemporaryDirectory() as work:
        reports = {name: aircraft(name, work) for name in ("wingbody", "fighter", "missile")}
        manualexample(work)
        # The one model that reaches across its plane of symmetry: the full missile body.
        expect(any("reaches across the plane of symmetry y = 0" in f
                   for f in reports["missile"]["findings"]), "missile: no crossing found")
        expect(not any("reaches across" in f for f in reports["wingbody"]["findings"]),
               "wingbody: a crossing found")
        # A name with an apostrophe, quotes and a byte that is not UTF-8 comes out as valid JSON.
        odd = os.path.join(work, "odd.wgs")
        with open(odd, "wb") as f:
            f.write(b'title "quoted" \\ back\nO\'HARE \x01 \xe9\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n'
                    b"0 0 0 1 0 0\n0 1 0 1 1 0\n")
        status, out = run("check", odd, "--json")
        report = json.loads(out)
        expect(report["title"] == 'title "quoted" \\ back', f"odd title {report['title']!r}")
        expect(report["networks"][0]["name"] == "O'HARE \x01 \xe9", f"odd name {report['networks'][0]['name']!r}")
    for failure in FAILURES:
        print("FAIL:", failure)
    print(f"{len(FAILURES)} failures")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
