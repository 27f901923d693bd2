"""Builds the level icons (MenuIcons/) and the UI sprites (Sprites/) as PNG.

usage: make_ui.py PICTURES_TSV ASSETS_DIR [PREVIEW_PNG]

Drawn shapes are drawn at four times their size and scaled down (smooth edges); emoji
parts are traced like the pictures. Sprites meant for 9-slice scaling get a JSON beside
them: {"border": [left, bottom, right, top]} in pixels of the PNG.
"""
import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emojiart  # noqa: E402
from make_pictures import drawn_fit, read_table  # noqa: E402

K = 4  # supersampling
BOLD = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"


def rgba(hexcol, a=255):
    hexcol = hexcol.lstrip("#")
    return tuple(int(hexcol[i:i + 2], 16) for i in (0, 2, 4)) + (a,)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


class Art:
    """A transparent drawing surface at K times the final size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * K, h * K), (255, 255, 255, 0))
        self.d = ImageDraw.Draw(self.im)  # opaque drawing straight onto the surface

    def s(self, *v):
        return [x * K for x in v]

    def _layer(self, draw):
        """Draws one shape on a clear layer and composites it, so a see-through colour
        (a gloss, a faded star) blends with what lies below instead of replacing it."""
        layer = Image.new("RGBA", self.im.size, (255, 255, 255, 0))
        draw(ImageDraw.Draw(layer))
        self.im.alpha_composite(layer)

    def rrect(self, box, r, fill, outline=None, width=0):
        self._layer(lambda d: d.rounded_rectangle(self.s(*box), radius=r * K, fill=fill, outline=outline, width=int(width * K)))

    def ellipse(self, box, fill, outline=None, width=0):
        self._layer(lambda d: d.ellipse(self.s(*box), fill=fill, outline=outline, width=int(width * K)))

    def poly(self, pts, fill):
        self._layer(lambda d: d.polygon([tuple(self.s(*p)) for p in pts], fill=fill))

    def line(self, pts, fill, width):
        self._layer(lambda d: d.line([tuple(self.s(*p)) for p in pts], fill=fill, width=int(width * K), joint="curve"))

    def paste(self, im, x, y):
        """Pastes a final-size RGBA image at final-size coordinates."""
        big = im.resize((im.width * K, im.height * K), Image.Resampling.LANCZOS)
        self.im.alpha_composite(big, (int(x * K), int(y * K)))

    def result(self):
        return self.im.resize((self.w, self.h), Image.Resampling.LANCZOS)


def shadowed(im, offset=(0, 4), blur=4, alpha=90, grow=0):
    """Adds a soft drop shadow under a sprite (same size; draw leaves room for it)."""
    a = im.getchannel("A")
    if grow:
        a = a.filter(ImageFilter.MaxFilter(grow))
    sh = Image.new("RGBA", im.size, (20, 30, 50, 0))
    sh.putalpha(a.point(lambda v: v * alpha // 255).filter(ImageFilter.GaussianBlur(blur)))
    out = Image.new("RGBA", im.size, (255, 255, 255, 0))
    out.alpha_composite(sh, offset)
    out.alpha_composite(im)
    return out


def save(im, assets, rel, border=None):
    path = os.path.join(assets, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, "PNG", optimize=True)
    if border is not None:
        with open(os.path.join(assets, rel + ".json"), "w", encoding="utf-8") as f:
            json.dump({"border": border}, f)
            f.write("\n")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180 / n)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


# --- letter tiles ------------------------------------------------------------------------

def tile(kind, size=128):
    a = Art(size, size)
    m = 6  # room for the shadow
    box = (m, m - 2, size - m, size - m - 4)
    if kind == "drag":  # a loose letter: warm, raised, glossy
        a.rrect((box[0], box[1] + 4, box[2], box[3] + 4), 22, rgba("#d9822b"))
        a.rrect(box, 22, rgba("#ffd866"), rgba("#f0a030"), 4)
        a.rrect((box[0] + 10, box[1] + 8, box[2] - 10, box[1] + 36), 14, rgba("#ffffff", 110))
    elif kind == "empty":  # a frozen slot: icy, see-through, dashed rim and frost sparkles
        a.rrect(box, 22, rgba("#cfe9ff", 150), rgba("#ffffff", 230), 4)
        a.rrect((box[0] + 8, box[1] + 8, box[2] - 8, box[3] - 8), 16, None, rgba("#8cc4f0", 200), 3)
        for cx, cy, r in ((box[0] + 20, box[1] + 20, 9), (box[2] - 22, box[3] - 20, 7), (box[2] - 18, box[1] + 24, 5)):
            for ang in (0, 60, 120):
                t = math.radians(ang)
                a.line([(cx - math.cos(t) * r, cy - math.sin(t) * r), (cx + math.cos(t) * r, cy + math.sin(t) * r)], rgba("#ffffff", 230), 2)
    else:  # a filled slot: calm green, flat, clearly 'done'
        a.rrect(box, 22, rgba("#7ed07a"), rgba("#3f9a45"), 4)
        a.rrect((box[0] + 8, box[1] + 6, box[2] - 8, box[1] + 30), 14, rgba("#ffffff", 90))
    im = a.result()
    return shadowed(im, (0, 3), 3, 80) if kind != "empty" else im


# --- level buttons -----------------------------------------------------------------------

def level_background(stars, locked=False, size=256):
    a = Art(size, size)
    m = 10
    body = rgba("#b9c2cc") if locked else rgba("#ffffff")
    # each rim a colour a yellow star stands out on (two stars were once yellow on yellow)
    rim = rgba("#8c96a3") if locked else [rgba("#7cc4f2"), rgba("#8fd36a"), rgba("#b48be8"), rgba("#ff9d3d")][stars]
    a.rrect((m, m, size - m, size - m - 6), 44, rim)
    a.rrect((m + 12, m + 12, size - m - 12, size - m - 44), 34, body)
    if not locked:
        for k in range(3):
            cx = size / 2 + (k - 1) * 54
            cy = size - m - 26 - (8 if k == 1 else 0)
            pts = star_points(cx, cy, 24, 10.5)
            if k < stars:  # a closed amber outline all round, a little deeper below
                a.poly(star_points(cx, cy + 2, 27.5, 12.5), rgba("#b86a00"))
                a.poly(star_points(cx, cy, 27.5, 12.5), rgba("#b86a00"))
                a.poly(pts, rgba("#ffd23f"))
                a.poly(star_points(cx - 3, cy - 4, 9, 4), rgba("#fff3b0"))
            else:
                a.poly(pts, rgba("#ffffff", 150))
    return shadowed(a.result(), (0, 5), 5, 90)


def shine(size=256):
    a = Art(size, size)
    c = size / 2
    for k in range(12):
        ang = math.radians(k * 30)
        w = math.radians(7)
        a.poly([(c, c), (c + math.cos(ang - w) * c, c + math.sin(ang - w) * c), (c + math.cos(ang + w) * c, c + math.sin(ang + w) * c)], rgba("#fff6b0", 120))
    im = a.result()
    glow = Image.new("RGBA", (size, size), (255, 240, 150, 0))
    g = Art(size, size)
    g.ellipse((c * 0.35, c * 0.35, c * 1.65, c * 1.65), rgba("#fff2a0", 200))
    glow = g.result().filter(ImageFilter.GaussianBlur(size / 12))
    glow.alpha_composite(im.filter(ImageFilter.GaussianBlur(1)))
    # fade the rays out towards the edge
    mask = Image.radial_gradient("L").resize((size, size)).point(lambda v: max(0, 255 - v))
    out = Image.new("RGBA", (size, size), (255, 240, 150, 0))
    out.paste(glow, (0, 0), mask)
    return out


# --- round buttons -----------------------------------------------------------------------

def round_button(colour, draw_icon, size=128):
    a = Art(size, size)
    m = 6
    c = size / 2
    base = rgba(colour)
    a.ellipse((m, m + 4, size - m, size - m + 2), mix(base, rgba("#000000"), 0.3))
    a.ellipse((m, m, size - m, size - m - 4), base, rgba("#ffffff"), 5)
    a.ellipse((m + 16, m + 10, size - m - 16, c - 6), rgba("#ffffff", 60))
    draw_icon(a, c, c - 2, size)
    return shadowed(a.result(), (0, 3), 3, 70)


def icon_arrow(direction):
    def draw(a, cx, cy, size):
        s = size / 128
        sign = 1 if direction == "next" else -1
        pts = [(-26, -12), (4, -12), (4, -30), (32, 0), (4, 30), (4, 12), (-26, 12)]
        a.poly([(cx + sign * x * s, cy + y * s) for x, y in pts], rgba("#ffffff"))
    return draw


def icon_speaker(a, cx, cy, size):
    s = size / 128
    a.poly([(cx - 30 * s, cy - 12 * s), (cx - 14 * s, cy - 12 * s), (cx + 4 * s, cy - 28 * s), (cx + 4 * s, cy + 28 * s),
            (cx - 14 * s, cy + 12 * s), (cx - 30 * s, cy + 12 * s)], rgba("#ffffff"))
    for r in (14, 26):
        a.d.arc(a.s(cx + 4 * s - r * s, cy - r * s, cx + 4 * s + r * s, cy + r * s), -50, 50, fill=rgba("#ffffff"), width=int(6 * s * K))


def icon_gear(a, cx, cy, size):
    s = size / 128
    for k in range(8):
        ang = math.radians(k * 45)
        dx, dy = math.cos(ang), math.sin(ang)
        px, py = -dy, dx
        r0, r1, hw = 22 * s, 36 * s, 7 * s
        a.poly([(cx + dx * r0 + px * hw, cy + dy * r0 + py * hw), (cx + dx * r1 + px * hw * 0.8, cy + dy * r1 + py * hw * 0.8),
                (cx + dx * r1 - px * hw * 0.8, cy + dy * r1 - py * hw * 0.8), (cx + dx * r0 - px * hw, cy + dy * r0 - py * hw)], rgba("#ffffff"))
    a.ellipse((cx - 27 * s, cy - 27 * s, cx + 27 * s, cy + 27 * s), rgba("#ffffff"))
    a.ellipse((cx - 11 * s, cy - 11 * s, cx + 11 * s, cy + 11 * s), rgba("#6d8bb0"))


def icon_info(a, cx, cy, size):
    s = size / 128
    a.ellipse((cx - 7 * s, cy - 32 * s, cx + 7 * s, cy - 18 * s), rgba("#ffffff"))
    a.rrect((cx - 7 * s, cy - 10 * s, cx + 7 * s, cy + 30 * s), 5 * s, rgba("#ffffff"))
    a.rrect((cx - 14 * s, cy - 10 * s, cx + 4 * s, cy - 3 * s), 3 * s, rgba("#ffffff"))
    a.rrect((cx - 16 * s, cy + 24 * s, cx + 16 * s, cy + 31 * s), 3 * s, rgba("#ffffff"))


def icon_close(a, cx, cy, size):
    s = size / 128
    for sign in (1, -1):
        a.line([(cx - 22 * s, cy - sign * 22 * s), (cx + 22 * s, cy + sign * 22 * s)], rgba("#ffffff"), 12 * s)


def icon_home(a, cx, cy, size):
    # A house: the roof, the walls and a door in the button's colour.
    s = size / 128
    white = rgba("#ffffff")
    a.poly([(cx - 36 * s, cy - 2 * s), (cx, cy - 34 * s), (cx + 36 * s, cy - 2 * s)], white)
    a.rrect((cx - 25 * s, cy - 8 * s, cx + 25 * s, cy + 30 * s), 4 * s, white)
    a.rrect((cx - 8 * s, cy + 8 * s, cx + 8 * s, cy + 30 * s), 3 * s, rgba(HOME_COLOUR))


HOME_COLOUR = "#20a4a0"


def icon_play(a, cx, cy, size):
    s = size / 128
    a.poly([(cx - 16 * s, cy - 28 * s), (cx + 30 * s, cy), (cx - 16 * s, cy + 28 * s)], rgba("#ffffff"))


def icon_eye(a, cx, cy, size):
    s = size / 128
    a.ellipse((cx - 36 * s, cy - 20 * s, cx + 36 * s, cy + 20 * s), rgba("#ffffff"))
    a.ellipse((cx - 15 * s, cy - 15 * s, cx + 15 * s, cy + 15 * s), rgba("#5b3fa8"))
    a.ellipse((cx - 7 * s, cy - 10 * s, cx + 1 * s, cy - 2 * s), rgba("#ffffff"))


def icon_glyph(codepoints, height):
    art = emojiart.sharp(emojiart.glyph(emojiart.parse_codepoints(codepoints)), height)

    def draw(a, cx, cy, size):
        a.paste(art, cx - art.width / 2, cy - art.height / 2)
    return draw


# --- popup frame, checkboxes, keys ------------------------------------------------------

def popup_frame(size=192, border=64):
    a = Art(size, size)
    a.rrect((4, 6, size - 4, size - 2), 52, rgba("#c98a4b"))
    a.rrect((4, 4, size - 4, size - 8), 52, rgba("#ffb85c"))
    a.rrect((18, 18, size - 18, size - 22), 38, rgba("#fff8ea"))
    a.rrect((24, 24, size - 24, size - 28), 32, None, rgba("#ffd9a0"), 3)
    for x, y in ((16, 16), (size - 16, 16), (16, size - 20), (size - 16, size - 20)):
        a.poly(star_points(x, y, 11, 5), rgba("#fff3b0"))
    return shadowed(a.result(), (0, 2), 2, 60), [border, border, border, border]


def checkbox(on, size=96):
    a = Art(size, size)
    a.rrect((8, 8, size - 8, size - 10), 20, rgba("#ffffff"), rgba("#7cc4f2"), 6)
    if on:
        a.line([(26, 50), (42, 66), (72, 30)], rgba("#3fae49"), 12)
    return shadowed(a.result(), (0, 2), 2, 70)


def key_button(size=128):
    a = Art(size, size)
    a.rrect((8, 12, size - 8, size - 6), 26, rgba("#6a9fd8"))
    a.rrect((8, 8, size - 8, size - 12), 26, rgba("#eaf4ff"), rgba("#6a9fd8"), 4)
    return a.result(), [32, 32, 32, 32]


# --- flags and titles --------------------------------------------------------------------

def flag(code, w=96, h=64):
    a = Art(w, h)
    if code == "RU":
        for i, col in enumerate(("#ffffff", "#1c57b8", "#d52b1e")):
            a.d.rectangle(a.s(0, i * h / 3, w, (i + 1) * h / 3), fill=rgba(col))
    elif code == "UK":
        a.d.rectangle(a.s(0, 0, w, h / 2), fill=rgba("#0057b7"))
        a.d.rectangle(a.s(0, h / 2, w, h), fill=rgba("#ffd700"))
    else:  # the Union flag, simplified
        a.d.rectangle(a.s(0, 0, w, h), fill=rgba("#012169"))
        for p in (((0, 0), (w, h)), ((w, 0), (0, h))):
            a.line(list(p), rgba("#ffffff"), h * 0.2)
            a.line(list(p), rgba("#c8102e"), h * 0.07)
        a.d.rectangle(a.s(w / 2 - h * 0.17, 0, w / 2 + h * 0.17, h), fill=rgba("#ffffff"))
        a.d.rectangle(a.s(0, h / 2 - h * 0.17, w, h / 2 + h * 0.17), fill=rgba("#ffffff"))
        a.d.rectangle(a.s(w / 2 - h * 0.1, 0, w / 2 + h * 0.1, h), fill=rgba("#c8102e"))
        a.d.rectangle(a.s(0, h / 2 - h * 0.1, w, h / 2 + h * 0.1), fill=rgba("#c8102e"))
    im = a.result()
    mask = Image.new("L", (w * K, h * K), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w * K - 1, h * K - 1), radius=10 * K, fill=255)
    mask = mask.resize((w, h), Image.Resampling.LANCZOS)
    im.putalpha(mask)
    edge = Art(w, h)
    edge.rrect((0.5, 0.5, w - 0.5, h - 0.5), 10, None, rgba("#000000", 60), 1.5)
    im.alpha_composite(edge.result())
    return im


# the same name and tagline as the "grovekeep" token of ui_texts.tsv
TITLES = {"RU": ("Гроувкип", "Учимся читать"), "UK": ("Гроувкіп", "Вчимося читати"), "EN": ("Grovekeep", "Learn to read")}
LETTER_COLOURS = ("#ff6b6b", "#ffa94d", "#ffd43b", "#69db7c", "#4dabf7", "#9775fa", "#f783ac")


def title(lang, w=1024, h=360):
    name, sub = TITLES[lang]
    a = Art(w, h)
    font = ImageFont.truetype(BOLD, 150 * K)
    small = ImageFont.truetype(BOLD, 64 * K)
    widths = [a.d.textlength(ch, font=font) for ch in name]
    x = (w * K - sum(widths)) / 2
    for i, ch in enumerate(name):
        y = (28 + 10 * math.sin(i * 1.1)) * K
        col = rgba(LETTER_COLOURS[i % len(LETTER_COLOURS)])
        a.d.text((x, y), ch, font=font, fill=col, stroke_width=10 * K, stroke_fill=rgba("#ffffff"))
        a.d.text((x, y), ch, font=font, fill=col, stroke_width=3 * K, stroke_fill=mix(col, rgba("#000000"), 0.35))
        x += widths[i]
    sw = a.d.textlength(sub, font=small)
    a.d.text(((w * K - sw) / 2, 250 * K), sub, font=small, fill=rgba("#3b7d2a"), stroke_width=7 * K, stroke_fill=rgba("#ffffff"))
    return shadowed(a.result(), (0, 5), 5, 90)


# --- level icons -------------------------------------------------------------------------

def level_list_names(rows, animals_tsv):
    """Level index -> list name: the level's first animal, unless animals.tsv names the
    level otherwise in the notes of its first row ("level list name: dinosaur")."""
    names = {}
    for r in rows:
        if r["level"] not in ("-", "") and r["level"] not in names:
            names[r["level"]] = r["resource"]
    if os.path.exists(animals_tsv):
        seen = set()
        for r in read_table(animals_tsv):
            if r["level"] in seen:
                continue
            seen.add(r["level"])
            for note in r.get("notes", "").split(";"):
                if note.strip().startswith("level list name:"):
                    names[r["level"]] = note.split(":", 1)[1].strip()
    return names


def level_icons(rows, assets, animals_tsv, size=256):
    by_res = {r["resource"]: r for r in rows}
    for lv, res in sorted(level_list_names(rows, animals_tsv).items(), key=lambda kv: int(kv[0])):
        r = by_res[res]
        if r["codepoints"].startswith("draw:"):  # the level's animal is drawn, not an emoji
            art = drawn_fit(r["codepoints"][5:], size - 28, size - 28)
        else:
            g = emojiart.apply_treatment(emojiart.glyph(emojiart.parse_codepoints(r["codepoints"])), r["treatment"])
            art = emojiart.sharp_fit(g, size - 28, size - 28)
        im = Image.new("RGBA", (size, size), (255, 255, 255, 0))
        im.alpha_composite(art, ((size - art.width) // 2, (size - art.height) // 2))
        a = im.getchannel("A").filter(ImageFilter.MaxFilter(9)).filter(ImageFilter.GaussianBlur(3))
        halo = Image.new("RGBA", im.size, (255, 255, 255, 0))
        halo.putalpha(a)
        halo.alpha_composite(im)
        save(halo, assets, "MenuIcons/" + res)


def main():
    tsv, assets = sys.argv[1:3]
    rows = read_table(tsv)
    here = os.path.dirname(os.path.abspath(tsv))
    level_icons(rows, assets, os.path.join(here, "animals.tsv"))
    for kind in ("drag", "empty", "full"):
        save(tile(kind), assets, "Sprites/letter_" + kind, [32, 32, 32, 32])
    for s in range(4):
        save(level_background(s), assets, "Sprites/level_stars_%d" % s)
    save(level_background(0, locked=True), assets, "Sprites/level_locked")
    save(emojiart.sharp(emojiart.glyph([0x1F512]), 112), assets, "Sprites/lock")
    save(shine(), assets, "Sprites/shine")
    star = emojiart.glyph([0x2B50])
    save(emojiart.sharp(star, 128), assets, "Sprites/star_won")
    grey = emojiart.sharp(emojiart.apply_treatment(star, "recolour #9aa3ad all"), 128)
    save(_faded(grey, 0.7), assets, "Sprites/star_missed")
    buttons = {
        "button_next": ("#4dabf7", icon_arrow("next")), "button_prev": ("#4dabf7", icon_arrow("prev")),
        "button_exam": ("#ffa94d", icon_glyph("U+1F3C6", 64)), "button_spell": ("#51cf66", icon_speaker),
        "button_settings": ("#6d8bb0", icon_gear), "button_about": ("#9775fa", icon_info),
        "button_close": ("#ff6b6b", icon_close), "button_play": ("#51cf66", icon_play),
        "button_view": ("#8e6fd1", icon_eye), "button_copyright": ("#adb5bd", icon_info),
        "button_home": (HOME_COLOUR, icon_home),
    }
    for name, (colour, icon) in buttons.items():
        save(round_button(colour, icon), assets, "Sprites/" + name)
    frame, border = popup_frame()
    save(frame, assets, "Sprites/popup_frame", border)
    save(checkbox(True), assets, "Sprites/checkbox_on")
    save(checkbox(False), assets, "Sprites/checkbox_off")
    key, kb = key_button()
    save(key, assets, "Sprites/button_key", kb)
    save(emojiart.sharp(emojiart.glyph([0x1F407]), 400), assets, "Sprites/rabbit")
    save(emojiart.sharp(emojiart.glyph([0x1F431]), 256), assets, "Sprites/cat")
    for code in ("RU", "UK", "EN"):
        save(flag(code), assets, "Sprites/Flags/" + code)
        save(title(code), assets, "Sprites/%s/title" % code)
    check_listed(assets, os.path.join(here, "sprites.tsv"))
    if len(sys.argv) > 3:
        preview(assets, sys.argv[3])


def preview(assets, path):
    """All sprites and icons on one sheet, the letter tiles with a sample letter in the two
    label styles the game is expected to use (normal: dark ink; frozen: white, blue rim)."""
    regular = ImageFont.truetype(BOLD.replace("Bold", "Regular"), 14)
    letter = ImageFont.truetype(BOLD, 70)
    files = []
    for folder in ("Sprites", "MenuIcons"):
        for root, _, names in sorted(os.walk(os.path.join(assets, folder))):
            files += [os.path.join(root, n) for n in sorted(names) if n.endswith(".png")]
    sheet = Image.new("RGBA", (1600, 1500), (120, 190, 240, 255))
    d = ImageDraw.Draw(sheet)
    x = y = 10
    row_h = 0
    for f in files:
        im = Image.open(f).convert("RGBA")
        if im.width > 300:
            im = im.resize((im.width // 2, im.height // 2), Image.Resampling.LANCZOS)
        if x + im.width > 1590:
            x, y, row_h = 10, y + row_h + 24, 0
        sheet.alpha_composite(im, (x, y))
        name = os.path.relpath(f, assets)
        if "letter_empty" in name:
            d.text((x + 64, y + 58), "Ж", font=letter, fill=(255, 255, 255, 220), anchor="mm", stroke_width=2, stroke_fill=(110, 160, 215, 255))
        elif "letter_" in name:
            d.text((x + 64, y + 58), "Ж", font=letter, fill=(40, 50, 90, 255), anchor="mm")
        d.text((x, y + im.height + 2), name[:-4], font=regular, fill="black")
        x += im.width + 16
        row_h = max(row_h, im.height)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.crop((0, 0, 1600, min(1500, y + row_h + 30))).convert("RGB").save(path)


def check_listed(assets, sprites_tsv):
    """sprites.tsv (read by the audit) must list exactly the sprites made here."""
    ext = {"texture": ".png", "json": ".json"}
    listed = {r["path"] + ext[r["kind"] or "texture"] for r in read_table(sprites_tsv)}
    made = set()
    for folder, _, files in os.walk(os.path.join(assets, "Sprites")):
        for f in files:
            made.add(os.path.relpath(os.path.join(folder, f), assets))
    if listed != made:
        sys.exit("sprites.tsv and the sprites made differ: not made %s, not listed %s"
                 % (sorted(listed - made), sorted(made - listed)))


def _faded(im, share):
    a = im.getchannel("A").point(lambda v: int(v * share))
    im = im.copy()
    im.putalpha(a)
    return im


if __name__ == "__main__":
    main()
