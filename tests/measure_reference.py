"""The reference line of wgstool measure (SREF, CREF, BREF and the moment reference point XREF,
YREF, ZREF) for the example aircraft, before and after weld, against the same quantities worked
out here on a route of their own: every chordwise line of the wing's lower surfaces read from the
file, the chord, leading edge and height between lines interpolated along y and integrated by the
midpoint rule in many small steps.

  SREF = copies * integral of c dy       BREF = the wing's extent in y, its image included
  CREF = integral of c^2 dy / integral of c dy
  XREF = integral of (x_le + c / 4) c dy / integral of c dy   (the quarter chord of the MAC)
  YREF = 0 for a wing with its image in y = 0, else integral of y c dy / integral of c dy
  ZREF = integral of z_le c dy / integral of c dy

With --reference-area gross the integrals begin at y = 0: the innermost surface's leading and
trailing edges and height run on from its first two lines, straight, to the plane of symmetry.

Usage: python3 measure_reference.py GRIDLOFT WGSTOOL EXAMPLES
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from wgsnetworks import readnetworks

GRIDLOFT, WGSTOOL, EXAMPLES = sys.argv[1:4]
WORK = tempfile.mkdtemp(prefix="measure_reference_")
STEPS = 4000  # midpoint steps between two neighbouring lines


def stations(values, lines, points):
    """Each line's leading and trailing edge x (its least and greatest x) and the y and z of the
    leading edge."""
    for l in range(lines):
        line = [values[3 * k:3 * k + 3] for k in range(l * points, (l + 1) * points)]
        le = min(line, key=lambda p: p[0])
        te = max(line, key=lambda p: p[0])
        yield le[0], te[0], le[1], le[2]


def carried(s):
    """The station at y = 0 on the straight line through the surface's first two stations."""
    (x1, t1, y1, z1), (x2, t2, y2, z2) = s[0], s[1]
    f = -y1 / (y2 - y1)
    return (x1 + f * (x2 - x1), t1 + f * (t2 - t1), 0.0, z1 + f * (z2 - z1))


def integrals(path, stem, gross=False):
    """Sums of c, c^2, (x_le + c/4) c, y c and z c over y, and the lower surfaces' extent in y
    and symmetry codes."""
    sums = [0.0] * 5
    ys, codes = [], set()
    surfaces = []
    for name, header, values in readnetworks(path):
        if not (name.startswith(stem) and name.endswith("-LOWER")):
            continue
        codes.add(int(header[13]))
        surfaces.append(list(stations(values, int(header[1]), int(header[2]))))
    if gross:
        inner = min(surfaces, key=lambda s: abs(s[0][2]))
        inner.insert(0, carried(inner))
    for s in surfaces:
        for (x1, t1, y1, z1), (x2, t2, y2, z2) in zip(s, s[1:]):
            ys += [y1, y2]
            h = abs(y2 - y1) / STEPS
            for k in range(STEPS):
                f = (k + 0.5) / STEPS
                xle, xte = x1 + f * (x2 - x1), t1 + f * (t2 - t1)
                y, z = y1 + f * (y2 - y1), z1 + f * (z2 - z1)
                c = xte - xle
                for i, v in enumerate((c, c * c, (xle + c / 4) * c, y * c, z * c)):
                    sums[i] += v * h
    return sums, ys, codes


def expected(path, stem, mirrored, gross=False):
    (c, cc, xc, yc, zc), ys, codes = integrals(path, stem, gross)
    assert codes == ({1} if mirrored else codes), codes
    copies = 2 if mirrored else 1
    span = 2 * max(abs(y) for y in ys) if mirrored else max(ys) - min(ys)
    return {"SREF": copies * c, "CREF": cc / c, "BREF": span, "XREF": xc / c,
            "YREF": 0.0 if mirrored else yc / c, "ZREF": zc / c}


def measured(path, stem, *flags):
    out = subprocess.run([WGSTOOL, "measure", path, "--reference", stem, *flags], check=True,
                         capture_output=True, text=True).stdout.split()
    return dict(zip(out[0::2], map(float, out[1::2])))


def gridloft(example):
    folder = os.path.join(WORK, example)
    os.makedirs(folder)
    shutil.copy(os.path.join(EXAMPLES, example + ".dat"), folder)
    subprocess.run([GRIDLOFT], input=(example + "\n").encode(), cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(folder, "gridloft.wgs")


class reference(unittest.TestCase):
    def check(self, path, stem, mirrored, gross=False):
        found = measured(path, stem, *(["--reference-area", "gross"] if gross else []))
        wanted = expected(path, stem, mirrored, gross)
        self.assertEqual(list(found), list(wanted))
        size = wanted["BREF"]
        for key, value in wanted.items():
            # Six digits printed; the integrals exact to far more.
            self.assertAlmostEqual(found[key], value, delta=6e-6 * max(abs(value), size * 1e-3),
                                   msg=f"{path} {stem} {key}")

    def test_examples_before_and_after_weld(self):
        # The transport's cranked wing and the fighter's delta have their images in y = 0; the
        # missile's fins, on a full body, have none.
        for example, stem, mirrored in (("wingbody", "WING", True), ("fighter", "WING", True),
                                        ("wingbody", "TAILPLANE", True),
                                        ("missile", "FIN-1", False)):
            with self.subTest(example=example, stem=stem):
                folder = os.path.join(WORK, example)
                path = os.path.join(folder, "gridloft.wgs")
                if not os.path.exists(path):
                    path = gridloft(example)
                self.check(path, stem, mirrored)
                welded = os.path.join(folder, "welded.wgs")
                subprocess.run([WGSTOOL, "weld", path, welded, "--force"], check=True,
                               stdout=subprocess.DEVNULL)
                self.check(welded, stem, mirrored)

    def test_gross_area_carries_the_inner_panel_to_the_plane_of_symmetry(self):
        # The transport's cranked wing from the side of its body (y 1.9), the fighter's delta;
        # the span stays the whole, tip to tip.
        for example, stem in (("wingbody", "WING"), ("fighter", "WING"), ("wingbody", "TAILPLANE")):
            with self.subTest(example=example, stem=stem):
                path = os.path.join(WORK, example, "gridloft.wgs")
                if not os.path.exists(path):
                    path = gridloft(example)
                self.check(path, stem, True, gross=True)
                exposed, gross = measured(path, stem), measured(path, stem, "--reference-area", "gross")
                self.assertGreater(gross["SREF"], exposed["SREF"])
                self.assertEqual(gross["BREF"], exposed["BREF"])


if __name__ == "__main__":
    try:
        unittest.main(argv=sys.argv[:1])
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
