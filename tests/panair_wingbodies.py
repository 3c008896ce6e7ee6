#!/usr/bin/python3
"""Wing-bodies taken the whole way a user takes them (gridloft, join, weld, panair, no
--allow-open), each deck held against the tests' own abutment check (panairabutment.py, written
from how the panel code decides that edges abut): no contact that begins or ends inside a panel
side, no crossed panel.

- Named configurations, each kept as a fixture (tests/data/panair/wingbodies/NAME.inp, clock
  times masked; REGENERATE=1 writes them anew): a high, a low and a mid wing on a body with a
  tail cone behind the wing, a swept wing, a wing whose root stands outside the body, fins
  ending just ahead of a base, a wing and a tailplane, a cruciform on a full body, a T-tail, a
  tailplane on the side of a fin, a swept T-tail with anhedral, an H-tail, the example transport
  as a T-tail, a pylon under a wing to a pod, thick and flat, and two under one wing.
- Generated wing-bodies (a fixed seed; WINGBODIES=N for more): random height, sweep, taper,
  span, body profile, tail cone or base. Every deck panair writes passes the check; every
  refusal names its reason (an `error:` line for each error it counts). The counts are printed.

    panair_wingbodies.py GRIDLOFT WGSTOOL TESTSDIR
"""
import math
import os
import random
import re
import subprocess
import sys
import tempfile

import panairabutment
import panairdeck

GRIDLOFT, WGSTOOL, TESTS = sys.argv[1:4]
FIXTURES = os.path.join(TESTS, "data", "panair", "wingbodies")
FAILURES = []


def expect(condition, message):
    if not condition:
        FAILURES.append(message)


def body(L=10, lnose=2, ltail=2, R=1, rbase=0.4, nfs=13, ntheta=8, asym=False):
    text = (f"NAME TUBE\nXNOSE 0\nLBODY {L}\nLNOSE {lnose}\nLTAIL {ltail}\nRADIUS {R}\n"
            f"RBASE {rbase}\nSHAPE 1\nNFS {nfs}\nNTHETA {ntheta}\n")
    return text + ("ASYM\n" if asym else "") + ("BASENET\n" if rbase > 0 else "") + "BODY\n"


def wing(name="WING", le=3, te=6, y=0, z=0, tle=4.5, tte=6.5, ty=4, tz=0.2, tc=0.1, rows=6,
         cols=4):
    return (f"NAME {name}\nSECT 1\nTCROOT {tc}\nTCTIP {tc}\nROWS {rows}\nCOLS {cols}\n"
            f"ROOTLE {le}\nROOTTE {te}\nROOTY {y}\nROOTZ {z}\nTIPLE {tle}\nTIPTE {tte}\n"
            f"TIPY {ty}\nTIPZ {tz}\nRIGHTTIP\nWING\n")


def fin(name, y, z, ty, tz):
    """A fin ending at x = 9.98, 0.02 ahead of the base of the body below (LBODY 10)."""
    return wing(name=name, le=8.6, te=9.98, y=y, z=z, tle=9.4, tte=9.98, ty=ty, tz=tz, tc=0.06,
                rows=4, cols=2)


# A fin on the plane of symmetry over the tube's tail cone (LBODY 14, LTAIL 4), its tip at z = 3.
CENTRALFIN = wing(name="FIN", le=10.5, te=12.8, y=0, z=0.3, tle=12, tte=13.4, ty=0, tz=3, tc=0.08)

def pod(name, y):
    """A pod of whole rings below the wing at y, its axis at z = -1.2."""
    return (f"NAME {name}\nXNOSE 2.5\nLBODY 4\nLNOSE 1\nLTAIL 1\nRADIUS 0.3\nRBASE 0.1\nSHAPE 1\n"
            f"YAXIS {y}\nZAXIS -1.2\nNFS 13\nNTHETA 8\nASYM\nBODY\n")


# The tube with a thick wing, and a pod below the wing at y 2.5, for a pylon between them.
PODDED = (body(L=14, ltail=4, rbase=0.3) +
          wing(le=3, te=6.5, z=-0.3, tle=4.5, tte=6.5, ty=5, tz=0, tc=0.12, rows=8) + pod("POD", 2.5))

def transportttail():
    """The example transport with its tailplane set on the fin's tip as a T-tail."""
    with open(os.path.join(TESTS, "..", "examples", "wingbody.dat")) as f:
        script = f.read()
    start, end = script.index("NAME TAILPLANE"), script.index("! ---- fin")
    return (script[:start] + "NAME TAILPLANE\nROWS 10\nCOLS 6\nROOTLE 35.5\nROOTTE 38.6\nROOTY 0.0\n"
            "ROOTZ 8.5\nTIPLE 37.5\nTIPTE 39.2\nTIPY 5.0\nTIPZ 8.7\nTCROOT 0.10\nTCTIP 0.09\nRIGHTTIP\n"
            "WING\n" + script[end:])


# Name, script; the tube's wing root at y = 0 runs inside the body, where join ends it.
NAMED = [
    ("high", body() + wing(z=0.6, tz=0.8)),
    ("low", body() + wing(z=-0.6, tz=-0.4)),
    ("mid", body() + wing()),
    ("swept", body(L=12, ltail=3) + wing(le=3, te=5.5, tle=7, tte=8.2, ty=5)),
    ("rootout", body() + wing(y=1.2)),
    ("finsbase", body(ltail=0, rbase=1) + fin("FIN-1", 0.7071, 0.7071, 2, 2) +
     fin("FIN-2", 0.7071, -0.7071, 2, -2)),
    ("tailplane", body(L=14, ltail=4, rbase=0.3) + wing() +
     wing(name="TAIL", le=11, te=12.5, tle=12, tte=13, ty=2.5, z=0.2, tz=0.3, cols=3)),
    ("cruciform", body(ltail=0, rbase=1, asym=True) +
     "".join(fin(f"FIN-{k}", 0.7071 * y, 0.7071 * z, 2.2 * y, 2.2 * z)
             for k, (y, z) in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)], 1))),
    # Wings on wings: a T-tail (the central fin's tip inside the tailplane's root), a tailplane
    # standing on the fin's side, a pylon from inside the wing down to a pod, thick or flat (a
    # slit in the wing's lower surface).
    ("ttail", body(L=14, ltail=4, rbase=0.3) + wing() + CENTRALFIN +
     wing(name="TAIL", le=11.8, te=13.6, z=3, tle=13, tte=14.2, ty=2.5, tz=3.2, tc=0.12)),
    ("midfin", body(L=14, ltail=4, rbase=0.3) + wing() + CENTRALFIN +
     wing(name="TAIL", le=11.6, te=12.9, z=1.8, tle=12.6, tte=13.6, ty=2.5, tz=2.0)),
    # A swept T-tail whose tailplane has anhedral (gridloft tilts its root across y = 0), and
    # an H-tail: fins standing on the tailplane near its tips.
    ("sweptttail", body(L=14, ltail=4, rbase=0.3) + wing() +
     wing(name="FIN", le=10.5, te=12.8, z=0.3, tle=12.6, tte=13.9, ty=0, tz=3, tc=0.1, rows=8,
          cols=6) +
     wing(name="TAIL", le=12.3, te=14.1, z=3, tle=13.8, tte=14.6, ty=2.5, tz=2.8, tc=0.14, rows=8,
          cols=5)),
    # Short of the wing met, carried on to it: a fin's tip 0.15 under its tailplane, a
    # tailplane's root 0.1 off the fin's plane.
    ("ttailshort", body(L=14, ltail=4, rbase=0.3) + wing() +
     wing(name="FIN", le=10.5, te=12.8, y=0, z=0.3, tle=12, tte=13.4, ty=0, tz=2.85, tc=0.08) +
     wing(name="TAIL", le=11.8, te=13.6, z=3, tle=13, tte=14.2, ty=2.5, tz=3.2, tc=0.12)),
    ("tailbeside", body(L=14, ltail=4, rbase=0.3) + wing() + CENTRALFIN +
     wing(name="TAIL", le=11.6, te=12.9, y=0.1, z=1.8, tle=12.6, tte=13.6, ty=2.5, tz=2.0)),
    ("htail", body(L=14, ltail=4, rbase=0.3) + wing() +
     wing(name="TAIL", le=11, te=12.8, z=0.3, tle=12, tte=13.4, ty=3, tz=0.5, tc=0.12) +
     wing(name="FINR", le=12.1, te=13.3, y=2.7, z=0.48, tle=12.8, tte=13.6, ty=2.7, tz=2.0,
          tc=0.08)),
    ("transportttail", transportttail()),
    ("pylon", PODDED + wing(name="PYLON", le=4, te=5.8, y=2.5, z=-0.15, tle=4, tte=5.8, ty=2.5,
                            tz=-1.2, rows=4, cols=3)),
    ("twopylons", body(L=14, ltail=4, rbase=0.3) +
     wing(le=3, te=6.5, z=-0.3, tle=4.5, tte=6.5, ty=5, tz=0, tc=0.12, rows=8, cols=8) +
     pod("PODIN", 1.9) + pod("PODOUT", 3.6) +
     wing(name="PYLIN", le=4, te=5.8, y=1.9, z=-0.2, tle=4, tte=5.8, ty=1.9, tz=-1.2, rows=4,
          cols=3) +
     wing(name="PYLOUT", le=4.3, te=6, y=3.6, z=-0.1, tle=4.3, tte=6, ty=3.6, tz=-1.2, rows=4,
          cols=3)),
    ("thinpylon", PODDED + wing(name="PYLON", le=4, te=5.8, y=2.5, z=-0.15, tle=4, tte=5.8,
                                ty=2.5, tz=-1.2, rows=4, cols=3, tc=0)),
]


def run(folder, *arguments, stdin=None):
    done = subprocess.run(list(arguments), input=stdin, cwd=folder, capture_output=True,
                          text=True, check=False)
    return done.returncode, done.stdout + done.stderr


def thewholeway(folder, script):
    """gridloft, join, weld, panair: (the step that failed or 'panair', status, report)."""
    with open(os.path.join(folder, "model.dat"), "w") as f:
        f.write(script)
    status, report = run(folder, GRIDLOFT, stdin="model.dat\n")
    if status != 0:
        return "gridloft", status, report
    for step in (["join", "gridloft.wgs", "joined.wgs"], ["weld", "joined.wgs", "welded.wgs"]):
        status, report = run(folder, WGSTOOL, *step)
        if status != 0:
            return step[0], status, report
    status, report = run(folder, WGSTOOL, "panair", "welded.wgs", "deck.inp", "--mach", "0.2",
                         "--alpha", "0,4")
    return "panair", status, report


def soundness(path):
    """What the panel code would stop on in the deck: its abutment messages, crossed panels."""
    deck = panairdeck.parse(path)
    return panairabutment.findings(deck), panairabutment.nonconvex(deck)


def masked(text):
    return re.sub(r" on [0-2][0-9]:[0-5][0-9] [ 0-3][0-9][A-Z][a-z][a-z][0-9]{4}", " on TIME", text)


def named():
    for name, script in NAMED:
        with tempfile.TemporaryDirectory() as folder:
            step, status, report = thewholeway(folder, script)
            expect(step == "panair" and status == 0, f"{name}: {step} status {status}\n{report}")
            if status != 0:
                continue
            deckpath = os.path.join(folder, "deck.inp")
            bad, crossed = soundness(deckpath)
            expect(bad == [] and crossed == [], f"{name}: the panel code would stop on {bad} {crossed}")
            with open(deckpath) as f:
                text = masked(f.read())
        fixture = os.path.join(FIXTURES, name + ".inp")
        if os.environ.get("REGENERATE"):
            os.makedirs(FIXTURES, exist_ok=True)
            with open(fixture, "w") as f:
                f.write(text)
        with open(fixture) as f:
            expect(f.read() == text, name + ": the deck differs from " + fixture)


def finned(rng):
    """A body to a flat base with 2 to 4 fins around it, in the y >= 0 half or all round (a full
    model), their trailing edges a little ahead of the base or on it."""
    R = rng.uniform(0.5, 1.2)
    L = rng.uniform(6, 12)
    full = rng.random() < 0.5
    count = rng.choice([2, 3, 4]) if full else rng.choice([1, 2])
    te = L - rng.choice([0, 0.01, 0.05, rng.uniform(0.1, 1.0)])
    chord = rng.uniform(0.6, 1.5)
    script = body(L=round(L, 3), lnose=round(rng.uniform(1, 2), 3), ltail=0, R=round(R, 3),
                  rbase=round(R, 3), asym=full)
    for k in range(count):
        # Angles from the top around; a half model's fins away from its plane of symmetry.
        if full:
            angle = math.pi / 4 + 2 * math.pi * k / count + rng.uniform(-0.2, 0.2)
        else:
            angle = math.pi * (k + 1) / (count + 1) + rng.uniform(-0.3, 0.3)
        y, z = math.sin(angle), math.cos(angle)
        reach = rng.uniform(2.8, 4) * R  # beyond the reach at which join takes a tip for a root
        script += wing(name=f"FIN-{k + 1}", le=round(te - chord, 3), te=round(te, 3),
                       y=round(0.7 * R * y, 4), z=round(0.7 * R * z, 4),
                       tle=round(te - chord * rng.uniform(0.3, 0.8), 3), tte=round(te, 3),
                       ty=round(reach * y, 4), tz=round(reach * z, 4), tc=0.06, rows=4, cols=2)
    return script


def examine(k, script, counts, reasons):
    """One generated model the whole way: a deck must pass the check, a refusal name its
    reasons; both counted."""
    with tempfile.TemporaryDirectory() as folder:
        step, status, report = thewholeway(folder, script)
        counts[step + " refused"] = counts.get(step + " refused", 0) + (status != 0)
        if step != "panair":
            said = [l for l in report.splitlines() if "error" in l] or report.splitlines()[-1:]
            reason = step + ": " + re.sub(r"'[^']*'|[-0-9.]+", "#", said[0].strip())[:70]
            reasons[reason] = reasons.get(reason, 0) + 1
            expect(status in (1, 2) and report.strip(),
                   f"case {k}: {step} stopped with status {status} and no word:\n{script}")
            return
        if status == 0:
            counts["decks"] += 1
            bad, crossed = soundness(os.path.join(folder, "deck.inp"))
            expect(bad == [] and crossed == [],
                   f"case {k}: the panel code would stop on {bad} {crossed}:\n{script}")
            counts["sound"] += 1 if bad == [] and crossed == [] else 0
            return
        errors = [l for l in report.splitlines() if l.startswith("  error: ")]
        closing = re.search(r"no deck written: (\d+) errors?", report)
        expect(status == 1 and closing and int(closing.group(1)) == len(errors) and errors,
               f"case {k}: a refusal that does not name its reasons:\n{report}")
        expect(not os.path.exists(os.path.join(folder, "deck.inp")), f"case {k}: a deck left")
        for e in errors:
            reason = re.sub(r"'[^']*'|[-0-9.]+", "#", e[len("  error: "):])[:70]
            reasons[reason] = reasons.get(reason, 0) + 1


def generated(count):
    """Random wing-bodies within what gridloft can express: a body with a nose, a cylinder and a
    tail cone to a base or to a point, or a cylinder to a flat base; a wing at a random height
    inside the body (its root at y = 0 or outside the body), span, sweep, taper and twist of its
    tip's height; sometimes a tailplane; and one in four a finned body (finned above)."""
    rng = random.Random(20270104)
    counts = {"decks": 0, "sound": 0}
    reasons = {}
    for k in range(count):
        if rng.random() < 0.25:
            examine(k, finned(rng), counts, reasons)
            continue
        R = rng.uniform(0.6, 1.4)
        L = rng.uniform(8, 14)
        lnose = rng.uniform(1.0, 2.5)
        shape = rng.choice(["cone to a base", "cone to a point", "flat base"])
        ltail = 0 if shape == "flat base" else rng.uniform(1.5, 3.5)
        rbase = {"cone to a base": rng.uniform(0.2, 0.6) * R, "cone to a point": 0,
                 "flat base": R}[shape]
        tail = L - ltail
        chord = rng.uniform(1.5, 3.5)
        le = rng.uniform(lnose + 0.3, max(lnose + 0.4, tail - chord - 0.5))
        te = le + chord
        z = rng.uniform(-0.7, 0.7) * R
        y = rng.choice([0, 0, rng.uniform(R * 1.02, R * 1.3)])
        span = rng.uniform(2, 6) * R
        sweep = rng.uniform(0, 1.2)
        taper = rng.uniform(0.3, 1)
        tle = le + sweep * span
        script = body(L=round(L, 3), lnose=round(lnose, 3), ltail=round(ltail, 3), R=round(R, 3),
                      rbase=round(rbase, 3)) + wing(
            le=round(le, 3), te=round(te, 3), y=round(y, 3), z=round(z, 3), tle=round(tle, 3),
            tte=round(tle + taper * chord, 3), ty=round(y + span, 3),
            tz=round(z + rng.uniform(-0.1, 0.4) * span / 4, 3))
        if rng.random() < 0.25 and L - te > 2.5:
            tchord = rng.uniform(0.8, 1.5)
            tle_ = rng.uniform(te + 0.5, L - tchord - 0.2)
            script += wing(name="TAIL", le=round(tle_, 3), te=round(tle_ + tchord, 3),
                           z=round(rng.uniform(-0.5, 0.5) * R, 3), tle=round(tle_ + 0.5, 3),
                           tte=round(tle_ + 0.5 + 0.6 * tchord, 3), ty=round(2.5 * R, 3),
                           tz=round(rng.uniform(-0.5, 0.5) * R, 3), cols=3)
        examine(k, script, counts, reasons)
    print(f"generated wing-bodies: {count}, decks written {counts['decks']}, passing the "
          f"abutment check {counts['sound']}; refused by join {counts.get('join refused', 0)}, "
          f"by panair {counts.get('panair refused', 0)} (their error lines below)")
    for reason, n in sorted(reasons.items(), key=lambda r: -r[1]):
        print(f"  {n} x {reason}")


def main():
    named()
    generated(int(os.environ.get("WINGBODIES", "40")))
    for failure in FAILURES:
        print("FAIL:", failure)
    print("panair wing-bodies:", "failed" if FAILURES else "passed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
