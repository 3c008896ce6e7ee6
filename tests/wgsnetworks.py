"""The networks of a WGS file as gridloft writes it, read by the Python tests on a route of their
own (not wgstool's reader): a title line, then for each network its name between apostrophes, a
one-line header and its points, x, y, z after one another over as many lines as they take.
Header placement is not applied: gridloft leaves it at rest."""


def readnetworks(path):
    """[(name, header values as text, [x, y, z, x, y, z, ...]), ...]; blank lines are skipped."""
    with open(path) as f:
        rows = f.read().splitlines()[1:]
    nets, i = [], 0
    while i < len(rows):
        if not rows[i].strip():
            i += 1
            continue
        name = rows[i].strip().strip("'")
        header = rows[i + 1].split()
        lines, points = int(header[1]), int(header[2])
        i += 2
        values = []
        while len(values) < 3 * lines * points:
            values += [float(v) for v in rows[i].split()]
            i += 1
        nets.append((name, header, values))
    return nets
