"""The panel code's abutment test, as the tests' own route: written from the measured rules of how
the code decides that two edges abut (not from wgstool's sources), over a deck read by
panairdeck.py. Every network is built as the code builds it, the wakes of `$trailing wakes` with
two rows (the parent edge's points, then the same points moved to the wake's end in x); the
tolerance is a thousandth of the smallest longer diagonal of a panel that is no wake (kt 18, 20).
For every ordered pair of edges, the panel sides of the first (the subject) whose ends and third
points all lie within the tolerance of the second's broken line (the object) are joined into runs;
each run's two ends are projected onto the object, and a projection that lies farther than the
tolerance from every object point is a contact that starts or stops inside an object panel side:
the code stops on it ("bad object edge segment").

    findings(deck) -> list of (subject network, side, first point, last point,
                               object network, side, first point, last point)
    nonconvex(deck) -> list of (network, panel row, panel column)

Networks are numbered from 1 in deck order (points first, then generated wakes); points along a
side are numbered counter-clockwise as the code numbers them: side 1 the first row, columns
rising; side 2 the last column, rows rising; side 3 the last row, columns falling; side 4 the first
column, rows falling."""

import math
import sys

import panairdeck


def networks(deck):
    """Every network as the code builds it: (name, kt, rows, columns, points column by column)."""
    built = [(n["name"], n["kt"], n["nm"], n["nn"], n["points"]) for n in deck.networks]
    byname = {n["name"]: k for k, n in enumerate(deck.networks)}
    for w in deck.wakes:
        parent = w["parent"]
        k = byname[parent] if parent in byname else int(float(parent)) - 1
        name, _kt, nm, nn, points = built[k]
        edge = sidepoints(nm, nn, points, w["edge"])
        if w["edge"] in (3, 4):
            edge = edge[::-1]  # the edge in the order of the parent's rows or columns
        wake = []
        for p in edge:
            wake += [p, (w["xwake"], p[1], p[2])]
        built.append((w["name"], 18, 2, len(edge), wake))
    return built


def at(nm, points, r, c):
    return points[c * nm + r]


def sidepoints(nm, nn, points, side):
    """The points of a side, counter-clockwise."""
    if side == 1:
        return [at(nm, points, 0, c) for c in range(nn)]
    if side == 2:
        return [at(nm, points, r, nn - 1) for r in range(nm)]
    if side == 3:
        return [at(nm, points, nm - 1, c) for c in reversed(range(nn))]
    return [at(nm, points, r, 0) for r in reversed(range(nm))]


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dist(a, b):
    return math.sqrt(dot(sub(a, b), sub(a, b)))


def tolerance(built, eat=0.0):
    smallest = math.inf
    for _name, kt, nm, nn, points in built:
        if kt in (18, 20):
            continue
        for c in range(nn - 1):
            for r in range(nm - 1):
                d = max(dist(at(nm, points, r, c), at(nm, points, r + 1, c + 1)),
                        dist(at(nm, points, r + 1, c), at(nm, points, r, c + 1)))
                if d > 0:
                    smallest = min(smallest, d)
    default = 0.001 * smallest
    return min(eat, 100 * default) if eat > 0 else default


def ontosegment(p, a, b):
    """The nearest point to p on the segment a b."""
    ab = sub(b, a)
    length = dot(ab, ab)
    t = 0.0 if length == 0 else max(0.0, min(1.0, dot(sub(p, a), ab) / length))
    return (a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2])


class Line:
    """An object edge's broken line, with a box for quick rejection."""

    def __init__(self, points, tol):
        self.points = points
        self.low = [min(p[a] for p in points) - tol for a in range(3)]
        self.high = [max(p[a] for p in points) + tol for a in range(3)]

        self.lengths = [0.0]
        for k in range(1, len(points)):
            self.lengths.append(self.lengths[-1] + dist(points[k - 1], points[k]))

    def along(self, p):
        """The arc length along the line to the nearest point to p."""
        best, where = math.inf, 0.0
        for k in range(len(self.points) - 1):
            q = ontosegment(p, self.points[k], self.points[k + 1])
            d = dist(p, q)
            if d < best:
                best, where = d, self.lengths[k] + dist(self.points[k], q)
        return where

    def outside(self, p):
        return any(p[a] < self.low[a] or p[a] > self.high[a] for a in range(3))

    def nearest(self, p):
        best, where = math.inf, None
        for k in range(len(self.points) - 1):
            q = ontosegment(p, self.points[k], self.points[k + 1])
            d = dist(p, q)
            if d < best:
                best, where = d, q
        return best, where


def collapsed(points, tol):
    return all(dist(p, points[0]) <= tol for p in points)


def findings(deck):
    built = networks(deck)
    tol = tolerance(built, deck.eat[0] if deck.eat else 0.0)
    edges = []
    for k, (_name, _kt, nm, nn, points) in enumerate(built):
        for side in (1, 2, 3, 4):
            pts = sidepoints(nm, nn, points, side)
            if not collapsed(pts, tol):
                edges.append((k + 1, side, pts, Line(pts, tol)))
    found = []
    for sn, ss, spts, sline in edges:
        for on, os_, opts, oline in edges:
            if (sn, ss) == (on, os_) or any(sline.low[a] > oline.high[a] or
                                             sline.high[a] < oline.low[a] for a in range(3)):
                continue
            lying = []
            for k in range(len(spts) - 1):
                a, b = spts[k], spts[k + 1]
                probes = [a, b] + [tuple(a[i] + f * (b[i] - a[i]) for i in range(3))
                                   for f in (1 / 3, 2 / 3)]
                lying.append(all(not oline.outside(p) and oline.nearest(p)[0] <= tol
                                 for p in probes))
            k = 0
            while k < len(lying):
                if not lying[k]:
                    k += 1
                    continue
                first = k
                while k < len(lying) and lying[k]:
                    k += 1
                # Where each end falls along the object (arc length), then for each the nearest
                # object point on its side of the middle of the part between the two.
                ends = [oline.along(spts[first]), oline.along(spts[k])]
                middle = (ends[0] + ends[1]) / 2
                ranks = []
                bad = False
                for s in ends:
                    side = [j for j, t in enumerate(oline.lengths)
                            if (t <= middle) == (s <= middle)] or list(range(len(opts)))
                    near = min(side, key=lambda j: abs(oline.lengths[j] - s))
                    ranks.append(near + 1)
                    bad = bad or abs(oline.lengths[near] - s) > tol
                if bad:
                    found.append((sn, ss, first + 1, k + 1, on, os_, min(ranks), max(ranks)))
    return found


def nonconvex(deck):
    """Panels whose corners do not all turn one way in the panel's own plane (sides of no length
    skipped: a collapsed corner makes a triangle)."""
    found = []
    for k, (_name, _kt, nm, nn, points) in enumerate(networks(deck)):
        for c in range(nn - 1):
            for r in range(nm - 1):
                corners = [at(nm, points, r, c), at(nm, points, r + 1, c),
                           at(nm, points, r + 1, c + 1), at(nm, points, r, c + 1)]
                normal = cross(sub(corners[2], corners[0]), sub(corners[3], corners[1]))
                if dot(normal, normal) == 0:
                    continue
                kept = [p for j, p in enumerate(corners) if dist(p, corners[j - 1]) > 0]
                signs = set()
                for j in range(len(kept)):
                    turn = dot(cross(sub(kept[j], kept[j - 1]), sub(kept[(j + 1) % len(kept)],
                                                                     kept[j])), normal)
                    if turn != 0:
                        signs.add(turn > 0)
                if len(signs) > 1:
                    found.append((k + 1, r + 1, c + 1))
    return found


def main():
    for path in sys.argv[1:]:
        deck = panairdeck.parse(path)
        built = networks(deck)
        print(path, "tolerance", "%.4E" % tolerance(built, deck.eat[0] if deck.eat else 0.0))
        for f in findings(deck):
            print("  bad: subject nw %d side %d points %d-%d, object nw %d side %d points %d-%d" % f)
        for f in nonconvex(deck):
            print("  nonconvex: nw %d panel row %d column %d" % f)


if __name__ == "__main__":
    main()
