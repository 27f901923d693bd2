"""Contact sheets of the pack as a child meets it: one PNG per level, its seven pictures read
from assets/Images with the Russian and Ukrainian names under each. For looking at the pack;
the sheets are not part of it.

usage: contact_sheets.py ASSETS_DIR OUT_DIR [LEVEL | CARD ...]
Levels are numbered from 0 as in animals.tsv; cards named by resource (squirrel, walrus, ...)
go together on one sheet, cards.png, to set pictures side by side, say before and after a change."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

import content_lib as lib

FONT = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"
THUMB_W, THUMB_H = 384, 288
COLS = 4


def sheet(heading, rows, images):
    font = ImageFont.truetype(FONT, 24)
    title = ImageFont.truetype(FONT, 30)
    cell_h = THUMB_H + 40
    nrows = (len(rows) + COLS - 1) // COLS
    im = Image.new("RGB", (COLS * (THUMB_W + 12) + 12, 50 + nrows * (cell_h + 12)), (44, 44, 48))
    d = ImageDraw.Draw(im)
    d.text((12, 8), heading, font=title, fill="white")
    for i, r in enumerate(rows):
        x, y = 12 + (i % COLS) * (THUMB_W + 12), 50 + (i // COLS) * (cell_h + 12)
        path = os.path.join(images, r["resource"] + ".jpg")
        pic = Image.open(path).convert("RGB")
        if pic.width == pic.height:  # stored square: shown at the aspect the game gives it
            pic = pic.resize((1024, 768))
        im.paste(pic.resize((THUMB_W, THUMB_H), Image.Resampling.LANCZOS), (x, y))
        label = "%s / %s" % (lib.word(r["ru_raw"]), lib.word(r["uk_raw"]))
        d.text((x + 4, y + THUMB_H + 4), label, font=font, fill="white")
        d.text((x + THUMB_W - 4, y + THUMB_H + 8), r["resource"], font=ImageFont.truetype(FONT, 16),
               fill=(170, 170, 170), anchor="ra")
    return im


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    assets, out = argv[0], argv[1]
    only = {int(v) for v in argv[2:] if v.isdigit()}
    cards = [v for v in argv[2:] if not v.isdigit()]
    images = os.path.join(assets, "Images")
    os.makedirs(out, exist_ok=True)
    rows = lib.animals()
    if cards:
        by_name = {r["resource"]: r for r in rows}
        unknown = [c for c in cards if c not in by_name]
        if unknown:
            sys.exit("no card named " + ", ".join(unknown))
        path = os.path.join(out, "cards.png")
        sheet("pictures of " + os.path.abspath(assets), [by_name[c] for c in cards], images).save(path)
        print(path)
    for lv in sorted({r["level"] for r in rows}):
        if (only or cards) and lv not in only:
            continue
        path = os.path.join(out, "level-%02d.png" % lv)
        sheet("level %d" % lv, [r for r in rows if r["level"] == lv], images).save(path)
        print(path)


if __name__ == "__main__":
    main(sys.argv[1:])
