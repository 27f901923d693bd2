"""Emoji glyphs from Noto Color Emoji, recoloured and traced into sharp vector art.

The font has one bitmap strike (136x128 px). Upscaled bitmaps look soft, so every glyph is
cut into flat colour regions, each region is traced with potrace and the stack is rendered
at the wanted size with rsvg-convert. Regions are traced as cumulative masks (a region and
everything drawn above it), so neighbouring regions always overlap and no seams show.
"""
import colorsys
import re
import subprocess

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
_font = None
MODE_FILTER = 5  # majority filter size: removes thin shading bands, keeps whiskers
# The cleaner trace of the card pictures: a light median before cutting into more colours,
# then colours that differ only by faint shading are merged again.
CLEAN_MEDIAN, CLEAN_MODE, CLEAN_COLORS, CLEAN_MERGE = 3, 5, 28, 20


def parse_codepoints(text):
    """'U+1F426 U+200D U+2B1B' -> [0x1F426, 0x200D, 0x2B1B]."""
    return [int(tok[2:], 16) for tok in text.split() if tok.upper().startswith("U+")]


def glyph(codepoints):
    """The colour glyph of one emoji (sequence) as RGBA, cropped to its visible pixels."""
    global _font
    if _font is None:
        _font = ImageFont.truetype(EMOJI_FONT, 109, layout_engine=ImageFont.Layout.RAQM)
    text = "".join(chr(c) for c in codepoints)
    if len(codepoints) == 1 and codepoints[0] in (0x1F577, 0x1F54A, 0x2744, 0x1F3DE, 0x2600):
        text += "\ufe0f"  # these default to text presentation
    im = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((20, 20), text, font=_font, embedded_color=True)
    box = im.getchannel("A").point(lambda v: 255 if v > 8 else 0).getbbox()
    if box is None:
        raise ValueError("no glyph for " + " ".join("U+%04X" % c for c in codepoints))
    im = im.crop(box)
    # The glyph comes out with premultiplied colour; undo it so edge pixels keep their hue.
    arr = np.array(im).astype(np.float64)
    alpha = arr[..., 3:4]
    arr[..., :3] = np.where(alpha > 0, np.clip(arr[..., :3] * 255.0 / np.maximum(alpha, 1), 0, 255), 0)
    return Image.fromarray(np.round(arr).astype(np.uint8), "RGBA")


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hsv_arrays(arr):
    rgb = arr[..., :3].astype(np.float64) / 255.0
    mx = rgb.max(-1)
    mn = rgb.min(-1)
    d = mx - mn
    s = np.where(mx > 0, d / np.maximum(mx, 1e-9), 0)
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    dd = np.maximum(d, 1e-9)
    h = np.where(mx == r, ((g - b) / dd) % 6, np.where(mx == g, (b - r) / dd + 2, (r - g) / dd + 4)) / 6.0
    h = np.where(d == 0, 0, h)
    return h, s, mx


def _hsv_to_rgb(h, s, v):
    i = np.floor(h * 6).astype(int) % 6
    f = h * 6 - np.floor(h * 6)
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    choices = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)]
    out = np.zeros(h.shape + (3,))
    for k, (a, b, c) in enumerate(choices):
        m = i == k
        out[m, 0], out[m, 1], out[m, 2] = a[m], b[m], c[m]
    return out


def body_mask(arr, select):
    """Pixels that make the animal's body colour.

    'hue' takes the dominant hue of the saturated pixels (+-35 degrees); 'grey' the unsaturated
    mid tones; 'pale' the light, weakly coloured ones (white and cream plumage with its
    shading); 'all' everything but near-black outlines and near-white highlights;
    'hue:DEG[:TOL]' a given hue. Eyes, outlines and white patches stay untouched."""
    h, s, v = _hsv_arrays(arr)
    opaque = arr[..., 3] > 40
    if select == "grey":
        return opaque & (s < 0.22) & (v > 0.3) & (v < 0.93)
    if select == "pale":
        return opaque & (s < 0.4) & (v > 0.6)
    if select == "all":
        return opaque & (v > 0.18) & ~((s < 0.12) & (v > 0.9))
    tol = 35.0
    if select.startswith("hue:"):
        parts = select.split(":")
        centre = float(parts[1]) / 360.0
        tol = float(parts[2]) if len(parts) > 2 else tol
    else:
        cand = opaque & (s > 0.25) & (v > 0.2)
        hist, _ = np.histogram(h[cand], bins=36, range=(0, 1), weights=s[cand])
        centre = (np.argmax(hist) + 0.5) / 36.0
    dist = np.abs(((h - centre) + 0.5) % 1.0 - 0.5)
    return opaque & (s > 0.18) & (v > 0.15) & (dist < tol / 360.0)


def recolour(im, target, select="hue", keep_shading=True):
    """Moves the body colour to `target` (hex) keeping the glyph's light and shade, or, with
    keep_shading False, paints it `target` flat (a gradient otherwise traces as blotches)."""
    arr = np.array(im.convert("RGBA"))
    mask = body_mask(arr, select)
    if not mask.any():
        return im
    h, s, v = _hsv_arrays(arr)
    th, ts, tv = colorsys.rgb_to_hsv(*hex_rgb(target))
    vmean = v[mask].mean()
    smean = s[mask].mean()
    nv = np.clip(v * (tv / vmean), 0, 1) if keep_shading else np.full(v.shape, tv)
    ns = np.clip(ts + (s - smean), 0, 1) if keep_shading else np.full(s.shape, ts)  # additive: a grey source takes the target's colour
    rgb = _hsv_to_rgb(np.full(h.shape, th), ns, nv)
    out = arr.copy()
    out[mask, :3] = np.round(rgb[mask] * 255).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


def rainbow(im, select="hue"):
    """Body hue runs from blue through purple to pink, left to right (a chameleon changing colour)."""
    arr = np.array(im.convert("RGBA"))
    mask = body_mask(arr, select)
    h, s, v = _hsv_arrays(arr)
    x = np.linspace(0, 1, arr.shape[1])[None, :].repeat(arr.shape[0], 0)
    hue = (0.55 + 0.42 * x) % 1.0  # blue, purple, pink: apart from green leaves and the orange newt
    rgb = _hsv_to_rgb(hue, np.clip(s * 1.1 + 0.2, 0, 1), np.clip(v * 1.05, 0, 1))
    out = arr.copy()
    out[mask, :3] = np.round(rgb[mask] * 255).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


def apply_treatment(im, treatment):
    """Treatments of pictures.tsv, several separated by ';':
    recolour #hex [select] [flat] | whiten [select] | rainbow | flip | none | combine/draw (no-op)
    | rim #hex [MAX_SAT] (done on the traced picture, see rim_after_trace)."""
    for step in [t.strip() for t in treatment.split(";") if t.strip()]:
        words = step.split()
        kind = words[0]
        if kind == "recolour":  # recolour #hex [select] [flat]: flat drops the shading and spots
            im = recolour(im, words[1], words[2] if len(words) > 2 else "hue", "flat" not in words[3:])
        elif kind == "whiten":
            im = recolour(im, "#eeeeea", words[1] if len(words) > 1 else "hue")
        elif kind == "rainbow":
            im = rainbow(im, words[1] if len(words) > 1 else "hue")
        elif kind == "flip":
            im = im.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        elif kind in ("none", "combine", "draw", "exact", "rim"):  # rim: after tracing (rim_after_trace)
            pass
        else:
            raise ValueError("unknown treatment: " + step)
    return im


_G_RE = re.compile(r"<g transform=\"[^\"]*\"\s*fill=\"#[0-9a-f]{6}\" stroke=\"none\">.*?</g>", re.S)


def _bleed_edges(arr, opaque, band):
    """Paints the outer `band` pixels of the opaque area with the colours just inside it.

    The glyph's anti-aliased rim and its thin light or dark edge shading otherwise cut into
    specks of odd colours along the outline, which trace as blotches."""
    known = opaque.copy()
    inner = np.array(Image.fromarray(opaque.astype(np.uint8) * 255, "L").filter(
        ImageFilter.MinFilter(2 * band + 1))) > 0
    known &= inner
    rgb = arr[..., :3].astype(np.float64)
    for _ in range(band + 2):
        todo = opaque & ~known
        if not todo.any():
            break
        acc = np.zeros(rgb.shape)
        cnt = np.zeros(known.shape)
        pad_rgb = np.pad(rgb * known[..., None], ((1, 1), (1, 1), (0, 0)))
        pad_k = np.pad(known.astype(np.float64), 1)
        h, w = known.shape
        for dy in (0, 1, 2):
            for dx in (0, 1, 2):
                acc += pad_rgb[dy:dy + h, dx:dx + w]
                cnt += pad_k[dy:dy + h, dx:dx + w]
        fill = todo & (cnt > 0)
        rgb[fill] = acc[fill] / cnt[fill][:, None]
        known |= fill
    out = arr.copy()
    out[..., :3] = np.round(rgb).astype(np.uint8)
    return out


def _merge_close(labels, palette, dist):
    """Folds palette colours closer than `dist` (RGB distance) into the more common one: the
    glyph's faint shading otherwise traces as blotches of nearly the same colour."""
    counts = np.bincount(labels, minlength=256)
    cols = np.array(palette[:768], dtype=np.float64).reshape(-1, 3)
    target = np.arange(256)
    order = [int(k) for k in np.argsort(-counts, kind="stable") if counts[k] > 0]
    kept = []
    for k in order:
        near = [j for j in kept if np.linalg.norm(cols[k] - cols[j]) < dist]
        if near:
            target[k] = near[0]
        else:
            kept.append(k)
    return target[labels]


def to_svg(im, ncolors=18, up=2, clean_edges=False):
    """The glyph as an SVG document of flat colour layers (viewBox = glyph size x `up`).

    The glyph is first enlarged smoothly, then cut into `ncolors` flat colours; boundaries
    between colours thus follow the glyph's shapes instead of its pixel grid."""
    im = im.convert("RGBA")
    if up > 1:
        im = im.resize((im.width * up, im.height * up), Image.Resampling.LANCZOS)
    arr = np.array(im)
    hgt, wid = arr.shape[:2]
    opaque = arr[..., 3] >= 110
    if clean_edges:
        arr = _bleed_edges(arr, opaque, 2 * up)
        rgb = Image.fromarray(arr[..., :3], "RGB").filter(ImageFilter.MedianFilter(CLEAN_MEDIAN))
        arr[..., :3] = np.array(rgb)
    pixels = arr[opaque][:, :3]
    strip = Image.fromarray(pixels.reshape(1, -1, 3), "RGB")
    quant = strip.quantize(colors=ncolors, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = quant.getpalette()
    labels_opaque = np.array(quant)[0].astype(int)
    if clean_edges:
        labels_opaque = _merge_close(labels_opaque, palette, CLEAN_MERGE)
    lab_img = np.full((hgt, wid), 255, np.uint8)
    lab_img[opaque] = labels_opaque
    # a 3x3 majority filter removes single-pixel specks left by edge shading
    lab_img = np.array(Image.fromarray(lab_img, "L").filter(
        ImageFilter.ModeFilter(CLEAN_MODE if clean_edges else MODE_FILTER)))
    labels = np.where(opaque, lab_img.astype(int), -1)
    labels[labels == 255] = -1
    counts = np.bincount(labels[labels >= 0].ravel(), minlength=256)
    order = [int(k) for k in np.argsort(-counts, kind="stable") if counts[k] > 0]
    groups = []
    for i, k in enumerate(order):
        bits = np.isin(labels, order[i:])
        if bits.sum() < 4:
            continue
        pbm = b"P4\n%d %d\n" % (wid, hgt) + np.packbits(bits, axis=1).tobytes()
        colour = "#%02x%02x%02x" % tuple(palette[3 * k:3 * k + 3])
        svg = subprocess.run(["potrace", "-s", "-C", colour, "-t", "6", "-a", "1.1", "-O", "0.4", "-o", "-", "-"],
                             input=pbm, capture_output=True, check=True).stdout.decode()
        groups.extend(_G_RE.findall(svg))
    body = "\n".join(groups)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (wid, hgt, wid, hgt, body))


def render_svg(svg, width, height):
    png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
                         input=svg.encode(), capture_output=True, check=True).stdout
    import io
    return Image.open(io.BytesIO(png)).convert("RGBA")


def sharp(im, height, ncolors=18, clean_edges=False):
    """The glyph traced and rendered `height` pixels tall (width keeps the aspect)."""
    width = max(1, round(im.width * height / im.height))
    if clean_edges:
        ncolors = CLEAN_COLORS
    return render_svg(to_svg(im, ncolors, clean_edges=clean_edges), width, height)


def sharp_fit(im, max_w, max_h, ncolors=18, clean_edges=False):
    """The glyph traced and rendered as large as fits in max_w x max_h."""
    scale = min(max_w / im.width, max_h / im.height)
    if clean_edges:
        ncolors = CLEAN_COLORS
    return render_svg(to_svg(im, ncolors, clean_edges=clean_edges), max(1, round(im.width * scale)),
                      max(1, round(im.height * scale)))


RIM_WIDTH = 0.016  # of the picture's larger side: the glyph's outline is about 2 px of 120


def rim_after_trace(im, treatment):
    """The 'rim #hex [MAX_SAT]' steps of a treatment, on the traced and rendered picture.

    A glyph drawn with a thin outline round a white fleece loses it to the edge cleaning of
    the trace: the band comes out mottled white and grey. The light, weakly coloured pixels of
    the outer band (saturation under MAX_SAT, 0.2 unless given) are painted the outline's
    colour again; darker and more colourful parts at the edge (a face, hooves) stay."""
    for step in [t.strip() for t in treatment.split(";") if t.strip()]:
        words = step.split()
        if words[0] != "rim":
            continue
        arr = np.array(im.convert("RGBA"))
        width = max(1, round(RIM_WIDTH * max(im.size)))
        solid = Image.fromarray((arr[..., 3] > 128).astype(np.uint8) * 255, "L")
        inner = np.array(solid.filter(ImageFilter.MinFilter(2 * width + 1))) > 0
        _, s, v = _hsv_arrays(arr)
        max_sat = float(words[2]) if len(words) > 2 else 0.2
        band = (arr[..., 3] > 0) & ~inner & (s < max_sat) & (v > 0.6)
        arr[band, :3] = np.round(np.array(hex_rgb(words[1])) * 255).astype(np.uint8)
        im = Image.fromarray(arr, "RGBA")
    return im
