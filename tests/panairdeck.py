"""A reader of panel-code input decks as the code itself reads them, for the tests: written from
the measured description of the deck (cards of 80 columns, `$` group cards known by their first
four characters, `=` and `!` comment cards, six numeric fields of 10 columns, names in columns
71-80), not from wgstool's writer. It reads the groups a grid tool writes and skips the others
(the sample decks hold more), and raises DeckError, with the card's line, for what the code would
stop on or misread: a tab, a blank card, a mixed-case or indented group card, an asterisk or a
comma in a field, a number without a decimal point where the code would imply five decimals."""

import re

GROUPS = ["$tit", "$dat", "$sol", "$sym", "$mac", "$cas", "$ang", "$sid", "$yaw", "$pri", "$ref",
          "$eat", "$poi", "$tra", "$pea", "$for", "$tre", "$end"]


class DeckError(Exception):
    pass


class Card:
    def __init__(self, line, text):
        self.line = line
        self.text = text[:80]

    def field(self, k):
        return self.text[10 * k:10 * k + 10]

    def name(self):
        return self.text[70:80].strip()


NUMBER = re.compile(r"^([+-]?)(\d*)(\.?)(\d*)(?:([EeDd]?)([+-]?\d+))?$")


def number(card, k, implied=False):
    """Field k (from 0) of a card as the code reads it: blanks ignored, an empty field 0, an
    exponent with E, D or a sign alone; with `implied`, a number without a point has five
    implied decimals, which no grid tool means, so it is an error."""
    text = card.field(k)
    if "*" in text:
        raise DeckError(f"line {card.line}: asterisks in field {k + 1}: '{text}'")
    if "," in text:
        raise DeckError(f"line {card.line}: a comma in field {k + 1}: '{text}'")
    packed = text.replace(" ", "")
    if not packed:
        return 0.0
    m = NUMBER.match(packed)
    if not m or not (m.group(2) or m.group(4)):
        raise DeckError(f"line {card.line}: field {k + 1} is no number: '{text}'")
    sign, whole, point, fraction, letter, exponent = m.groups()
    if letter == "" and exponent and not point:
        raise DeckError(f"line {card.line}: field {k + 1} is ambiguous: '{text}'")
    value = float(f"{sign}{whole or '0'}.{fraction or '0'}")
    if exponent:
        value *= 10.0 ** int(exponent)
    if not point:
        if implied:
            raise DeckError(f"line {card.line}: field {k + 1} '{text}' has no decimal point: "
                            f"read as {value * 1e-5}")
    return value


def cards(path):
    """The cards of a deck: comment cards removed, every other line kept (blank ones too)."""
    out = []
    with open(path, "rb") as f:
        raw = f.read().decode("latin-1")
    for i, line in enumerate(raw.split("\n"), start=1):
        if line.endswith("\r"):
            line = line[:-1]
        if i > 1 and line == "" and i == raw.count("\n") + 1:
            break  # the text after the last line end
        if "\t" in line[:80]:
            raise DeckError(f"line {i}: a tab")
        if line[:1] in ("=", "!"):
            continue
        out.append(Card(i, line))
    return out


def groupkey(card):
    """The group a `$` card opens, or None for a card that is no group card."""
    text = card.text
    if not text.startswith("$"):
        if text.lstrip().startswith("$"):
            raise DeckError(f"line {card.line}: a group card with a blank before the $")
        return None
    four = text[:4]
    if four != four.lower() and four != four.upper():
        raise DeckError(f"line {card.line}: group card '{four}' mixes upper and lower case")
    return four.lower()


class Deck:
    def __init__(self):
        self.groups = []        # keys in order
        self.title = []
        self.datacheck = 0.0
        self.symmetry = (0.0, 0.0)
        self.mach = 0.0
        self.cases = 1
        self.alpc = 0.0
        self.alpha = []
        self.betc = 0.0
        self.beta = []
        self.printout = None
        self.references = None  # (xref, yref, zref, sref, bref, cref, dref)
        self.eat = None
        self.networks = []      # dicts: name, kt, nm, nn, points [(x, y, z)] column by column
        self.wakes = []         # dicts: parent, edge, xwake, twake, name, matcw
        self.forces = []        # the cards of $forces, as text
        self.trefftz = False
        self.ended = False
        self.skipped = []


class Reader:
    def __init__(self, path):
        self.cards = cards(path)
        self.i = 0

    def next(self):
        if self.i >= len(self.cards):
            raise DeckError("the deck ends without $end")
        card = self.cards[self.i]
        self.i += 1
        if groupkey(card) is None and not card.text.strip():
            raise DeckError(f"line {card.line}: a blank card")
        return card

    def peekgroup(self):
        return self.i < len(self.cards) and groupkey(self.cards[self.i]) is not None

    def data(self):
        card = self.next()
        if groupkey(card) is not None:
            raise DeckError(f"line {card.line}: a group card where data belongs")
        return card


def readpoints(r, deck):
    kn = int(number(r.data(), 0, implied=True))
    ktcard = r.data()
    kt = int(number(ktcard, 0, implied=True))
    matcw = int(number(ktcard, 1, implied=True)) if kt == 18 else None
    for _ in range(kn):
        size = r.data()
        nm, nn = int(number(size, 0)), int(number(size, 1))
        if size.field(2).strip() or size.field(3).strip():
            raise DeckError(f"line {size.line}: fields 3 and 4 of a size card must be blank")
        points = []
        for _column in range(nn):
            left = nm
            while left > 0:
                card = r.data()
                for k in range(min(2, left)):
                    points.append(tuple(number(card, 3 * k + a) for a in range(3)))
                left -= 2
        deck.networks.append({"name": size.name(), "kt": kt, "nm": nm, "nn": nn,
                              "points": points, "line": size.line, "matcw": matcw})


def readwakes(r, deck):
    count = int(number(r.data(), 0, implied=True))
    ktcard = r.data()
    kt, matcw = int(number(ktcard, 0, implied=True)), int(number(ktcard, 1, implied=True))
    if kt != 18:
        raise DeckError(f"line {ktcard.line}: trailing wakes of class {kt}")
    for _ in range(count):
        card = r.data()
        deck.wakes.append({"parent": card.text[:10].strip(), "edge": int(number(card, 1)),
                           "xwake": number(card, 2), "twake": number(card, 3),
                           "name": card.name(), "matcw": matcw, "line": card.line})


def readpea(r, deck):
    count = int(number(r.data(), 0, implied=True))
    for _ in range(count):
        edges = int(number(r.data(), 0, implied=True))
        for _ in range(edges):
            r.data()


def parse(path):
    r = Reader(path)
    deck = Deck()
    while not deck.ended:
        card = r.next()
        key = groupkey(card)
        if key is None:
            raise DeckError(f"line {card.line}: '{card.text.strip()}' where a group card belongs")
        deck.groups.append(key)
        if key == "$tit":
            deck.title = [r.next().text, r.next().text]
        elif key in ("$dat", "$sol"):
            if not r.peekgroup():
                deck.datacheck = number(r.data(), 0, implied=True)
        elif key == "$sym":
            c = r.data()
            deck.symmetry = (number(c, 0, True), number(c, 1, True))
        elif key == "$mac":
            deck.mach = number(r.data(), 0, implied=True)
        elif key == "$cas":
            deck.cases = int(number(r.data(), 0, implied=True))
        elif key == "$ang":
            deck.alpc = number(r.data(), 0, True)
            c = r.data()
            deck.alpha = [number(c, k, True) for k in range(deck.cases)]
        elif key in ("$sid", "$yaw"):
            deck.betc = number(r.data(), 0, True)
            c = r.data()
            deck.beta = [number(c, k, True) for k in range(deck.cases)]
        elif key == "$pri":
            a, b = r.data(), r.data()
            deck.printout = ([number(a, k, True) for k in range(6)],
                             [number(b, k, True) for k in range(4)])
        elif key == "$ref":
            a, b = r.data(), r.data()
            deck.references = tuple([number(a, k, True) for k in range(3)] +
                                    [number(b, k, True) for k in range(4)])
        elif key == "$eat":
            c = r.data()
            deck.eat = (number(c, 0, True), number(c, 1, True))
        elif key == "$poi":
            readpoints(r, deck)
        elif key == "$tra":
            readwakes(r, deck)
        elif key == "$pea":
            readpea(r, deck)
        elif key == "$for":
            while not r.peekgroup():
                deck.forces.append(r.next().text)
        elif key == "$tre":
            deck.trefftz = True
        elif key == "$end":
            deck.ended = True
        else:
            deck.skipped.append(key)
            while not r.peekgroup():
                r.next()
    return deck
