"""Opens the pages that wgstool view writes in a real browser (Debian's chromium, headless, driven
by python3-selenium through chromedriver) and checks what they show, through the page's read-only
window.gridloftView and through screenshots read back with VTK's PNG reader.

Usage: /usr/bin/python3 view_browser.py GRIDLOFT WGSTOOL DATADIR [SHOTDIR]
Exits with 77 (a skip) when chromium, chromedriver or selenium is missing, or wgstool was built
without three.js; with GRIDLOFT_REQUIRE_REAL_READERS set, as tests/all.sh sets it, that is a
failure instead. The screenshots of the four views are left in SHOTDIR when one is given.
"""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77


def skip(reason):
    """Reports the test skipped, or failed where the packages are meant to be installed."""
    print("skipped: " + reason)
    sys.exit(1 if os.environ.get("GRIDLOFT_REQUIRE_REAL_READERS") else SKIP)

CHROMIUM, DRIVER = "/usr/bin/chromium", "/usr/bin/chromedriver"
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
except ImportError:
    skip("python3-selenium is not installed (tests/dependencies.sh installs it)")
if not (os.access(CHROMIUM, os.X_OK) and os.access(DRIVER, os.X_OK)):
    skip("chromium or chromium-driver is not installed (tests/dependencies.sh installs them)")
import numpy
import vtk
from vtk.util.numpy_support import vtk_to_numpy
from wgsnetworks import readnetworks

GRIDLOFT, WGSTOOL, DATADIR = sys.argv[1:4]
SHOTDIR = sys.argv[4] if len(sys.argv) > 4 else None
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
WORK = tempfile.mkdtemp(prefix="view_browser_")
if SHOTDIR:
    os.makedirs(SHOTDIR, exist_ok=True)
WIDTH, HEIGHT = 1280, 800
BACKGROUND = numpy.array([0xe8, 0xea, 0xed])


def readwgs(path):
    """Networks of the file: (name, lines, points, global symmetry, numpy array of points)."""
    return [(name, int(h[1]), int(h[2]), int(h[13]),
             numpy.array(values).reshape(int(h[1]), int(h[2]), 3))
            for name, h, values in readnetworks(path)]


def view(wgs, html, failedby=None):
    """The page of `wgs`; exit status 0, or 1 when check fails the file for a finding that holds
    `failedby` (the page is written all the same)."""
    out = os.path.join(WORK, html)
    status = subprocess.run([WGSTOOL, "view", wgs, out], cwd=WORK).returncode
    if status != 0 and failedby:
        report = subprocess.run([WGSTOOL, "check", wgs], capture_output=True, text=True).stdout
        if status == 1 and failedby in report and os.path.exists(out):
            return out
    if status != 0:
        raise subprocess.CalledProcessError(status, ["wgstool", "view", wgs, out])
    return out


def browser(width=WIDTH, height=HEIGHT):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    # WebGL without a GPU: SwiftShader, chosen explicitly (chromium refuses the silent fallback).
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--use-angle=swiftshader",
                 "--enable-unsafe-swiftshader", f"--window-size={width},{height}",
                 "--user-data-dir=" + tempfile.mkdtemp(dir=WORK)]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)
    # A bound on waiting for the page, not a wait: software rendering on a loaded machine of two
    # cores can take seconds a frame for the large models.
    driver.set_script_timeout(600)
    resizeto(driver, width, height)
    return driver


def settle(driver):
    """Waits until the page says that every change made so far is drawn and on the screen."""
    return driver.execute_async_script("gridloftView.drawn().then(arguments[0])")


def resizeto(driver, width, height):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def hexrgb(colour):
    return numpy.array([int(colour[k:k + 2], 16) for k in (1, 3, 5)])


def shaded(pixels, colour):
    """Pixels that show the colour under the page's white lights: a multiple of it, not too dark
    to tell. The lighter images and the grey background point elsewhere."""
    rgb = hexrgb(colour).astype(float)
    p = pixels.astype(float)
    norm = numpy.linalg.norm(p, axis=2) * numpy.linalg.norm(rgb)
    cosine = (p @ rgb) / numpy.maximum(norm, 1e-9)
    return (cosine > 0.9993) & (p.sum(axis=2) > 0.3 * rgb.sum())


def skipwithoutthree():
    probe = subprocess.run([WGSTOOL, "view", os.path.join(DATADIR, "openbox.wgs"),
                            os.path.join(WORK, "probe.html")], capture_output=True, text=True)
    if probe.returncode == 2 and "without three.js" in probe.stderr:
        shutil.rmtree(WORK, ignore_errors=True)
        skip("this wgstool was built without three.js (libjs-three)")


class browsertest(unittest.TestCase):
    """One browser for the tests of a class, with the page open."""

    @classmethod
    def openpage(cls, html):
        cls.driver = browser()
        cls.driver.get("file://" + html)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def tearDown(self):
        # No error, and no message of the page's script or of three.js, in any test.
        messages = [e for e in self.driver.get_log("browser")
                    if e["level"] == "SEVERE" or e.get("source") == "console-api"]
        self.assertEqual(messages, [])

    def click(self, selector):
        self.driver.find_element(By.CSS_SELECTOR, selector).click()
        settle(self.driver)

    def clickat(self, x, y):
        body = self.driver.find_element(By.TAG_NAME, "body")
        size = body.size
        ActionChains(self.driver).move_to_element_with_offset(
            body, int(round(x - size["width"] / 2)), int(round(y - size["height"] / 2))).click().perform()
        settle(self.driver)

    def screenshot(self, name):
        settle(self.driver)
        path = os.path.join(SHOTDIR or WORK, name + ".png")
        self.driver.save_screenshot(path)
        reader = vtk.vtkPNGReader()
        reader.SetFileName(path)
        reader.Update()
        image = reader.GetOutput()
        w, h, _ = image.GetDimensions()
        # VTK's rows run from the bottom; the page's from the top.
        pixels = vtk_to_numpy(image.GetPointData().GetScalars()).reshape(h, w, -1)[::-1, :, :3]
        c = self.js("return gridloftView.canvas()")
        return pixels[int(c["top"]):int(c["top"] + c["height"]), int(c["left"]):int(c["left"] + c["width"])].astype(int)

    def screen(self, point):
        # Where the point is in the picture on the screen, once what was asked before is drawn.
        settle(self.driver)
        s = self.js("return gridloftView.toScreen(...arguments)", *map(float, point))
        return s["x"], s["y"]


class page(browsertest):
    """The example transport, run through gridloft."""

    @classmethod
    def setUpClass(cls):
        shutil.copy(os.path.join(EXAMPLES, "wingbody.dat"), WORK)
        subprocess.run([GRIDLOFT], input=b"wingbody\n", cwd=WORK, check=True, stdout=subprocess.DEVNULL)
        cls.wgs = os.path.join(WORK, "gridloft.wgs")
        cls.nets = readwgs(cls.wgs)
        cls.openpage(view(cls.wgs, "wingbody.html"))

    def test_every_network_drawn_with_its_points_panels_and_image(self):
        drawn = self.js("return gridloftView.networks()")
        self.assertEqual([d["name"] for d in drawn], [n[0] for n in self.nets])
        for d, (name, nl, npl, isymg, _) in zip(drawn, self.nets):
            self.assertEqual(d["drawnPoints"], nl * npl, name)
            self.assertEqual(d["drawnPanels"], (nl - 1) * (npl - 1), name)
            self.assertEqual(d["images"], [name + " (image y)"] if isymg == 1 else [], name)

    def test_four_views_fill_the_picture_and_show_every_colour(self):
        seen = {}
        for name in ["top", "side", "front", "iso"]:
            self.click(f'button[data-view="{name}"]')
            self.assertEqual(self.js("return gridloftView.view()"), name)
            pixels = self.screenshot("view-" + name)
            model = numpy.any(numpy.abs(pixels - BACKGROUND) > 6, axis=2)
            rows, columns = numpy.nonzero(model)
            height, width = model.shape
            # Fitted: the model reaches across nearly all the picture one way, and is centred.
            across = max((columns.max() - columns.min()) / width, (rows.max() - rows.min()) / height)
            self.assertGreater(across, 0.85, name)
            self.assertLess(abs((columns.max() + columns.min()) / 2 - width / 2), 0.08 * width, name)
            self.assertLess(abs((rows.max() + rows.min()) / 2 - height / 2), 0.08 * height, name)
            # The networks themselves, without the images in front of them (the side view looks
            # from -y) or the findings over the tip caps' edges.
            self.click("#images")
            self.click("#findings")
            pixels = self.screenshot("colours-" + name)
            self.click("#images")
            self.click("#findings")
            for d in self.js("return gridloftView.networks()"):
                seen[d["name"]] = seen.get(d["name"], 0) + int(shaded(pixels, d["colour"]).sum())
        # The fuselage's base faces aft, away from every view; it shows edge-on, a few pixels.
        for name, count in seen.items():
            self.assertGreater(count, 10, f"{name}'s colour is not to be seen in any view: {seen}")

    def test_hiding_a_network_hides_it_and_showing_brings_it_back(self):
        self.click('button[data-view="top"]')
        wing = self.js("return gridloftView.networks()")[4]  # WING-OUTBOARD-UPPER, on top
        before = shaded(self.screenshot("hide-before"), wing["colour"]).sum()
        self.assertGreater(before, 1000)
        self.click('#networks li[data-network="5"]')
        self.assertFalse(self.js("return gridloftView.networks()[4].visible"))
        self.assertEqual(shaded(self.screenshot("hide-after"), wing["colour"]).sum(), 0)
        self.click('#networks li[data-network="5"]')
        self.assertTrue(self.js("return gridloftView.networks()[4].visible"))
        self.assertEqual(shaded(self.screenshot("hide-again"), wing["colour"]).sum(), before)

    def test_images_toggle(self):
        self.click('button[data-view="top"]')
        # The middle of the outboard wing's image, on the -y side.
        _, _, _, _, points = self.nets[4]
        x, y, z = points[5, 8]
        where = self.screen((x, -y, z))
        pixel = lambda shot: shot[int(where[1]), int(where[0])]
        self.assertTrue(numpy.any(numpy.abs(pixel(self.screenshot("images-on")) - BACKGROUND) > 6))
        self.click("#images")
        try:
            self.assertTrue(numpy.all(numpy.abs(pixel(self.screenshot("images-off")) - BACKGROUND) <= 2))
        finally:
            self.click("#images")

    def test_picking_reports_the_network_at_a_known_position(self):
        # From above, the middle of each wing panel's upper surface and of the tailplane's is the
        # topmost surface there; from the side the fuselage's image (y < 0) is in front.
        cases = [("top", 2, (3, 8), None), ("top", 4, (5, 8), None), ("top", 7, (3, 5), None),
                 ("side", 0, (8, 4), "FUSELAGE (image y)")]
        for viewname, index, (l, p), image in cases:
            self.click(f'button[data-view="{viewname}"]')
            name, nl, npl, _, points = self.nets[index]
            self.clickat(*self.screen(points[l, p]))
            picked = self.js("return gridloftView.selected()")
            self.assertEqual(picked, {"network": index + 1, "name": name, "image": image})
            self.assertIn(f"{nl} lines x {npl} points", self.js("return gridloftView.pickedText()"))

    def test_free_and_gap_edges_are_those_of_check(self):
        report = subprocess.run([WGSTOOL, "check", self.wgs], capture_output=True, text=True).stdout
        edges = [line.strip() for line in report.splitlines() if line.startswith("  network ")]
        drawn = self.js("return gridloftView.findings()")
        red = [f["text"] for f in drawn if f["colour"] == "#ff0000"]
        orange = [f["text"] for f in drawn if f["colour"] == "#ff8c00"]
        self.assertEqual(red, [e for e in edges if re.search(r": free(, |$)", e)])
        # The page shows check's own sentence, word for word.
        self.assertEqual(orange, [e for e in edges if ": gap of up to" in e])
        # The roots and the fin's tip (its flat cap lies in y = 0); the cranks and the tip caps.
        self.assertEqual((len(red), len(orange)), (6, 12))
        self.assertTrue(all(f["drawn"] and f["points"] == 17 for f in drawn
                            if "WING-OUTBOARD" in f["text"] and f["kind"] in ("free", "gap", "partial")))
        # The crossings of components are drawn as check reports them, each with its point.
        crossings = [line.strip() for line in report.splitlines() if " crosses component " in line]
        marked = [f for f in drawn if f["kind"] == "crossing"]
        self.assertEqual([f["text"] for f in marked], crossings)
        self.assertEqual(len(marked), 3)
        self.assertTrue(all(f["drawn"] and f["colour"] == "#ff00ff" and f["points"] == 1 for f in marked))

    def test_picking_a_gap_shows_its_distance(self):
        # The crank of the upper surface, from above: the middle point of network 3's last line.
        self.click('button[data-view="top"]')
        self.clickat(*self.screen(self.nets[2][4][6, 8]))
        # The two edges of the crank lie 0.002 apart: the pick finds one or the other.
        self.assertRegex(self.js("return gridloftView.pickedText()"),
                         r"network [35] 'WING-(IN|OUT)BOARD-UPPER' line [17]: gap of up to 0.00206403 \(mean 0.00105859\)")


class checkfixtures(browsertest):
    """Check's own fixtures: an edge joined over half its length, and degenerate networks."""

    @classmethod
    def setUpClass(cls):
        cls.driver = browser()

    def test_partial_stretch_and_degenerate_networks_are_marked(self):
        self.driver.get("file://" + view(os.path.join(DATADIR, "check", "halfjoined.wgs"), "halfjoined.html"))
        # PLATE's line 2 runs x = 0..4 at y = 1; HALF's line 1 covers x = 0..2 of it, so points
        # 3..5 (x = 2, 3, 4) are the open stretch.
        partial = [f for f in self.js("return gridloftView.findings()") if f["kind"] == "partial"]
        self.assertEqual([(f["where"], f["colour"], f["points"]) for f in partial],
                         [({"network": 1, "edge": "last-line"}, "#ffc000", 3)])
        report = subprocess.run([WGSTOOL, "check", os.path.join(DATADIR, "check", "halfjoined.wgs")],
                                capture_output=True, text=True).stdout
        self.assertIn("  " + partial[0]["text"] + "\n", report)
        self.assertIn("open at points 3..5", partial[0]["text"])
        # STRIP (one line of 3 points), -LOWER (one point) and O'HARE (on one line) have their
        # points marked; a blank name is a finding without a mark.
        self.driver.get("file://" + view(os.path.join(DATADIR, "check", "degenerate.wgs"), "degenerate.html"))
        drawn = self.js("return gridloftView.findings()")
        marked = sorted((f["where"]["network"], f["points"]) for f in drawn if ": degenerate" in f["text"])
        self.assertEqual(marked, [(3, 3), (4, 4), (5, 4)])
        self.assertIn("network 6 '': the name is blank", [f["text"] for f in drawn])
        self.assertEqual(self.js("return gridloftView.networks().map(n => n.drawnPoints)"), [4, 4, 3, 4, 4, 4])

    def test_a_value_that_is_not_a_number_leaves_its_panel_out(self):
        # 3 x 3 points, the last one NaN: of the 4 panels the one at that corner is not drawn, and
        # neither the drawing nor the fitting of the views complains (tearDown).
        wgs = os.path.join(WORK, "nan.wgs")
        with open(wgs, "w") as f:
            f.write("t\n'A'\n1 3 3 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0 2 0 0\n0 1 0 1 1 0 2 1 0\n"
                    "0 2 0 1 2 0 2 2 nan\n")
        out = os.path.join(WORK, "nan.html")
        self.assertEqual(subprocess.run([WGSTOOL, "view", wgs, out]).returncode, 1)  # check fails it
        self.driver.get("file://" + out)
        self.assertEqual(self.js("return gridloftView.networks().map(n => [n.drawnPoints, n.drawnPanels])"), [[9, 3]])
        for name in ["top", "iso", "fit"]:
            self.click(f'button[data-view="{name}"]')
        self.screenshot("nan")


class joined(browsertest):
    """The example transport joined and welded: check finds no free, gap or partial edge, so the
    page colours none (red, orange, amber) and draws every network."""

    @classmethod
    def setUpClass(cls):
        folder = os.path.join(WORK, "joined")
        os.makedirs(folder, exist_ok=True)
        shutil.copy(os.path.join(EXAMPLES, "wingbody.dat"), folder)
        subprocess.run([GRIDLOFT], input=b"wingbody\n", cwd=folder, check=True, stdout=subprocess.DEVNULL)
        for step in (["join", "gridloft.wgs", "joined.wgs"], ["weld", "joined.wgs", "welded.wgs"]):
            subprocess.run([WGSTOOL, *step], cwd=folder, check=True, stdout=subprocess.DEVNULL)
        cls.wgs = os.path.join(folder, "welded.wgs")
        # As joined, one body panel of the transport is crossed, which fails the check.
        cls.openpage(view(cls.wgs, "joined.html", "is not convex"))

    def test_no_edge_is_coloured_open(self):
        drawn = self.js("return gridloftView.findings()")
        open = [f["text"] for f in drawn if f["colour"] in ("#ff0000", "#ff8c00", "#ffc000")]
        self.assertEqual(open, [])
        self.assertEqual([d["name"] for d in self.js("return gridloftView.networks()")],
                         [n[0] for n in readwgs(self.wgs)])


class openbox(browsertest):
    """A unit cube without its top face: the four edges at z = 1 are free, every other edge abuts
    (worked out by hand from the faces' point order in tests/data/openbox.wgs)."""

    @classmethod
    def setUpClass(cls):
        cls.openpage(view(os.path.join(DATADIR, "openbox.wgs"), "openbox.html"))

    def test_the_open_edges_are_drawn_red(self):
        drawn = self.js("return gridloftView.findings()")
        red = sorted((f["where"]["network"], f["where"]["edge"]) for f in drawn if f["colour"] == "#ff0000")
        self.assertEqual(red, [(2, "last-line"), (3, "last-column"), (4, "last-column"), (5, "last-line")])
        self.assertTrue(all(f["drawn"] for f in drawn))
        # On the screen: the middle of each rim is red, the middle of each bottom edge is not.
        self.click('button[data-view="iso"]')
        shot = self.screenshot("openbox")
        for point, isred in [((0, 0.5, 1), True), ((1, 0.5, 1), True), ((0.5, 0, 1), True),
                             ((0.5, 1, 1), True), ((0.5, 0, 0), False), ((1, 0.5, 0), False)]:
            x, y = self.screen(point)
            r, g, b = shot[int(y), int(x)]
            self.assertEqual(r > 200 and g < 60 and b < 60, isred, point)

    def test_measuring_between_two_points_of_the_floor(self):
        # From above the open box shows its floor, z = 0; the distance between the two points is
        # sqrt(0.5^2 + 0.25^2) = 0.559017, 0.5 along x, 0.25 along y and 0 along z.
        self.click('button[data-view="top"]')
        self.click("#measure")
        try:
            self.clickat(*self.screen((0.25, 0.25, 0)))
            self.clickat(*self.screen((0.75, 0.5, 0)))
            m = self.js("return gridloftView.measured()")
        finally:
            self.click("#measure")
        for key, value in [("distance", 0.559017), ("dx", 0.5), ("dy", 0.25), ("dz", 0)]:
            self.assertAlmostEqual(m[key], value, delta=0.01, msg=key)


RUN = os.path.join(DATADIR, "..", "..", "..", "shared", "panair", "results", "fighter")


def agpsblocks(path):
    """PANAIR's agps read here: {(network, column): [(x, y, z, [Cp a solution])] by row}."""
    blocks, key = {}, None
    for line in open(path):
        m = re.match(r"n(\d+)c(\d+)\s*$", line)
        if m:
            key = (int(m.group(1)), int(m.group(2)))
            blocks[key] = []
        elif key and re.match(r" +\d+ ", line):
            v = [float(f) for f in line.split()[1:]]
            blocks[key].append((v[0], v[1], v[2], v[3:]))
    return blocks


class pressures(browsertest):
    """The fighter joined and welded, coloured by the Cp of its PANAIR run (two solutions)."""

    @classmethod
    def setUpClass(cls):
        if not os.path.isdir(RUN):
            raise unittest.SkipTest("no PANAIR run in " + RUN)
        # The model the run's deck was written from (joined and welded as join and weld then
        # wrote it), kept beside the tests: the run belongs to that grid, not to today's join.
        cls.wgs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "results", "fighter.wgs")
        cls.nets = readwgs(cls.wgs)
        cls.plain = view(cls.wgs, "fighter.html")
        cls.page = os.path.join(WORK, "fighter-cp.html")
        subprocess.run([WGSTOOL, "view", cls.wgs, cls.page, "--results", RUN], check=True, cwd=WORK)
        # The deck's networks are the WGS networks in order but for FIN-LOWER (31), which lies in
        # the plane of symmetry and is left out: deck network k is WGS network k for k <= 30.
        cls.agps = agpsblocks(os.path.join(RUN, "agps"))
        cls.openpage(cls.page)

    def drawn(self, change):
        """Makes the change, then waits for the page to say it has drawn the frame after it."""
        before = self.js("return gridloftView.frames()")
        change()
        self.driver.execute_async_script(
            "const before = arguments[0], done = arguments[arguments.length - 1];"
            "(function wait() { if (gridloftView.frames() > before) done(); else requestAnimationFrame(wait); })();",
            before)

    def test_every_point_has_the_cp_of_agps(self):
        r = self.js("return gridloftView.results()")
        self.assertEqual(r["solutions"], [1, 2])
        self.assertEqual(r["coloured"], list(range(1, 31)))
        values = []
        for number in range(1, 31):
            name, lines, points, _, xyz = self.nets[number - 1]
            got = self.js("const n = arguments[0], l = arguments[1], p = arguments[2], out = [];"
                          "for (let i = 0; i < l; i++) for (let k = 0; k < p; k++) out.push(gridloftView.cp(n, i, k));"
                          "return out;", number, lines, points)
            for line in range(lines):
                rows = self.agps[(number, line + 1)]
                self.assertEqual(len(rows), points, name)
                for point, (x, y, z, cp) in enumerate(rows):
                    self.assertTrue(numpy.allclose(xyz[line, point], (x, y, z), rtol=1e-5, atol=1e-5), name)
                    self.assertAlmostEqual(got[line * points + point], cp[0], delta=1e-6 * max(1, abs(cp[0])), msg=name)
                    values.append(cp[0])
        self.assertEqual(self.js("return gridloftView.networks()")[30]["name"], "FIN-LOWER")
        self.assertIsNone(self.js("return gridloftView.cp(31, 0, 0)"))
        # The legend's ends: the values but for the 2 % of the points at either end.
        values.sort()
        last = len(values) - 1
        self.assertEqual(last + 1, 1096)
        self.assertAlmostEqual(r["range"][0], values[math.floor(0.02 * last)], delta=1e-6)
        self.assertAlmostEqual(r["range"][1], values[math.ceil(0.98 * last)], delta=1e-6)
        self.assertAlmostEqual(r["extremes"][0], values[0], delta=1e-6)
        self.assertAlmostEqual(r["extremes"][1], values[-1], delta=1e-6)
        self.assertIn("solution 1: Mach 0.5, alpha 0, beta 0, CL -0.00458", r["legend"])

    def test_the_colours_are_the_legends_and_the_picker_changes_them(self):
        r = self.js("return gridloftView.results()")
        low, high = r["range"]
        # Points across the wing (network 25) and the fuselage's first piece: the colour drawn
        # at each is the legend's at its Cp.
        for number, line, point in [(25, 0, 0), (25, 5, 7), (25, 10, 14), (1, 6, 3), (28, 2, 4)]:
            cp = self.js("return gridloftView.cp(...arguments)", number, line, point)
            drawn = self.js("return gridloftView.pointColour(...arguments)", number, line, point)
            t = min(max((cp - low) / (high - low), 0), 1)
            legend = self.js("return gridloftView.legendColour(arguments[0])", t)
            self.assertTrue(all(abs(a - b) <= 6 for a, b in zip(drawn, legend)), (number, line, point, drawn, legend))
        self.drawn(lambda: self.click("#grid"))
        self.drawn(lambda: self.click("#findings"))
        self.drawn(lambda: self.click('button[data-view="top"]'))
        first = self.screenshot("cp-solution-1")
        picker = self.driver.find_element(By.ID, "solution")
        self.drawn(lambda: picker.find_elements(By.TAG_NAME, "option")[1].click())
        second = self.screenshot("cp-solution-2")
        r2 = self.js("return gridloftView.results()")
        self.assertEqual(r2["solution"], 2)
        self.assertIn("alpha 4", r2["legend"])
        self.assertNotEqual(r2["range"], r["range"])
        cp = self.js("return gridloftView.cp(25, 5, 7)")
        self.assertAlmostEqual(cp, self.agps[(25, 6)][7][3][1], delta=1e-6)
        changed = numpy.any(numpy.abs(first - second) > 30, axis=2).sum()
        self.assertGreater(changed, 2000)
        # The picture shows the map's ends: suction blue and stagnation red or yellow.
        model = numpy.any(numpy.abs(second - BACKGROUND) > 6, axis=2)
        blue = model & (second[:, :, 2] > 120) & (second[:, :, 0] < 60)
        warm = model & (second[:, :, 0] > 120) & (second[:, :, 2] < 60)
        self.assertGreater(blue.sum(), 50)
        self.assertGreater(warm.sum(), 50)
        for box in ("#grid", "#findings"):
            self.drawn(lambda: self.click(box))

    def test_the_findings_are_still_those_of_check(self):
        findings = self.js("return gridloftView.findings()")
        self.driver.get("file://" + self.plain)
        try:
            self.assertEqual(self.js("return gridloftView.findings()"), findings)
            self.assertIsNone(self.js("return gridloftView.results()"))
        finally:
            self.driver.get("file://" + self.page)

    def test_a_stopped_run_writes_no_page(self):
        out = os.path.join(WORK, "stopped.html")
        norun = os.path.join(WORK, "norun")  # a folder the panel code never ran in
        os.makedirs(norun, exist_ok=True)
        done = subprocess.run([WGSTOOL, "view", self.wgs, out, "--results", norun],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("no panair.out", done.stderr)
        self.assertFalse(os.path.exists(out))


class fitting(unittest.TestCase):
    """The first picture holds the whole model, images included, at the size a user opens it at,
    and still does when the window then changes size before the view is touched: the example
    transport (long in x) and a glider (long in span)."""

    GLIDER = ("NAME FUSELAGE\nLBODY 7\nLNOSE 1\nLTAIL 4\nRADIUS 0.4\nRBASE 0.05\nNFS 25\nNTHETA 8\n"
              "BODY\nNAME WING\nROWS 8\nCOLS 10\nROOTLE 2\nROOTTE 3\nROOTY 0.3\nROOTZ 0.2\n"
              "TIPLE 2.4\nTIPTE 2.9\nTIPY 9\nTIPZ 0.6\nTCROOT 0.14\nTCTIP 0.12\nWING\n")

    def model(self, name, script):
        folder = os.path.join(WORK, "fit-" + name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".dat"), "w") as f:
            f.write(script)
        subprocess.run([GRIDLOFT], input=(name + "\n").encode(), cwd=folder, check=True,
                       stdout=subprocess.DEVNULL)
        wgs = os.path.join(folder, "gridloft.wgs")
        points = []
        for _, _, _, isymg, xyz in readwgs(wgs):
            self.assertEqual(isymg, 1)  # every network of gridloft asks for its image in y = 0
            flat = xyz.reshape(-1, 3)
            points += flat.tolist() + (flat * [1, -1, 1]).tolist()
        return view(wgs, name + ".html"), points

    def assertinside(self, driver, points, what):
        settle(driver)
        c = driver.execute_script("return gridloftView.canvas()")
        s = driver.execute_script("return arguments[0].map(p => gridloftView.toScreen(...p))", points)
        xs, ys = [p["x"] for p in s], [p["y"] for p in s]
        box = (min(xs), max(xs), min(ys), max(ys))
        self.assertGreaterEqual(box[0], c["left"], what + f": {box} in {c}")
        self.assertLessEqual(box[1], c["left"] + c["width"], what + f": {box} in {c}")
        self.assertGreaterEqual(box[2], c["top"], what + f": {box} in {c}")
        self.assertLessEqual(box[3], c["top"] + c["height"], what + f": {box} in {c}")

    def test_the_whole_model_is_in_the_first_picture(self):
        with open(os.path.join(EXAMPLES, "wingbody.dat")) as f:
            transport = f.read()
        driver = browser(1400, 900)
        try:
            for name, script in (("transport", transport), ("glider", self.GLIDER)):
                html, points = self.model(name, script)
                resizeto(driver, 1400, 900)
                driver.get("file://" + html)
                self.assertinside(driver, points, name + " at 1400 x 900")
                for width, height in ((800, 900), (1400, 500), (1920, 1080)):
                    resizeto(driver, width, height)
                    self.assertinside(driver, points, f"{name} resized to {width} x {height}")
            self.assertEqual([e for e in driver.get_log("browser") if e["level"] == "SEVERE"], [])
        finally:
            driver.quit()


class large(unittest.TestCase):
    """A million points in one network still open, within about 40 bytes of page per point."""

    def test_a_million_points(self):
        n = 1000
        u, v = numpy.meshgrid(numpy.linspace(0, 1, n), numpy.linspace(0, 1, n), indexing="ij")
        xyz = numpy.stack([u, v, 0.1 * numpy.sin(6 * u) * numpy.cos(6 * v)], axis=2).reshape(-1, 3)
        wgs = os.path.join(WORK, "large.wgs")
        with open(wgs, "w") as f:
            f.write("A million points\n'SHEET'\n1 1000 1000 0 0 0 0 0 0 0 1 1 1 0\n")
            numpy.savetxt(f, xyz, fmt="%.6f")
        html = view(wgs, "large.html")
        size = os.path.getsize(html)
        self.assertLess((size - os.path.getsize(view(os.path.join(DATADIR, "openbox.wgs"), "small.html"))) / n**2, 40)
        driver = browser()
        try:
            start = time.time()
            driver.get("file://" + html)
            nets = driver.execute_script("return gridloftView.networks()")
            opened = time.time() - start
            self.assertEqual(nets[0]["drawnPoints"], n * n)
            self.assertEqual(nets[0]["drawnPanels"], (n - 1) ** 2)
            # Turning it: a frame drawn after a change of view.
            start = time.time()
            for name in ["top", "iso", "side"]:
                driver.find_element(By.CSS_SELECTOR, f'button[data-view="{name}"]').click()
                settle(driver)
            frames = (time.time() - start) / 3
            print(f"\nlarge: {size / n**2:.1f} bytes per point, opened in {opened:.1f} s, "
                  f"{frames:.2f} s per view change (software rendering)", file=sys.stderr)
            self.assertEqual([e for e in driver.get_log("browser") if e["level"] == "SEVERE"], [])
        finally:
            driver.quit()


if __name__ == "__main__":
    skipwithoutthree()
    try:
        unittest.main(argv=[sys.argv[0]], verbosity=2)
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
