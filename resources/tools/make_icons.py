#!/usr/bin/env python3
"""Draws the program's icons, logo and application icon.

Each picture is written as a small SVG and rendered by ImageMagick at four
times its size, then averaged down, which gives clean anti-aliased edges
without any other tool. Run it from anywhere:

    python3 resources/tools/make_icons.py

It rewrites resources/icons/*.png, resources/images/logo.png,
resources/kovarpos.png and resources/kovarpos.ico.
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
ICONS = os.path.join(RESOURCES, "icons")
IMAGES = os.path.join(RESOURCES, "images")

# /usr/local may hold a wrapper that flattens transparency; prefer the real one.
CONVERT = os.environ.get("CONVERT") or (
    "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else shutil.which("convert"))

SUPERSAMPLE = 4

# One palette for the whole set: a flat colour and a darker edge of it.
GREEN, GREEN_D = "#3aa757", "#23773a"
RED, RED_D = "#e0493e", "#a12a22"
BLUE, BLUE_D = "#3f7fd0", "#27558f"
SKY = "#cfe3f7"
YELLOW, YELLOW_D = "#f5c542", "#b8860b"
ORANGE, ORANGE_D = "#f08a30", "#b35a12"
BROWN, BROWN_D = "#9a6236", "#633a1c"
GREY, GREY_D = "#8c96a0", "#4d5660"
LIGHT = "#e9edf1"
WHITE = "#ffffff"
PAPER_D = "#7d8791"
# strokes that must read on the dark sidebar as well as on light dialogs
LINE = "#75808b"


def fill(colour, edge=None, width=1.0):
    """Attributes for a filled shape; ImageMagick's renderer needs stroke spelt out."""
    if edge is None:
        return 'fill="%s" stroke="none"' % colour
    return 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (colour, edge, width)


def line(colour, width, cap="round"):
    return ('fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
            'stroke-linejoin="round"' % (colour, width, cap))


def svg(body, width=32, height=32):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s</svg>' % (width, height, width, height, body))


# ---------------------------------------------------------------- glyphs

# ImageMagick's renderer ignores rotations, so turned shapes get their points turned here.
def turn(points, degrees, cx, cy):
    rad = math.radians(degrees)
    c, s = math.cos(rad), math.sin(rad)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def polygon(points, attributes):
    return '<polygon points="%s" %s/>' % (" ".join("%.2f,%.2f" % p for p in points), attributes)


def arrowhead(tip_x, tip_y, degrees, colour, edge, length=9.0, half=6.5):
    """A filled head whose tip is at (tip_x, tip_y), pointing along degrees (0 = right, 90 = down)."""
    points = [(tip_x, tip_y), (tip_x - length, tip_y - half), (tip_x - length, tip_y + half)]
    return polygon(turn(points, degrees, tip_x, tip_y), fill(colour, edge, 1.1))


def round_badge(colour, edge, cx=16, cy=16, r=14):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (cx, cy, r, fill(colour, edge, 1.2))


def icon_accept():
    return round_badge(GREEN, GREEN_D) + \
        '<path d="M9 16.5 L14 21.5 L23 11.5" %s/>' % line(WHITE, 3.6)


def icon_delete():
    return round_badge(RED, RED_D) + \
        '<path d="M10.5 10.5 L21.5 21.5 M21.5 10.5 L10.5 21.5" %s/>' % line(WHITE, 3.6)


def icon_add():
    return round_badge(GREEN, GREEN_D) + \
        '<path d="M16 9 L16 23 M9 16 L23 16" %s/>' % line(WHITE, 3.8)


def icon_disk():
    return (
        # body with a clipped corner
        '<path d="M4 5 Q4 3.5 5.5 3.5 L24 3.5 L28.5 8 L28.5 26.5 Q28.5 28 27 28 '
        'L5.5 28 Q4 28 4 26.5 Z" %s/>' % fill(BLUE, BLUE_D, 1.2) +
        # metal shutter
        '<rect x="9" y="3.5" width="13" height="8.5" %s/>' % fill(LIGHT, GREY_D, 1) +
        '<rect x="17" y="5.2" width="3" height="5" %s/>' % fill(GREY_D) +
        # label
        '<rect x="7.5" y="16" width="17.5" height="12" rx="1" %s/>' % fill(WHITE, BLUE_D, 1) +
        '<path d="M10 20 L22.5 20 M10 23.5 L22.5 23.5" %s/>' % line("#b8c4d0", 1.4)
    )


def icon_door_out():
    return (
        # frame and the opened door leaf
        '<rect x="4" y="3.5" width="15" height="25" %s/>' % fill("#5c6670", GREY_D, 1) +
        '<path d="M4 3.5 L14 6.5 L14 30.5 L4 28.5 Z" %s/>' % fill(BROWN, BROWN_D, 1.2) +
        '<circle cx="11.6" cy="17.5" r="1.3" %s/>' % fill(YELLOW) +
        # way out
        '<path d="M16 16 L26 16" %s/>' % line(GREEN_D, 5.6) +
        '<path d="M16 16 L26 16" %s/>' % line(GREEN, 3.4) +
        '<path d="M23 10.5 L29.5 16 L23 21.5 Z" %s/>' % fill(GREEN, GREEN_D, 1.2)
    )


def icon_printer():
    return (
        # paper going in
        '<rect x="9" y="3.5" width="14" height="9" %s/>' % fill(WHITE, PAPER_D, 1) +
        # body
        '<rect x="3.5" y="11" width="25" height="12" rx="2.5" %s/>' % fill(GREY, GREY_D, 1.2) +
        '<circle cx="24.5" cy="15" r="1.2" %s/>' % fill(GREEN) +
        # printed page coming out
        '<rect x="8" y="19" width="16" height="10" %s/>' % fill(WHITE, PAPER_D, 1) +
        '<path d="M10.5 22.5 L21.5 22.5 M10.5 25.5 L18 25.5" %s/>' % line(BLUE, 1.3)
    )


def icon_zoom():
    return (
        '<path d="M19.5 19.5 L27.5 27.5" %s/>' % line(GREY_D, 6.0) +
        '<path d="M19.5 19.5 L27.5 27.5" %s/>' % line(BROWN, 3.6) +
        '<circle cx="13" cy="13" r="9" %s/>' % fill(SKY, GREY_D, 3.0) +
        '<path d="M8.5 11 Q9.5 8.5 12.5 8" %s/>' % line(WHITE, 1.8)
    )


def coin(cx, cy, rx=9, ry=3.6, depth=3.2):
    """A coin seen from the side and a little above."""
    return (
        '<path d="M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z" %s/>' % (
            cx - rx, cy, cx - rx, cy + depth, rx, ry, cx + rx, cy + depth, cx + rx, cy,
            fill(YELLOW_D, YELLOW_D, 0.8)) +
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (cx, cy, rx, ry, fill(YELLOW, YELLOW_D, 1.0)) +
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (cx, cy, rx * 0.55, ry * 0.5, line("#e0a820", 1.0))
    )


def icon_coins():
    return (
        coin(11, 23.5) + coin(11, 18.5) + coin(11, 13.5) +
        coin(21.5, 24.5, depth=3.0) + coin(21.5, 19.5, depth=3.0)
    )


def cylinder():
    """The database drum the four database icons share."""
    top, bottom, left, right, ry = 6, 23, 4, 22, 3.5
    rx = (right - left) / 2
    cx = left + rx
    return (
        '<path d="M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z" %s/>' % (
            left, top, left, bottom, rx, ry, right, bottom, right, top, fill(BLUE, BLUE_D, 1.2)) +
        '<path d="M%s %s A%s %s 0 0 0 %s %s M%s %s A%s %s 0 0 0 %s %s" %s/>' % (
            left, 12, rx, ry, right, 12, left, 17.5, rx, ry, right, 17.5, line(BLUE_D, 1.0)) +
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (cx, top, rx, ry, fill("#7fb0ea", BLUE_D, 1.2))
    )


def icon_database_connect():
    # a plug on its lead: the database is being connected to
    return cylinder() + (
        '<path d="M20 16.5 L20 20.5 M26 16.5 L26 20.5" %s/>' % line(GREY_D, 2.0) +
        '<path d="M23 27 Q23 31 27.5 31" %s/>' % line(GREY_D, 2.0) +
        '<path d="M17.5 20 L28.5 20 L28.5 23 Q28.5 27.5 23 27.5 Q17.5 27.5 17.5 23 Z" %s/>' % fill(
            GREEN, GREEN_D, 1.1)
    )


def gear(cx, cy, r_out, r_in, teeth, colour, edge, hole_r):
    points = []
    steps = teeth * 4
    for i in range(steps):
        angle = 2 * math.pi * i / steps - math.pi / steps
        r = r_out if (i % 4) in (1, 2) else r_in
        points.append("%.2f,%.2f" % (cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return (
        '<polygon points="%s" %s/>' % (" ".join(points), fill(colour, edge, 1.0)) +
        '<circle cx="%s" cy="%s" r="%s" %s/>' % (cx, cy, hole_r, fill(WHITE, edge, 1.0))
    )


def icon_database_gear():
    return cylinder() + gear(23, 23, 8.2, 6.0, 8, GREY, GREY_D, 2.4)


def icon_database_go():
    return cylinder() + round_badge(GREEN, GREEN_D, 23, 23, 7.5) + (
        '<path d="M19 23 L26 23 M23.2 19.8 L26.4 23 L23.2 26.2" %s/>' % line(WHITE, 2.4)
    )


def icon_database_lightning():
    return cylinder() + (
        '<path d="M24.5 13 L17 24 L22 24 L19.5 31 L28.5 19.5 L23.5 19.5 L26.5 13 Z" %s/>' % fill(
            YELLOW, YELLOW_D, 1.1)
    )


def arrow_shaft(d, colour=GREEN, edge=GREEN_D, width=4.0):
    return ('<path d="%s" %s/>' % (d, line(edge, width + 2.2)) +
            '<path d="%s" %s/>' % (d, line(colour, width)))


def icon_arrow_right():
    return arrow_shaft("M4.5 16 L19 16") + \
        '<path d="M17 7.5 L28 16 L17 24.5 Z" %s/>' % fill(GREEN, GREEN_D, 1.2)


def icon_arrow_divide():
    # one way in on the left, splitting into two ways out on the right
    return (
        arrow_shaft("M3.5 16 L13.6 16 L21.5 9.4 M13.6 16 L21.5 22.6", BLUE, BLUE_D, 3.6) +
        arrowhead(28.5, 3.5, -40, BLUE, BLUE_D, 10, 6) +
        arrowhead(28.5, 28.5, 40, BLUE, BLUE_D, 10, 6)
    )


def icon_arrow_refresh():
    # two bent arrows chasing each other round a circle
    return (
        arrow_shaft("M6.5 18 A9.8 9.8 0 0 1 21 8", GREEN, GREEN_D, 3.4) +
        arrowhead(27, 11.5, 35, GREEN, GREEN_D, 9, 6) +
        arrow_shaft("M25.5 14 A9.8 9.8 0 0 1 11 24", GREEN, GREEN_D, 3.4) +
        arrowhead(5, 20.5, 215, GREEN, GREEN_D, 9, 6)
    )


def icon_application_form_edit():
    pencil_body = [(17.5, 9), (24.5, 9), (24.5, 24), (17.5, 24)]
    rubber = [(17.5, 6), (24.5, 6), (24.5, 9), (17.5, 9)]
    wood = [(17.5, 24), (24.5, 24), (21, 30.5)]
    lead = [(19.9, 28.4), (22.1, 28.4), (21, 30.5)]
    return (
        # the window with its form fields
        '<rect x="2.5" y="4" width="23" height="21" rx="1.5" %s/>' % fill(WHITE, GREY_D, 1.2) +
        '<path d="M2.5 5.5 Q2.5 4 4 4 L24 4 Q25.5 4 25.5 5.5 L25.5 9 L2.5 9 Z" %s/>' % fill(BLUE, BLUE_D, 1.0) +
        '<rect x="6" y="12" width="15" height="3" %s/>' % fill(LIGHT, PAPER_D, 0.8) +
        '<rect x="6" y="18" width="10" height="3" %s/>' % fill(LIGHT, PAPER_D, 0.8) +
        # the pencil writing on it, leaning to the lower left
        polygon(turn(pencil_body, 40, 21, 19), fill(YELLOW, YELLOW_D, 1.0)) +
        polygon(turn(rubber, 40, 21, 19), fill("#f08a9a", "#a0505c", 1.0)) +
        polygon(turn(wood, 40, 21, 19), fill("#f3d9b1", YELLOW_D, 1.0)) +
        polygon(turn(lead, 40, 21, 19), fill(GREY_D))
    )


def icon_calendar():
    cells = ""
    for row in range(3):
        for col in range(4):
            x = 6.5 + col * 5
            y = 14 + row * 4.5
            colour = RED if (row, col) == (1, 2) else "#b9c3cd"
            cells += '<rect x="%s" y="%s" width="3.6" height="3" %s/>' % (x, y, fill(colour))
    return (
        '<rect x="3.5" y="5" width="25" height="24" rx="2" %s/>' % fill(WHITE, GREY_D, 1.2) +
        '<path d="M3.5 7 Q3.5 5 5.5 5 L26.5 5 Q28.5 5 28.5 7 L28.5 11.5 L3.5 11.5 Z" %s/>' % fill(RED, RED_D, 1.2) +
        '<path d="M10 3 L10 8 M22 3 L22 8" %s/>' % line(GREY_D, 2.4) +
        cells
    )


def icon_graph():
    return (
        '<rect x="7" y="17" width="5" height="10" %s/>' % fill(BLUE, BLUE_D, 1.0) +
        '<rect x="14" y="10" width="5" height="17" %s/>' % fill(GREEN, GREEN_D, 1.0) +
        '<rect x="21" y="5" width="5" height="22" %s/>' % fill(ORANGE, ORANGE_D, 1.0) +
        '<path d="M4 3.5 L4 28 L29 28" %s/>' % line(LINE, 2.2, "square")
    )


def icon_shopping_bag():
    return (
        '<path d="M11 11 L11 8 Q11 3.5 16 3.5 Q21 3.5 21 8 L21 11" %s/>' % line(BROWN_D, 2.2) +
        '<path d="M5.5 10 L26.5 10 L28 28.5 L4 28.5 Z" %s/>' % fill(ORANGE, ORANGE_D, 1.2) +
        '<path d="M5.5 10 L26.5 10 L26.7 13 L5.3 13 Z" %s/>' % fill(ORANGE_D) +
        '<circle cx="11" cy="15.5" r="1.4" %s/>' % fill(BROWN_D) +
        '<circle cx="21" cy="15.5" r="1.4" %s/>' % fill(BROWN_D)
    )


def icon_shopping_cart():
    return (
        # basket
        '<path d="M7.5 9 L28.5 9 L26 20 L10 20 Z" %s/>' % fill(BLUE, BLUE_D, 1.2) +
        '<path d="M13 11 L13.8 18 M18 11 L18 18 M23 11 L22.2 18" %s/>' % line("#9cc2ee", 1.3) +
        # handle and frame
        '<path d="M2.5 4.5 L6 4.5 L10 23.5 L26 23.5" %s/>' % line(LINE, 2.4) +
        # wheels
        '<circle cx="11.5" cy="27.5" r="2.4" %s/>' % fill(LINE, GREY_D, 1.0) +
        '<circle cx="24" cy="27.5" r="2.4" %s/>' % fill(LINE, GREY_D, 1.0)
    )


def banknote(x, y, colour, edge):
    return (
        '<rect x="%s" y="%s" width="22" height="12" rx="1.5" %s/>' % (x, y, fill(colour, edge, 1.2)) +
        '<rect x="%s" y="%s" width="18" height="8" rx="1" %s/>' % (x + 2, y + 2, line(edge, 0.9)) +
        '<circle cx="%s" cy="%s" r="2.8" %s/>' % (x + 11, y + 6, fill(edge))
    )


def icon_finance():
    return (
        banknote(2.5, 5, "#8fd19e", GREEN_D) +
        banknote(6, 10, GREEN, GREEN_D) +
        coin(22, 24.5, rx=7, ry=3, depth=3.0)
    )


def icon_tools():
    # an open-ended spanner lying corner to corner, drawn as one outline so the jaw is a real notch
    cx, cy, r = 16, 8.5, 7.5
    jaw, handle, bottom = 2.8, 2.7, 28.0
    jaw_y = cy - math.sqrt(r * r - jaw * jaw)
    handle_y = cy + math.sqrt(r * r - handle * handle)
    points = [(cx - jaw, jaw_y), (cx - jaw, cy - 0.5), (cx + jaw, cy - 0.5), (cx + jaw, jaw_y),
              (cx + handle, handle_y), (cx + handle, bottom), (cx - handle, bottom), (cx - handle, handle_y)]
    p = turn(points, 45, 16, 16)
    d = ("M%.2f %.2f L%.2f %.2f L%.2f %.2f L%.2f %.2f A%s %s 0 0 1 %.2f %.2f L%.2f %.2f "
         "A%s %s 0 0 1 %.2f %.2f L%.2f %.2f A%s %s 0 0 1 %.2f %.2f Z") % (
        p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], p[3][0], p[3][1],
        r, r, p[4][0], p[4][1], p[5][0], p[5][1],
        handle, handle, p[6][0], p[6][1], p[7][0], p[7][1],
        r, r, p[0][0], p[0][1])
    slot = turn([(cx, 15.5), (cx, 24.5)], 45, 16, 16)
    return (
        '<path d="%s" %s/>' % (d, fill(GREY, GREY_D, 1.3)) +
        '<path d="M%.2f %.2f L%.2f %.2f" %s/>' % (slot[0][0], slot[0][1], slot[1][0], slot[1][1],
                                                  line(GREY_D, 1.4))
    )


def icon_workflow():
    return (
        '<path d="M9 9.5 L9 22.5 L16 22.5 M9 16 L23 16 L23 22" %s/>' % line(LINE, 2.2) +
        '<rect x="3.5" y="3.5" width="11" height="7" rx="1.5" %s/>' % fill(BLUE, BLUE_D, 1.1) +
        '<path d="M23 9 L28.5 15.5 L23 22 L17.5 15.5 Z" %s/>' % fill(ORANGE, ORANGE_D, 1.1) +
        '<rect x="14" y="21.5" width="14.5" height="7" rx="3.5" %s/>' % fill(GREEN, GREEN_D, 1.1)
    )


def coffee_cup(with_steam=True):
    """A cup of coffee on its saucer, drawn on a 32 by 32 grid."""
    steam = ""
    if with_steam:
        steam = ('<path d="M11.5 9 Q9.5 6.5 11.5 4.5 Q13.5 2.5 11.5 0.8 '
                 'M17.5 9 Q15.5 6.5 17.5 4.5 Q19.5 2.5 17.5 0.8" %s/>' % line("#a7b1bb", 1.6))
    return (
        steam +
        '<ellipse cx="15.5" cy="27" rx="13.5" ry="3.3" %s/>' % fill(WHITE, GREY_D, 1.2) +
        '<path d="M24 14.5 Q29.5 14 29 18.5 Q28.5 22.5 22.5 22" %s/>' % line(BROWN_D, 2.4) +
        '<path d="M5.5 11 L25.5 11 L24.5 20 Q23.5 26.5 15.5 26.5 Q7.5 26.5 6.5 20 Z" %s/>' % fill(
            BROWN, BROWN_D, 1.2) +
        '<ellipse cx="15.5" cy="11" rx="10" ry="2.2" %s/>' % fill("#5a3218", BROWN_D, 1.0) +
        '<path d="M9 15 Q9.5 21 13 23" %s/>' % line("#c08a5e", 1.4)
    )


def icon_coffee():
    return coffee_cup()


ICONS_TO_DRAW = [
    ("accept.png", icon_accept),
    ("add.png", icon_add),
    ("delete.png", icon_delete),
    ("disk.png", icon_disk),
    ("door_out.png", icon_door_out),
    ("printer.png", icon_printer),
    ("zoom.png", icon_zoom),
    ("coins.png", icon_coins),
    ("database_connect.png", icon_database_connect),
    ("database_gear.png", icon_database_gear),
    ("database_go.png", icon_database_go),
    ("database_lightning.png", icon_database_lightning),
    ("arrow_divide.png", icon_arrow_divide),
    ("arrow_refresh.png", icon_arrow_refresh),
    ("arrow_right.png", icon_arrow_right),
    ("application_form_edit.png", icon_application_form_edit),
    ("Calendar-01.png", icon_calendar),
    ("Graph-01.png", icon_graph),
    ("Shopping-Bag.png", icon_shopping_bag),
    ("Shopping-Cart-01.png", icon_shopping_cart),
    ("Finance-03.png", icon_finance),
    ("Tools-02.png", icon_tools),
    ("Workflow-01-WF.png", icon_workflow),
    ("Beverage-Coffee-02.png", icon_coffee),
]


# ---------------------------------------------------------------- logo and mark

def app_mark():
    """The application mark: the coffee cup on a warm rounded tile (256 by 256)."""
    return (
        '<rect x="8" y="8" width="240" height="240" rx="48" %s/>' % fill("#2f2a26") +
        '<rect x="20" y="20" width="216" height="216" rx="38" %s/>' % fill(ORANGE) +
        '<g transform="translate(38.4 41.2) scale(5.6)">' + coffee_cup() + '</g>'
    )


def logo():
    width, height = 480, 300
    font = 'font-family="DejaVu Sans" font-weight="bold" font-size="46"'
    # the name is one word in two colours; both halves meet at x = 340
    return (
        '<rect x="0" y="0" width="%d" height="%d" %s/>' % (width, height, fill("#2f2a26")) +
        '<rect x="0" y="236" width="%d" height="64" %s/>' % (width, fill(ORANGE)) +
        '<g transform="translate(12 56) scale(4.3)">' + coffee_cup() + '</g>' +
        '<text x="340" y="148" text-anchor="end" %s fill="%s" stroke="none">Kovar</text>' % (font, WHITE) +
        '<text x="340" y="148" text-anchor="start" %s fill="%s" stroke="none">POS</text>' % (font, ORANGE) +
        '<text x="240" y="277" font-size="24" text-anchor="middle" font-family="DejaVu Sans" '
        'fill="%s" stroke="none">Restaurant point of sale</text>' % "#2f2a26"
    )


def render(svg_text, out_path, width, height, workdir):
    source = os.path.join(workdir, "picture.svg")
    with open(source, "w", encoding="utf-8") as handle:
        handle.write(svg_text)
    subprocess.run([
        CONVERT, "-background", "none", "-density", str(96 * SUPERSAMPLE), source,
        "-filter", "Box", "-resize", "%dx%d!" % (width, height),
        "-strip", "-define", "png:exclude-chunks=date,time",
        "PNG32:" + out_path,
    ], check=True)


def main():
    if not CONVERT:
        sys.exit("ImageMagick's convert is needed")
    os.makedirs(ICONS, exist_ok=True)
    os.makedirs(IMAGES, exist_ok=True)
    with tempfile.TemporaryDirectory() as workdir:
        for name, draw in ICONS_TO_DRAW:
            render(svg(draw()), os.path.join(ICONS, name), 32, 32, workdir)
        render(svg(logo(), 480, 300), os.path.join(IMAGES, "logo.png"), 480, 300, workdir)
        mark = os.path.join(RESOURCES, "kovarpos.png")
        render(svg(app_mark(), 256, 256), mark, 256, 256, workdir)
        subprocess.run([
            CONVERT, mark, "-define", "icon:auto-resize=256,128,64,48,32,24,16",
            os.path.join(RESOURCES, "kovarpos.ico"),
        ], check=True)


if __name__ == "__main__":
    main()
