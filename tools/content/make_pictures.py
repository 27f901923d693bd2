"""Builds Images/<resource>.jpg + .json for every row of pictures.tsv, the jpg_aspects table
and a contact sheet of all pictures (for looking at, not shipped).

usage: make_pictures.py PICTURES_TSV ASSETS_DIR CONTACT_SHEET_PNG [resource ...]
"""
import json
import multiprocessing
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawn  # noqa: E402
import emojiart  # noqa: E402
import scenes  # noqa: E402

BOX_W, BOX_H = 600, 520
JPEG_QUALITY = 85
# Stored as 768x768 textures; the game reads their true aspect from jpg_aspects.
SQUARE_STORED = ("whale", "giraffe", "snail")
AUTHOR = "Google (Noto Color Emoji), traced and set on a drawn background by the Grovekeep content generator"
LICENSE = "Apache-2.0"
URL = "https://github.com/googlefonts/noto-emoji"
SOURCE = "Noto Color Emoji 2.042 (Debian package fonts-noto-color-emoji)"
DRAWN_AUTHOR = "Grovekeep content generator (drawn)"
LABEL_FONT = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"


def read_table(path):
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            cells += [""] * (len(header) - len(cells))
            rows.append(dict(zip(header, cells)))
    return rows


def _halo(animal, colour=(255, 255, 255), alpha=0.3, grow=5, blur=3):
    a = animal.getchannel("A").filter(ImageFilter.MaxFilter(grow)).filter(ImageFilter.GaussianBlur(blur))
    a = a.point(lambda v: int(v * alpha))
    halo = Image.new("RGBA", animal.size, colour + (0,))
    halo.putalpha(a)
    return halo


def _is_pale(animal):
    arr = np.asarray(animal.convert("RGBA")).astype(np.float64)
    seen = arr[..., 3] > 128
    if not seen.any():
        return False
    lum = (arr[..., 0] * 0.299 + arr[..., 1] * 0.587 + arr[..., 2] * 0.114)[seen] / 255.0
    return float(lum.mean()) > 0.72


def _shadow(canvas, cx, y, width):
    lay = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    ImageDraw.Draw(lay).ellipse((cx - width / 2, y - width * 0.06, cx + width / 2, y + width * 0.06), fill=(30, 40, 20, 70))
    canvas.alpha_composite(lay.filter(ImageFilter.GaussianBlur(8)))


def _pad(im, margin):
    out = Image.new("RGBA", (im.width + 2 * margin, im.height + 2 * margin), (0, 0, 0, 0))
    out.alpha_composite(im, (margin, margin))
    return out


def _tusks(animal, spec):
    fx, fy, length = (float(v) for v in spec.split(","))
    d = ImageDraw.Draw(animal)
    x, y, ln = animal.width * fx, animal.height * fy, animal.height * length
    for dx in (-0.05, 0.05):
        bx = x + dx * animal.width
        d.polygon([(bx - ln * 0.07, y), (bx + ln * 0.07, y), (bx + ln * 0.03, y + ln * 0.95), (bx - ln * 0.01, y + ln)],
                  fill=(250, 246, 230, 255), outline=(180, 170, 150, 255))


def drawn_fit(name, max_w, max_h):
    """A drawing of drawn.py rendered as large as fits, cropped to its visible part."""
    doc = drawn.svg(name)
    probe = emojiart.render_svg(doc, drawn.W, drawn.H)
    x0, y0, x1, y1 = probe.getchannel("A").getbbox()
    scale = min(max_w / (x1 - x0), max_h / (y1 - y0))
    full = emojiart.render_svg(doc, round(drawn.W * scale), round(drawn.H * scale))
    return full.crop((int(x0 * scale), int(y0 * scale), min(full.width, int(x1 * scale) + 2),
                      min(full.height, int(y1 * scale) + 2)))


def compose(row):
    res = row["resource"]
    bg, gy = scenes.draw_scene(row["scene"], res)
    centre = (512.0, 384.0)
    if row["codepoints"] not in ("", "-"):
        size = float(row["size"] or 1)
        if row["codepoints"].startswith("draw:"):
            animal = drawn_fit(row["codepoints"][5:], BOX_W * size, BOX_H * size)
        else:
            g = emojiart.apply_treatment(emojiart.glyph(emojiart.parse_codepoints(row["codepoints"])), row["treatment"])
            animal = emojiart.sharp_fit(g, BOX_W * size, BOX_H * size, clean_edges=True)
            animal = emojiart.rim_after_trace(animal, row["treatment"])
        props_back, props_front = [], []
        for prop in [p.strip() for p in row["props"].split(";") if p.strip()]:
            what, _, where = prop.partition("@")
            if what == "tusks":
                _tusks(animal, where)
                continue
            vals = where.split(",")
            pg = emojiart.glyph(emojiart.parse_codepoints(what))
            pim = emojiart.sharp(pg, int(float(vals[2])), clean_edges=True)
            (props_back if len(vals) > 3 and vals[3] == "back" else props_front).append((pim, float(vals[0]), float(vals[1])))
        place = row["place"]
        w, h = animal.size
        if place == "ground":
            cx, cy = 512, min(gy, 700) - h / 2
        elif place == "high":
            cx, cy = 512, 320
        elif place == "low":
            cx, cy = 512, 450
        elif place.startswith("at:"):
            cx, cy = (float(v) for v in place[3:].split(","))
        else:
            cx, cy = 512, 390
        cy = max(cy, h / 2 + 24)
        for pim, px, py in props_back:
            bg.alpha_composite(pim, (int(px - pim.width / 2), int(py - pim.height / 2)))
        if place == "ground":
            _shadow(bg, cx, cy + h / 2 - 4, w * 0.8)
        padded = _pad(animal, 16)
        x0, y0 = int(round(cx - padded.width / 2)), int(round(cy - padded.height / 2))
        # a thin rim lifts the animal off its background: pale for dark and mid-tone animals,
        # a faint dark one for white and pale animals, which a pale glow would wash out
        halo = _halo(padded, (40, 50, 70), 0.3) if _is_pale(animal) else _halo(padded)
        bg.alpha_composite(halo, (x0, y0))
        bg.alpha_composite(padded, (x0, y0))
        for pim, px, py in props_front:
            ph = _pad(pim, 12)
            pos = (int(px - ph.width / 2), int(py - ph.height / 2))
            bg.alpha_composite(_halo(ph), pos)
            bg.alpha_composite(ph, pos)
        # the point a narrow screen keeps in view: the animal's middle, or where its focus says
        # (a side view's head and shoulders rather than its flank)
        fx, fy = (float(v) for v in (row.get("focus") or "0.5,0.5").split(","))
        centre = (cx + (fx - 0.5) * w, cy + (fy - 0.5) * h)
    return bg.convert("RGB"), centre


def copyright_of(row):
    """Title, author, licence, source and url of a picture; the audit checks every licence
    named here is listed in assets/LICENSES.md."""
    cps = row["codepoints"]
    if cps in ("", "-") or cps.startswith("draw:"):
        return {"imageName": row["title"], "author": DRAWN_AUTHOR, "license": "CC0",
                "source": "drawn from shapes (tools/content/%s)" % ("drawn.py" if cps.startswith("draw:") else "scenes.py"),
                "url": ""}
    return {"imageName": row["title"], "author": AUTHOR, "license": LICENSE, "source": SOURCE, "url": URL}


def metadata(row, centre):
    return {
        "imageCopyright": copyright_of(row),
        "imageCenter": {"x": round((centre[0] - 512) / 512, 3), "y": round((384 - centre[1]) / 384, 3), "z": 2.0},
        "scaleFactor": {"x": 1.0, "y": 1.0, "z": 1.0},
    }


def build(args):
    row, images_dir = args
    im, centre = compose(row)
    res = row["resource"]
    stored = im.resize((768, 768), Image.Resampling.LANCZOS) if res in SQUARE_STORED else im
    stored.save(os.path.join(images_dir, res + ".jpg"), "JPEG", quality=JPEG_QUALITY, optimize=True)
    with open(os.path.join(images_dir, res + ".json"), "w", encoding="utf-8") as f:
        json.dump(metadata(row, centre), f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    return res, im.resize((256, 192), Image.Resampling.LANCZOS)


def contact_sheet(rows, thumbs, path):
    font = ImageFont.truetype(LABEL_FONT, 16)
    levels = sorted({r["level"] for r in rows if r["level"] != "-"}, key=int)
    cols = 7
    cell_w, cell_h = 256 + 8, 192 + 26
    sheet = Image.new("RGB", (60 + cols * cell_w, (len(levels) + 1) * cell_h), (40, 40, 40))
    d = ImageDraw.Draw(sheet)
    for li, lv in enumerate(levels + ["-"]):
        d.text((8, li * cell_h + 90), "L" + lv if lv != "-" else "", font=font, fill="white")
        for ci, r in enumerate([r for r in rows if r["level"] == lv]):
            x, y = 60 + ci * cell_w, li * cell_h
            sheet.paste(thumbs[r["resource"]], (x, y))
            d.text((x + 2, y + 193), r["resource"], font=font, fill="white")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.save(path)


def main():
    tsv, assets, sheet = sys.argv[1:4]
    only = set(sys.argv[4:])
    rows = read_table(tsv)
    animals_tsv = os.path.join(os.path.dirname(os.path.abspath(tsv)), "animals.tsv")
    if os.path.exists(animals_tsv):  # every card needs its picture, and no picture is left over
        cards = {r["resource"] for r in read_table(animals_tsv)} | {"landscape"}
        have = {r["resource"] for r in rows}
        if cards != have:
            sys.exit("pictures.tsv and animals.tsv differ: no picture for %s, no card for %s"
                     % (sorted(cards - have), sorted(have - cards)))
    images = os.path.join(assets, "Images")
    os.makedirs(images, exist_ok=True)
    todo = [r for r in rows if not only or r["resource"] in only]
    with multiprocessing.Pool(min(len(todo), os.cpu_count() or 2)) as pool:
        thumbs = dict(pool.map(build, [(r, images) for r in todo], chunksize=1))
    if not only:
        with open(os.path.join(assets, "jpg_aspects.txt"), "w", encoding="utf-8") as f:
            f.write("// True width/height of pictures stored as square textures.\n")
            for res in SQUARE_STORED:
                f.write("Images/%s = 1.333333\n" % res)
        contact_sheet(rows, thumbs, sheet)
    else:  # a strip of just the pictures asked for
        strip = Image.new("RGB", (256 * len(todo), 192))
        for i, r in enumerate(todo):
            strip.paste(thumbs[r["resource"]], (256 * i, 0))
        os.makedirs(os.path.dirname(sheet), exist_ok=True)
        strip.save(sheet)


if __name__ == "__main__":
    main()
