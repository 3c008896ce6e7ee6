"""Reads what wgstool convert and draw write with other programs' readers: VTK's own readers
(XML multiblock and unstructured grid, legacy polydata, STL, OBJ, Plot3D, Tecplot), admesh for STL and librsvg for
the SVG, and compares what they find with the WGS file, read here on its own.

Usage: /usr/bin/python3 wgstool_realreaders.py GRIDLOFT WGSTOOL DATADIR
(Debian's python3-vtk9 lives in the system Python, not in one a user may have put first.)

Without those readers (tests/dependencies.sh installs them) the test reports itself skipped,
with the reason, by the exit status 77 that CTest takes for a skip. With the environment
variable GRIDLOFT_REQUIRE_REAL_READERS set, as tests/all.sh sets it, a missing reader fails it.
"""

import importlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

SKIPPED = 77


def missingreaders():
    """What of the readers this test needs is not on this machine, with the Debian package
    that brings it."""
    missing = []
    for module, package in (("numpy", "python3-numpy"), ("vtk", "python3-vtk9")):
        try:
            importlib.import_module(module)
        except ImportError:
            missing.append(f"the Python module {module} ({package})")
    for program, package in (("admesh", "admesh"), ("rsvg-convert", "librsvg2-bin")):
        if shutil.which(program) is None:
            missing.append(f"the program {program} ({package})")
    return missing


if __name__ == "__main__":
    MISSING = missingreaders()
    if MISSING:
        print("wgstool_realreaders: missing " + ", ".join(MISSING) +
              "; bash tests/dependencies.sh installs them", file=sys.stderr)
        if os.environ.get("GRIDLOFT_REQUIRE_REAL_READERS"):
            sys.exit(1)
        print("SKIPPED", file=sys.stderr)
        sys.exit(SKIPPED)

import numpy  # noqa: E402
import vtk  # noqa: E402
from vtk.util.numpy_support import vtk_to_numpy  # noqa: E402
from wgsnetworks import readnetworks  # noqa: E402

GRIDLOFT, WGSTOOL, DATADIR = sys.argv[1:4]
WORK = tempfile.mkdtemp(prefix="wgstool_realreaders_")


def readwgs(path):
    """Networks of the file: (name, lines, points per line, symmetry, [(x, y, z), ...])."""
    return [(name, int(h[1]), int(h[2]), int(h[13]),
             [tuple(values[k:k + 3]) for k in range(0, len(values), 3)])
            for name, h, values in readnetworks(path)]


def bounds(points):
    return [f(p[a] for p in points) for a in range(3) for f in (min, max)]


def panels(net):
    return (net[1] - 1) * (net[2] - 1)


def wgstool(command, wgs, output, *flags):
    subprocess.run([WGSTOOL, command, wgs, output, *flags], check=True, cwd=WORK)
    return os.path.join(WORK, output)


def admesh(stl):
    """admesh's counts before its own repair, the facets it turned over and the volume."""
    report = subprocess.run(["admesh", stl], check=True, capture_output=True, text=True).stdout
    return {"disconnected": int(re.search(r"Total disconnected facets\s*:\s*(\d+)", report).group(1)),
            "reversed": int(re.search(r"Facets reversed\s*:\s*(\d+)", report).group(1)),
            "volume": float(re.search(r"Volume\s*:\s*(\S+)", report).group(1))}


def sharededges(path):
    """The file read by VTK's reader of its kind, its points merged where they are the same
    numbers: the edges not shared by exactly two triangles (with the networks of the triangles
    using them, where the file has network numbers), the shared edges that both triangles run
    the same way, and the volume of the triangles by the divergence sum."""
    kind = {".vtu": vtk.vtkXMLUnstructuredGridReader, ".obj": vtk.vtkOBJReader,
            ".vtk": vtk.vtkPolyDataReader}[os.path.splitext(path)[1]]
    reader = kind()
    reader.SetFileName(path)
    reader.Update()
    data = reader.GetOutput()
    numbers = data.GetCellData().GetArray("network")
    merged, ids = {}, []
    for k in range(data.GetNumberOfPoints()):
        ids.append(merged.setdefault(data.GetPoint(k), len(merged)))
    corners = {v: k for k, v in merged.items()}
    uses = {}
    volume = 0.0
    for c in range(data.GetNumberOfCells()):
        cell = data.GetCell(c)
        v = [ids[cell.GetPointId(i)] for i in range(3)]
        if len(set(v)) < 3:
            continue
        a, b, d = (numpy.array(corners[i]) for i in v)
        volume += numpy.dot(a, numpy.cross(b, d)) / 6
        for i in range(3):
            uses.setdefault(frozenset((v[i], v[(i + 1) % 3])), []).append(
                ((v[i], v[(i + 1) % 3]), int(numbers.GetValue(c)) if numbers else 0))
    alone = [tuple(n for _, n in u) for u in uses.values() if len(u) != 2]
    samewise = sum(1 for u in uses.values() if len(u) == 2 and u[0][0] == u[1][0])
    return {"alone": alone, "samewise": samewise, "volume": volume}


class readers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.copy(os.path.join(DATADIR, "wingbody.dat"), WORK)
        subprocess.run([GRIDLOFT], input=b"wingbody\n", cwd=WORK, check=True,
                       stdout=subprocess.DEVNULL)
        cls.wgs = os.path.join(WORK, "gridloft.wgs")
        cls.nets = readwgs(cls.wgs)
        cls.points = [p for net in cls.nets for p in net[4]]
        cls.bounds = bounds(cls.points)
        # Every network of gridloft asks for its image in y = 0.
        cls.mirrored = bounds(cls.points + [(x, -y, z) for x, y, z in cls.points])

    def assertbounds(self, found, expected):
        for a, b in zip(found, expected):
            self.assertAlmostEqual(a, b, delta=1e-5 * (1 + abs(b)))

    def test_xml_multiblock(self):
        for mirror in (False, True):
            out = wgstool("convert", self.wgs, "model.vtm", *(["--mirror"] if mirror else []))
            reader = vtk.vtkXMLMultiBlockDataReader()
            reader.SetFileName(out)
            reader.Update()
            blocks = reader.GetOutput()
            # Each network and its image in y = 0, but for the fin's tip cap, which lies in
            # that plane: it is its own image.
            expected = [(net, False) for net in self.nets]
            if mirror:
                expected = [(net, image) for net in self.nets for image in (False, True)
                            if not (image and net[0] == "FIN-TIP(R)")]
            self.assertEqual(blocks.GetNumberOfBlocks(), len(expected))
            allbounds = []
            for k, (net, image) in enumerate(expected):
                grid = blocks.GetBlock(k)
                self.assertEqual(grid.GetClassName(), "vtkStructuredGrid")
                self.assertEqual(grid.GetDimensions(), (net[2], net[1], 1))
                name = blocks.GetMetaData(k).Get(vtk.vtkCompositeDataSet.NAME())
                self.assertEqual(name, net[0] + (" (image y)" if image else ""))
                if not image:
                    self.assertbounds(grid.GetBounds(), bounds(net[4]))
                allbounds.append(grid.GetBounds())
            found = [min(b[0] for b in allbounds), max(b[1] for b in allbounds),
                     min(b[2] for b in allbounds), max(b[3] for b in allbounds),
                     min(b[4] for b in allbounds), max(b[5] for b in allbounds)]
            self.assertbounds(found, self.mirrored if mirror else self.bounds)

    def test_legacy_vtk(self):
        reader = vtk.vtkPolyDataReader()
        reader.SetFileName(wgstool("convert", self.wgs, "model.vtk"))
        reader.Update()
        poly = reader.GetOutput()
        self.assertEqual(poly.GetNumberOfPoints(), len(self.points))
        # Two triangles a panel.
        self.assertEqual(poly.GetNumberOfPolys(), 2 * sum(panels(n) for n in self.nets))
        self.assertbounds(poly.GetBounds(), self.bounds)
        numbers = vtk_to_numpy(poly.GetCellData().GetArray("network"))
        expected = numpy.repeat(numpy.arange(1, len(self.nets) + 1),
                                [2 * panels(n) for n in self.nets])
        self.assertTrue(numpy.array_equal(numbers, expected))

    def test_xml_unstructured_grid(self):
        reader = vtk.vtkXMLUnstructuredGridReader()
        reader.SetFileName(wgstool("convert", self.wgs, "model.vtu", "--mirror"))
        reader.Update()
        grid = reader.GetOutput()
        # Every network and its image, but the fin's tip cap in y = 0, which is its own image.
        copies = [2 if net[0] != "FIN-TIP(R)" else 1 for net in self.nets]
        self.assertEqual(grid.GetNumberOfPoints(),
                         sum(c * n[1] * n[2] for c, n in zip(copies, self.nets)))
        # Two triangles a panel.
        self.assertEqual(grid.GetNumberOfCells(),
                         sum(2 * c * panels(n) for c, n in zip(copies, self.nets)))
        self.assertbounds(grid.GetBounds(), self.mirrored)
        types = vtk_to_numpy(grid.GetCellTypesArray())
        self.assertTrue(numpy.all(types == vtk.VTK_TRIANGLE))
        numbers = vtk_to_numpy(grid.GetCellData().GetArray("network"))
        expected = numpy.repeat(numpy.arange(1, len(self.nets) + 1),
                                [2 * c * panels(n) for c, n in zip(copies, self.nets)])
        self.assertTrue(numpy.array_equal(numbers, expected))
        # The first two cells are the fuselage's first panel, points (1, 1), (2, 1), (2, 2) and
        # (1, 2): between them its four corners, each triangle three of them.
        perline = self.nets[0][2]
        corners = [[grid.GetCell(k).GetPointId(i) for i in range(3)] for k in (0, 1)]
        self.assertEqual(set(corners[0]) | set(corners[1]), {0, perline, perline + 1, 1})

    def test_stl_with_vtk_and_admesh(self):
        out = wgstool("convert", self.wgs, "model.stl")
        reader = vtk.vtkSTLReader()
        reader.SetFileName(out)
        reader.MergingOff()
        reader.Update()
        triangles = reader.GetOutput().GetNumberOfCells()
        self.assertbounds(reader.GetOutput().GetBounds(), self.bounds)
        # Two triangles a panel, less those at collapsed edges: the fuselage's nose and the
        # centre of its base have one triangle a panel, and so do the ends of the tip caps.
        self.assertLess(triangles, 2 * sum(panels(n) for n in self.nets))
        self.assertGreater(triangles, 1.5 * sum(panels(n) for n in self.nets))

        report = subprocess.run(["admesh", out], check=True, capture_output=True, text=True).stdout
        facets = re.search(r"Number of facets\s*:\s*(\d+)", report)
        self.assertEqual(int(facets.group(1)), triangles)
        sizes = re.findall(r"Min (\w) =\s*(\S+), Max \w =\s*(\S+)", report)
        found = [float(v) for _, low, high in sizes for v in (low, high)]
        self.assertbounds(found, self.bounds)
        self.assertIn("Binary STL file", report)
        self.assertEqual(report.count("Degenerate facets     :     0"), 1)
        # Faces look outwards: admesh finds the enclosed volume positive and turns nothing
        # over as a whole.
        self.assertNotIn("volume is negative", report)
        volume = float(re.search(r"Volume\s*:\s*(\S+)", report).group(1))
        self.assertGreater(volume, 0)

    def test_obj(self):
        reader = vtk.vtkOBJReader()
        reader.SetFileName(wgstool("convert", self.wgs, "model.obj"))
        reader.Update()
        poly = reader.GetOutput()
        self.assertEqual(poly.GetNumberOfPoints(), len(self.points))
        self.assertEqual(poly.GetNumberOfPolys(), 2 * sum(panels(n) for n in self.nets))
        self.assertbounds(poly.GetBounds(), self.bounds)

    def test_volume_and_area_as_measure_gives_them(self):
        # A closed wing of thick, tapered, swept panels, which are warped, so that the diagonal a
        # panel is split along changes the volume; with its image written out, a closed surface.
        folder = os.path.join(WORK, "closedwing")
        os.makedirs(folder)
        with open(os.path.join(folder, "w.dat"), "w") as f:
            f.write("NAME BOX\nSECT 1\nROWS 6\nCOLS 4\nROOTLE 0\nROOTTE 4\nROOTY 1\n"
                    "TIPLE 2.5\nTIPTE 4.5\nTIPY 5\nTCROOT 0.2\nTCTIP 0.08\nLEFTTIP\nRIGHTTIP\n"
                    "WING\n")
        subprocess.run([GRIDLOFT], input=b"w\n", cwd=folder, check=True, stdout=subprocess.DEVNULL)
        wgs = os.path.join(folder, "gridloft.wgs")
        report = json.loads(subprocess.run([WGSTOOL, "measure", wgs, "--json"], check=True,
                                           capture_output=True, text=True).stdout)
        volume = report["model"]["volume"]
        area = report["model"]["wetted_area"]
        self.assertGreater(volume, 0)
        readers = {"stl": vtk.vtkSTLReader, "obj": vtk.vtkOBJReader, "vtk": vtk.vtkPolyDataReader,
                   "vtu": vtk.vtkXMLUnstructuredGridReader}
        for extension, kind in readers.items():
            out = os.path.join(folder, "model." + extension)
            subprocess.run([WGSTOOL, "convert", wgs, out, "--mirror"], check=True)
            reader = kind()
            reader.SetFileName(out)
            # The unstructured grid's cells become polydata, as they are: no split of their own.
            surface = vtk.vtkGeometryFilter()
            surface.SetInputConnection(reader.GetOutputPort())
            triangles = vtk.vtkTriangleFilter()
            triangles.SetInputConnection(surface.GetOutputPort())
            mass = vtk.vtkMassProperties()
            mass.SetInputConnection(triangles.GetOutputPort())
            mass.Update()
            self.assertAlmostEqual(mass.GetVolume(), volume, delta=1e-9 * volume, msg=extension)
            self.assertAlmostEqual(mass.GetSurfaceArea(), area, delta=1e-9 * area, msg=extension)
            if extension == "stl":
                found = subprocess.run(["admesh", out], check=True, capture_output=True,
                                       text=True).stdout
                printed = float(re.search(r"Volume\s*:\s*(\S+)", found).group(1))
                self.assertAlmostEqual(printed, volume, delta=1e-6 * volume)

    def test_meshers_find_a_cube_of_unlike_faces_closed_and_facing_out(self):
        # The unit cube of tests/seamplan_test.cpp: its bottom and its side x = 1 have a point at
        # each edge's middle that the single panels beside them lack (T-junctions), and one face
        # is written looking in. Every triangle then shares each edge with one other, run the
        # other way, and the cube's volume is 1.
        faces = [((0, 0, 0), (0, 1, 0), (1, 0, 0), 3), ((0, 0, 1), (1, 0, 0), (0, 1, 0), 2),
                 ((0, 0, 0), (0, 0, 1), (0, 1, 0), 2), ((1, 0, 0), (0, 1, 0), (0, 0, 1), 3),
                 ((0, 0, 0), (1, 0, 0), (0, 0, 1), 2),
                 ((0, 1, 0), (1, 0, 0), (0, 0, 1), 2)]  # y = 1, looking in (-y)
        text = "cube\n"
        for k, (origin, line, point, n) in enumerate(faces, 1):
            text += f"'F{k}'\n{k} {n} {n} 0 0 0 0 0 0 0 1 1 1 0\n"
            for l in range(n):
                for q in range(n):
                    s = 1 / (n - 1)
                    text += " ".join(str(origin[a] + l * s * line[a] + q * s * point[a])
                                     for a in range(3)) + "\n"
        wgs = os.path.join(WORK, "cube.wgs")
        with open(wgs, "w") as f:
            f.write(text)
        stl = wgstool("convert", wgs, "cube.stl", "--force")
        found = admesh(stl)
        self.assertEqual((found["disconnected"], found["reversed"]), (0, 0), found)
        self.assertAlmostEqual(found["volume"], 1.0, delta=1e-6)
        for extension in ("vtu", "obj", "vtk"):
            edges = sharededges(wgstool("convert", wgs, "cube." + extension, "--force"))
            self.assertEqual((edges["alone"], edges["samewise"]), ([], 0), extension)
            self.assertAlmostEqual(edges["volume"], 1.0, delta=1e-6, msg=extension)

    def test_meshers_find_the_joined_examples_closed(self):
        # The examples joined and welded, with their images: admesh finds every facet joined to
        # its neighbours before any repair of its own and turns none over; VTK's readers find
        # each edge of OBJ and VTK shared by two triangles running it opposite ways. The
        # fighter's fin is a thin sheet on the body's top seam, so its edges are the only ones
        # not shared by two (its root by three: the sheet and the body's two sides).
        examples = os.path.join(DATADIR, "..", "..", "examples")
        for example in ("wingbody", "missile", "fighter"):
            with self.subTest(example=example):
                folder = os.path.join(WORK, "joined-" + example)
                os.makedirs(folder, exist_ok=True)
                shutil.copy(os.path.join(examples, example + ".dat"), folder)
                subprocess.run([GRIDLOFT], input=(example + "\n").encode(), cwd=folder,
                               check=True, stdout=subprocess.DEVNULL)
                for command, source, target in (("join", "gridloft.wgs", "joined.wgs"),
                                                ("weld", "joined.wgs", "welded.wgs")):
                    subprocess.run([WGSTOOL, command, source, target, "--force"], cwd=folder,
                                   check=True, stdout=subprocess.DEVNULL)
                wgs = os.path.join(folder, "welded.wgs")
                names = [net[0] for net in readwgs(wgs)]
                sheet = [k + 1 for k, n in enumerate(names) if n == "FIN-LOWER"] \
                    if example == "fighter" else []
                found = admesh(wgstool("convert", wgs, os.path.join(folder, "m.stl"), "--mirror",
                                       "--force"))
                if not sheet:
                    self.assertEqual((found["disconnected"], found["reversed"]), (0, 0), found)
                for extension in ("vtu", "obj", "vtk"):
                    edges = sharededges(wgstool("convert", wgs, os.path.join(folder, "m." + extension),
                                                "--mirror", "--force"))
                    self.assertEqual(edges["samewise"], 0, extension)
                    if extension == "obj":
                        continue  # OBJ keeps no network numbers
                    self.assertEqual([a for a in edges["alone"] if not set(a) & set(sheet)], [],
                                     extension)
                    if sheet:
                        self.assertGreater(len(edges["alone"]), 0)

    def test_plot3d(self):
        reader = vtk.vtkMultiBlockPLOT3DReader()
        reader.SetXYZFileName(wgstool("convert", self.wgs, "model.xyz"))
        reader.BinaryFileOff()
        reader.MultiGridOn()
        reader.HasByteCountOff()
        reader.IBlankingOff()
        reader.Update()
        blocks = reader.GetOutput()
        self.assertEqual(blocks.GetNumberOfBlocks(), len(self.nets))
        for k, net in enumerate(self.nets):
            grid = blocks.GetBlock(k)
            self.assertEqual(grid.GetDimensions(), (net[2], net[1], 1))
            self.assertbounds(grid.GetBounds(), bounds(net[4]))
            first = grid.GetPoint(0)
            self.assertbounds(first, net[4][0])

    def test_tecplot(self):
        reader = vtk.vtkTecplotReader()
        reader.SetFileName(wgstool("convert", self.wgs, "model.dat"))
        reader.Update()
        blocks = reader.GetOutput()
        self.assertEqual(blocks.GetNumberOfBlocks(), len(self.nets))
        for k, net in enumerate(self.nets):
            grid = blocks.GetBlock(k)
            self.assertEqual(grid.GetNumberOfPoints(), net[1] * net[2])
            self.assertbounds(grid.GetBounds(), bounds(net[4]))
            self.assertEqual(blocks.GetMetaData(k).Get(vtk.vtkCompositeDataSet.NAME()), net[0])

    def test_svg_renders_every_network_in_its_colour(self):
        svg = wgstool("draw", self.wgs, "model.svg", "--mirror")
        png = os.path.join(WORK, "model.png")
        # At twice the size a line is two pixels wide, so its middle is its colour unmixed.
        subprocess.run(["rsvg-convert", "--zoom", "2", "-o", png, svg], check=True)
        with open(svg) as f:
            text = f.read()
        legend = text[text.index('<g id="legend"'):]
        entries = re.findall(r'x="(\d+)" y="\d+" width="14" height="12" fill="#(\w{6})"/>\n'
                             r'<text[^>]*>\d+ ([^<]*)</text>', legend)
        self.assertEqual([e[2] for e in entries], [n[0] for n in self.nets])
        reader = vtk.vtkPNGReader()
        reader.SetFileName(png)
        reader.Update()
        image = reader.GetOutput()
        width, height, _ = image.GetDimensions()
        pixels = vtk_to_numpy(image.GetPointData().GetScalars()).reshape(height, width, -1)[:, :, :3]
        views = pixels[:, : 2 * int(entries[0][0]) - 20].astype(int)  # left of the legend
        for _, colour, name in entries:
            rgb = numpy.array([int(colour[i:i + 2], 16) for i in (0, 2, 4)])
            near = numpy.all(numpy.abs(views - rgb) <= 12, axis=2).sum()
            self.assertGreater(near, 20, f"{name} (#{colour}) is not to be seen in the views")

    def test_mirror_closes_a_half_body_and_leaves_a_full_one_alone(self):
        # The transport's fuselage with its base, as a half body and as a full (ASYM) one over
        # the same points: gridloft gives both global symmetry 1.
        with open(os.path.join(DATADIR, "wingbody.dat")) as f:
            fuselage = f.read().split("BODY\n")[0] + "BODY\n"
        self.assertIn("NTHETA 8\n", fuselage)
        made = {}
        for name, script in (("half", fuselage),
                             ("full", fuselage.replace("NTHETA 8\n", "NTHETA 16\nASYM\n"))):
            folder = os.path.join(WORK, name)
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, name + ".dat"), "w") as f:
                f.write(script)
            subprocess.run([GRIDLOFT], input=(name + "\n").encode(), cwd=folder, check=True,
                           stdout=subprocess.DEVNULL)
            wgs = os.path.join(folder, "gridloft.wgs")
            for flags in ((), ("--mirror",)):
                out = os.path.join(folder, name + "".join(flags) + ".stl")
                subprocess.run([WGSTOOL, "convert", wgs, out, *flags], check=True)
                report = subprocess.run(["admesh", out], check=True, capture_output=True,
                                        text=True).stdout
                made[name + "".join(flags)] = (
                    int(re.search(r"Number of facets\s*:\s*(\d+)", report).group(1)),
                    # The first column is before admesh's repair.
                    int(re.search(r"Total disconnected facets\s*:\s*(\d+)", report).group(1)),
                    float(re.search(r"Volume\s*:\s*(\S+)", report).group(1)))
        # The mirrored half is closed at its seam: the points on y = 0 and their images are the
        # same bits (+0, not -0), so admesh joins every facet before any repair.
        self.assertEqual(made["half--mirror"][1], 0)
        self.assertEqual(made["half--mirror"][0], 2 * made["half"][0])
        # The full body gets no second, coincident copy of itself.
        self.assertEqual(made["full--mirror"][:2], made["full"][:2])
        self.assertEqual(made["full"][1], 0)
        # And the two are one body: the same volume.
        self.assertAlmostEqual(made["full--mirror"][2], made["half--mirror"][2],
                               delta=1e-5 * made["full"][2])

    def test_svg_is_wellformed_xml_for_any_name(self):
        # A title and names with a Latin-1 byte (another code page's É), control characters,
        # markup and a name already in UTF-8.
        odd = os.path.join(WORK, "odd.wgs")
        with open(odd, "wb") as f:
            f.write(b"T\xe9st \x02title\n'PL\xc9TE \x01\x1f<&>\"'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n"
                    b"0 0 0 1 0 0\n0 1 0 1 1 0\n'R\xc3\x96WS'\n2 2 2\n0 0 1 1 0 1\n0 1 1 1 1 1\n")
        svg = wgstool("draw", odd, "odd.svg")
        root = ElementTree.parse(svg).getroot()  # raises on text that is not well-formed
        ns = "{http://www.w3.org/2000/svg}"
        self.assertEqual(root.find(ns + "title").text, "T\u00e9st \u2402title")
        texts = [t.text for t in root.iter(ns + "text")]
        self.assertEqual(texts[-2:], ["1 PL\u00c9TE \u2401\u241f<&>\"", "2 R\u00d6WS"])
        subprocess.run(["rsvg-convert", "-o", os.path.join(WORK, "odd.png"), svg], check=True)


if __name__ == "__main__":
    try:
        unittest.main(argv=[sys.argv[0]], verbosity=2)
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
