"""The program's icon, drawn from shapes like the pack's pictures: a round tree on a green
hill under a sky, with a wooden letter tile in front. Writes the scalable SVG and the PNG
sizes the desktop asks for into one folder.

    make_icon.py OUT_DIR
"""
import os
import subprocess
import sys

from drawn_shapes import C, E, L, P

SIZE = 512  # the SVG's own box
PNG_SIZES = (48, 64, 128, 256, 512)
NAME = "grovekeep"

SKY_TOP, SKY_BOTTOM = "#7fc8f8", "#d9f1ff"
HILL, HILL_SHADE = "#7cc46a", "#5fa84f"
TRUNK, TRUNK_SHADE = "#8a5a34", "#6e4527"
LEAVES = ("#3f9b45", "#4fb052", "#66c466")
APPLE, APPLE_SHINE = "#e8463a", "#ffb3a8"
TILE, TILE_EDGE, LETTER = "#fff1c9", "#e59a2f", "#d2452a"


def background():
    # A rounded square filling the box, as desktop icons of this size are drawn.
    return ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient><clipPath id="card"><rect x="16" y="16" width="480" height="480" '
            'rx="104"/></clipPath></defs>'
            '<rect x="16" y="16" width="480" height="480" rx="104" fill="url(#sky)"/>'
            % (SKY_TOP, SKY_BOTTOM))


def hill():
    return ('<g clip-path="url(#card)">' + E(256, 540, 330, 170, HILL) +
            E(380, 520, 170, 110, HILL_SHADE, opacity="0.35") + '</g>')


def tree():
    trunk = P("M232 402 C236 340 236 300 226 250 L286 250 C276 300 276 340 280 402 Z", TRUNK)
    bark = L("M256 392 C258 350 258 310 252 270", TRUNK_SHADE, 8)
    crown = "".join([
        C(180, 214, 74, LEAVES[0]), C(332, 214, 74, LEAVES[0]),
        C(256, 150, 96, LEAVES[1]), C(200, 250, 62, LEAVES[1]), C(312, 250, 62, LEAVES[1]),
        C(236, 126, 46, LEAVES[2], opacity="0.8"),
    ])
    apples = "".join(C(x, y, 17, APPLE) + C(x - 6, y - 6, 5, APPLE_SHINE)
                     for x, y in ((196, 196), (296, 160), (320, 250), (236, 262)))
    return trunk + bark + crown + apples


def letter_tile():
    # The Cyrillic А drawn as strokes (no font needed by whoever shows the SVG).
    tile = ('<rect x="318" y="300" width="150" height="150" rx="30" fill="%s" stroke="%s" '
            'stroke-width="12" transform="rotate(8 393 375)"/>' % (TILE, TILE_EDGE))
    letter = L("M352 428 L393 322 L434 428 M366 392 L420 392", LETTER, 20)
    return tile + '<g transform="rotate(8 393 375)">' + letter + '</g>'


def svg():
    body = background() + hill() + tree() + letter_tile()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s</svg>\n' % (SIZE, SIZE, SIZE, SIZE, body))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    doc = svg()
    with open(os.path.join(out, NAME + ".svg"), "w") as f:
        f.write(doc)
    for size in PNG_SIZES:
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png"],
                             input=doc.encode(), capture_output=True, check=True).stdout
        with open(os.path.join(out, "%s-%d.png" % (NAME, size)), "wb") as f:
            f.write(png)
    print("icon: %s.svg and %d PNG sizes in %s" % (NAME, len(PNG_SIZES), out))


if __name__ == "__main__":
    main()
