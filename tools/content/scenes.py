"""Simple drawn backgrounds for the animal pictures: sky, sun, hills, water, trees...

Every scene is drawn at twice the final size and scaled down, which smooths the edges.
Random details (cloud places, flowers, stars) come from a generator seeded with the
picture's name, so the same name always gives the same picture.
"""
import math
import random
import zlib

from PIL import Image, ImageDraw, ImageFilter

W, H = 1024, 768
SS = 2  # supersampling factor


class Canvas:
    def __init__(self, seed):
        self.im = Image.new("RGBA", (W * SS, H * SS), (255, 255, 255, 255))
        self.rng = random.Random(zlib.crc32(seed.encode()))

    def layer(self, rgb=(255, 255, 255)):
        # transparent pixels carry a light colour so that blurred edges do not go grey
        return Image.new("RGBA", self.im.size, tuple(rgb) + (0,))

    def put(self, layer, blur=0):
        if blur:
            layer = layer.filter(ImageFilter.GaussianBlur(blur * SS))
        self.im.alpha_composite(layer)

    def draw(self, layer=None):
        return ImageDraw.Draw(layer if layer is not None else self.im)

    def result(self):
        return self.im.resize((W, H), Image.Resampling.LANCZOS)


def _c(hexcol, alpha=255):
    hexcol = hexcol.lstrip("#")
    return tuple(int(hexcol[i:i + 2], 16) for i in (0, 2, 4)) + (alpha,)


def _mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def _s(*vals):
    return [v * SS for v in vals]


def gradient(cv, top, bottom, y0=0, y1=H):
    top, bottom = _c(top), _c(bottom)
    d = cv.draw()
    if y0 == 0 and y1 < H:  # a sky: its horizon colour goes on below, so no gap shows under hills
        d.rectangle((0, y1 * SS, W * SS, H * SS), fill=bottom)
    for y in range(y0 * SS, y1 * SS):
        t = (y - y0 * SS) / max(1, (y1 - y0) * SS - 1)
        d.line([(0, y), (W * SS, y)], fill=_mix(top, bottom, t))


def sun(cv, x, y, r, colour="#ffe066", glow="#fff6c0"):
    lay = cv.layer()
    d = cv.draw(lay)
    for k in range(6, 0, -1):
        rr = r * (1 + k * 0.22)
        d.ellipse(_s(x - rr, y - rr, x + rr, y + rr), fill=_c(glow, 30))
    cv.put(lay, blur=r * 0.25)
    d = cv.draw()
    d.ellipse(_s(x - r, y - r, x + r, y + r), fill=_c(colour))


def moon(cv, x, y, r, sky):
    d = cv.draw()
    lay = cv.layer()
    ImageDraw.Draw(lay).ellipse(_s(x - r * 1.8, y - r * 1.8, x + r * 1.8, y + r * 1.8), fill=_c("#fffbe0", 40))
    cv.put(lay, blur=10)
    d.ellipse(_s(x - r, y - r, x + r, y + r), fill=_c("#fff6cc"))
    d.ellipse(_s(x - r + r * 0.55, y - r - r * 0.2, x + r + r * 0.55, y + r - r * 0.2), fill=_c(sky))


def stars(cv, n, ymax, colour="#fff8d0"):
    d = cv.draw()
    for _ in range(n):
        x, y, r = cv.rng.uniform(0, W), cv.rng.uniform(0, ymax), cv.rng.uniform(1.2, 3.2)
        d.ellipse(_s(x - r, y - r, x + r, y + r), fill=_c(colour, cv.rng.randint(150, 255)))


def cloud(cv, x, y, w, colour="#ffffff", alpha=235):
    lay = cv.layer()
    d = cv.draw(lay)
    h = w * 0.32
    d.rounded_rectangle(_s(x - w / 2, y - h * 0.15, x + w / 2, y + h * 0.5), radius=h * 0.3 * SS, fill=_c(colour, alpha))
    for cx, cy, r in ((-0.25, 0.05, 0.22), (0.02, -0.12, 0.3), (0.27, 0.05, 0.2)):
        rr = r * w
        d.ellipse(_s(x + cx * w - rr, y + cy * w - rr * 0.8, x + cx * w + rr, y + cy * w + rr), fill=_c(colour, alpha))
    cv.put(lay, blur=1.5)


def clouds(cv, n, ymin, ymax, colour="#ffffff", alpha=235, wmin=120, wmax=220):
    xs = sorted(cv.rng.uniform(60, W - 60) for _ in range(n))
    for x in xs:
        cloud(cv, x, cv.rng.uniform(ymin, ymax), cv.rng.uniform(wmin, wmax), colour, alpha)


def hill(cv, base, amp, colour, waves=2, phase=None, shade=True):
    phase = cv.rng.uniform(0, 6.28) if phase is None else phase
    pts = []
    for i in range(0, W * SS + 1, 8):
        x = i / SS
        y = base - amp * (0.6 * math.sin(x / W * math.pi * waves + phase) + 0.4 * math.sin(x / W * math.pi * waves * 2.3 + phase * 1.7))
        pts.append((i, y * SS))
    pts += [(W * SS, H * SS), (0, H * SS)]
    cv.draw().polygon(pts, fill=_c(colour))
    if shade:
        lay = cv.layer()
        ImageDraw.Draw(lay).polygon(pts, fill=(255, 255, 255, 0))
        # a soft lighter rim along the crest
        rim = [(x, y + 10 * SS) for x, y in pts[:-2]]
        ImageDraw.Draw(lay).line(rim, fill=(255, 255, 255, 45), width=14 * SS)
        cv.put(lay, blur=6)


def mountains(cv, base, peaks, colour, snow="#ffffff", height=(180, 300)):
    d = cv.draw()
    step = W / peaks
    for i in range(peaks + 1):
        x = i * step + cv.rng.uniform(-step * 0.25, step * 0.25)
        h = cv.rng.uniform(*height)
        half = step * cv.rng.uniform(0.75, 1.05)
        top = (x, base - h)
        d.polygon([tuple(_s(*top)), tuple(_s(x - half, base + 200)), tuple(_s(x + half, base + 200))], fill=_c(colour))
        if snow:
            f = 0.28
            sl, sr = (x - half * f, base - h + h * f), (x + half * f, base - h + h * f)
            d.polygon([tuple(_s(*top)), tuple(_s(*sl)), tuple(_s(x - half * f * 0.3, base - h + h * f * 0.75)),
                       tuple(_s(x + half * f * 0.2, base - h + h * f * 1.1)), tuple(_s(*sr))], fill=_c(snow))
        shade = _mix(_c(colour), (0, 0, 0, 255), 0.12)
        d.polygon([tuple(_s(*top)), tuple(_s(x + half, base + 200)), tuple(_s(x + half * 0.35, base + 200))], fill=shade)
        if snow:
            d.polygon([tuple(_s(*top)), tuple(_s(x + half * f, base - h + h * f)), tuple(_s(x + half * f * 0.35, base - h + h * f))],
                      fill=_mix(_c(snow), (120, 140, 170, 255), 0.2))


def ground(cv, y, top, bottom):
    gradient(cv, top, bottom, y, H)


def tree_round(cv, x, gy, h, leaf="#4caf50", trunk="#7a5230"):
    d = cv.draw()
    tw = h * 0.09
    d.rectangle(_s(x - tw / 2, gy - h * 0.55, x + tw / 2, gy), fill=_c(trunk))
    dark = _mix(_c(leaf), (0, 0, 0, 255), 0.15)
    light = _mix(_c(leaf), (255, 255, 255, 255), 0.15)
    for cx, cy, r, col in ((-0.18, -0.62, 0.24, dark), (0.18, -0.62, 0.24, dark), (0, -0.8, 0.28, _c(leaf)),
                           (-0.1, -0.66, 0.2, _c(leaf)), (0.08, -0.86, 0.14, light)):
        rr = r * h
        d.ellipse(_s(x + cx * h - rr, gy + cy * h - rr, x + cx * h + rr, gy + cy * h + rr), fill=col)


def tree_pine(cv, x, gy, h, leaf="#2e7d4f", trunk="#6b4423", snow=None):
    d = cv.draw()
    tw = h * 0.07
    d.rectangle(_s(x - tw / 2, gy - h * 0.2, x + tw / 2, gy), fill=_c(trunk))
    for k in range(4):
        top = gy - h + k * h * 0.18
        wd = h * (0.16 + k * 0.07)
        bot = top + h * 0.32
        d.polygon([tuple(_s(x, top)), tuple(_s(x - wd, bot)), tuple(_s(x + wd, bot))], fill=_c(leaf))
        if snow:
            d.polygon([tuple(_s(x, top)), tuple(_s(x - wd * 0.45, top + h * 0.14)), tuple(_s(x + wd * 0.45, top + h * 0.14))], fill=_c(snow))


def tree_palm(cv, x, gy, h, leaf="#3f9b4a", trunk="#9c7448"):
    d = cv.draw()
    pts = [(x + math.sin(t / 10 * 1.2) * h * 0.12, gy - t / 10 * h) for t in range(11)]
    for i in range(10):
        d.line([tuple(_s(*pts[i])), tuple(_s(*pts[i + 1]))], fill=_c(trunk), width=int(h * (0.07 - i * 0.003) * SS))
    tx, ty = pts[-1]
    for ang in (-160, -125, -90, -55, -20, 200, 20):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * h * 0.42, ty + math.sin(a) * h * 0.42 + h * 0.12
        mx, my = tx + math.cos(a) * h * 0.22, ty + math.sin(a) * h * 0.22 - h * 0.05
        d.line([tuple(_s(tx, ty)), tuple(_s(mx, my)), tuple(_s(ex, ey))], fill=_c(leaf), width=int(h * 0.06 * SS), joint="curve")


def tree_acacia(cv, x, gy, h, leaf="#6b8e23", trunk="#5d4027"):
    d = cv.draw()
    d.line([tuple(_s(x, gy)), tuple(_s(x, gy - h * 0.55)), tuple(_s(x - h * 0.25, gy - h * 0.82))], fill=_c(trunk), width=int(h * 0.05 * SS))
    d.line([tuple(_s(x, gy - h * 0.55)), tuple(_s(x + h * 0.3, gy - h * 0.85))], fill=_c(trunk), width=int(h * 0.04 * SS))
    d.ellipse(_s(x - h * 0.6, gy - h * 1.0, x + h * 0.6, gy - h * 0.75), fill=_c(leaf))
    d.ellipse(_s(x - h * 0.4, gy - h * 1.08, x + h * 0.35, gy - h * 0.86), fill=_mix(_c(leaf), (255, 255, 255, 255), 0.1))


def tree_bare(cv, x, gy, h, colour="#5b4636"):
    d = cv.draw()

    def branch(x0, y0, ang, ln, wd, depth):
        x1, y1 = x0 + math.cos(ang) * ln, y0 - math.sin(ang) * ln
        d.line([tuple(_s(x0, y0)), tuple(_s(x1, y1))], fill=_c(colour), width=max(1, int(wd * SS)))
        if depth > 0:
            for da in (-0.45, 0.4):
                branch(x1, y1, ang + da + cv.rng.uniform(-0.15, 0.15), ln * 0.68, wd * 0.62, depth - 1)
    branch(x, gy, math.pi / 2, h * 0.38, h * 0.06, 4)


def bamboo(cv, x, gy, h, colour="#7cb342"):
    d = cv.draw()
    wd = h * 0.035
    seg = h / 7
    for k in range(7):
        y0 = gy - k * seg
        d.rounded_rectangle(_s(x - wd, y0 - seg + 3, x + wd, y0), radius=wd * 0.5 * SS, fill=_c(colour))
        d.line([tuple(_s(x - wd, y0 - seg + 3)), tuple(_s(x + wd, y0 - seg + 3))], fill=_mix(_c(colour), (0, 0, 0, 255), 0.3), width=3 * SS)
        if k % 2 == 1:
            lx = x + (wd if k % 4 == 1 else -wd)
            sgn = 1 if k % 4 == 1 else -1
            d.polygon([tuple(_s(lx, y0 - seg)), tuple(_s(lx + sgn * h * 0.14, y0 - seg - h * 0.02)), tuple(_s(lx + sgn * h * 0.03, y0 - seg + h * 0.025))],
                      fill=_mix(_c(colour), (0, 60, 0, 255), 0.25))


def fence(cv, y, colour="#c8a27a", posts=12):
    d = cv.draw()
    dark = _mix(_c(colour), (0, 0, 0, 255), 0.25)
    d.rectangle(_s(0, y - 70, W, y - 58), fill=_c(colour))
    d.rectangle(_s(0, y - 38, W, y - 26), fill=_c(colour))
    step = W / posts
    for i in range(posts + 1):
        x = i * step
        d.polygon([tuple(_s(x - 10, y)), tuple(_s(x - 10, y - 90)), tuple(_s(x, y - 102)), tuple(_s(x + 10, y - 90)), tuple(_s(x + 10, y))], fill=_c(colour), outline=dark, width=2 * SS)


def flowers(cv, n, y0, y1, colours=("#ff6f91", "#ffd23f", "#ffffff", "#b388ff", "#ff9f43")):
    d = cv.draw()
    for _ in range(n):
        x, y = cv.rng.uniform(10, W - 10), cv.rng.uniform(y0, y1)
        r = 4 + (y - y0) / max(1, y1 - y0) * 6
        col = _c(cv.rng.choice(colours))
        for k in range(5):
            a = k * 2 * math.pi / 5
            px, py = x + math.cos(a) * r, y + math.sin(a) * r
            d.ellipse(_s(px - r * 0.75, py - r * 0.75, px + r * 0.75, py + r * 0.75), fill=col)
        d.ellipse(_s(x - r * 0.55, y - r * 0.55, x + r * 0.55, y + r * 0.55), fill=_c("#ffcc33" if col[:3] != (255, 210, 63) else "#e06020"))


def tufts(cv, n, y0, y1, colour):
    d = cv.draw()
    for _ in range(n):
        x, y = cv.rng.uniform(0, W), cv.rng.uniform(y0, y1)
        s = 6 + (y - y0) / max(1, y1 - y0) * 10
        for dx in (-0.6, 0, 0.6):
            d.line([tuple(_s(x + dx * s * 0.5, y)), tuple(_s(x + dx * s * 1.2, y - s * 1.6))], fill=_c(colour), width=max(2, int(s * 0.3)) * SS // 2 * 2)


def rocks(cv, items, colour="#9e9e9e"):
    d = cv.draw()
    for x, y, r in items:
        d.ellipse(_s(x - r, y - r * 0.65, x + r, y + r * 0.35), fill=_c(colour))
        d.ellipse(_s(x - r * 0.7, y - r * 0.6, x + r * 0.3, y - r * 0.1), fill=_mix(_c(colour), (255, 255, 255, 255), 0.2))


def water(cv, y0, y1, top, bottom, waves=True):
    gradient(cv, top, bottom, y0, y1)
    if waves:
        d = cv.draw()
        for k in range(int((y1 - y0) / 28)):
            y = y0 + 14 + k * 28
            xoff = cv.rng.uniform(0, 80)
            for x in range(-1, 12):
                cx = x * 100 + xoff + (k % 2) * 50
                d.arc(_s(cx - 22, y - 6, cx + 22, y + 6), 200, 340, fill=(255, 255, 255, 120), width=2 * SS)


def waves_front(cv, y, colour="#2f86c9", crest="#ffffff"):
    d = cv.draw()
    pts = [(i, (y + 14 * math.sin(i / SS / 60)) * SS) for i in range(0, W * SS + 1, 8)]
    d.polygon(pts + [(W * SS, H * SS), (0, H * SS)], fill=_c(colour))
    d.line(pts, fill=_c(crest, 200), width=6 * SS)


def lily_pads(cv, items):
    d = cv.draw()
    for x, y, r in items:
        d.pieslice(_s(x - r, y - r * 0.4, x + r, y + r * 0.4), 20, 340, fill=_c("#4f9d3a"))
        d.pieslice(_s(x - r * 0.8, y - r * 0.3, x + r * 0.8, y + r * 0.3), 25, 335, fill=_c("#62b34a"))


def reeds(cv, items, colour="#6f8f3a"):
    d = cv.draw()
    for x, gy, h in items:
        d.line([tuple(_s(x, gy)), tuple(_s(x + h * 0.05, gy - h))], fill=_c(colour), width=4 * SS)
        d.rounded_rectangle(_s(x + h * 0.05 - 6, gy - h * 0.95, x + h * 0.05 + 6, gy - h * 0.75), radius=6 * SS, fill=_c("#7b4a26"))
        d.line([tuple(_s(x, gy)), tuple(_s(x - h * 0.25, gy - h * 0.6))], fill=_c(colour), width=3 * SS)


def underwater(cv, top, bottom, sand="#e8d3a0", weed="#3f9b5a"):
    gradient(cv, top, bottom)
    lay = cv.layer()
    d = cv.draw(lay)
    for k in range(6):
        x = 80 + k * 170 + cv.rng.uniform(-30, 30)
        d.polygon([tuple(_s(x, 0)), tuple(_s(x + 60, 0)), tuple(_s(x + 200, H)), tuple(_s(x + 90, H))], fill=(255, 255, 255, 28))
    cv.put(lay, blur=8)
    hill(cv, 690, 18, sand, waves=3, shade=False)
    d = cv.draw()
    for x in (60, 140, 880, 960):
        h = cv.rng.uniform(160, 260)
        pts = [(x + 14 * math.sin(t / 3.0), 700 - t * h / 12) for t in range(13)]
        d.line([tuple(_s(*p)) for p in pts], fill=_c(weed), width=12 * SS, joint="curve")
    for _ in range(22):
        x, y, r = cv.rng.uniform(0, W), cv.rng.uniform(40, 640), cv.rng.uniform(4, 13)
        d.ellipse(_s(x - r, y - r, x + r, y + r), outline=(255, 255, 255, 150), width=2 * SS)


def snowfall(cv, n):
    d = cv.draw()
    for _ in range(n):
        x, y, r = cv.rng.uniform(0, W), cv.rng.uniform(0, H), cv.rng.uniform(2, 6)
        d.ellipse(_s(x - r, y - r, x + r, y + r), fill=(255, 255, 255, 210))


def indoor(cv, wall, floor, rug="#e57373"):
    gradient(cv, wall, _mix_hex(wall, "#000000", 0.08), 0, 560)
    d = cv.draw()
    # window with a sunny sky
    d.rounded_rectangle(_s(640, 90, 930, 360), radius=10 * SS, fill=_c("#ffffff"))
    gradient_box(cv, 656, 106, 914, 344, "#8fd3ff", "#d9f3ff")
    d.line(_s(785, 106, 785, 344), fill=_c("#ffffff"), width=10 * SS)
    d.line(_s(656, 225, 914, 225), fill=_c("#ffffff"), width=10 * SS)
    cloud(cv, 720, 170, 90)
    # a framed picture
    d.rectangle(_s(110, 130, 290, 270), fill=_c("#b07a4a"))
    d.rectangle(_s(124, 144, 276, 256), fill=_c("#fff3d6"))
    d.ellipse(_s(220, 160, 255, 195), fill=_c("#ffcc33"))
    d.polygon([tuple(_s(124, 256)), tuple(_s(180, 190)), tuple(_s(230, 256))], fill=_c("#7cc576"))
    gradient(cv, floor, _mix_hex(floor, "#000000", 0.18), 560, H)
    d.ellipse(_s(220, 600, 800, 730), fill=_c(rug))
    d.ellipse(_s(270, 620, 750, 710), outline=_c("#ffffff", 140), width=5 * SS)


def _mix_hex(a, b, t):
    ca, cb = _c(a), _c(b)
    return "#%02x%02x%02x" % _mix(ca, cb, t)[:3]


def gradient_box(cv, x0, y0, x1, y1, top, bottom):
    d = cv.draw()
    top, bottom = _c(top), _c(bottom)
    for y in range(int(y0 * SS), int(y1 * SS)):
        t = (y - y0 * SS) / max(1, (y1 - y0) * SS)
        d.line([(x0 * SS, y), (x1 * SS, y)], fill=_mix(top, bottom, t))


def bricks(cv, y1, colour="#b5523b"):
    gradient(cv, "#7d8a99", "#aab4bf", 0, y1)
    d = cv.draw()
    mortar = _c("#d9cfc4")
    d.rectangle(_s(0, 0, W, y1), fill=mortar)
    bw, bh = 96, 40
    for row in range(int(y1 / bh) + 1):
        off = (row % 2) * bw / 2
        for col in range(-1, int(W / bw) + 2):
            x = col * bw + off
            shade = cv.rng.uniform(-0.08, 0.08)
            base = _c(colour)
            fill = _mix(base, (0, 0, 0, 255) if shade < 0 else (255, 255, 255, 255), abs(shade))
            d.rectangle(_s(x + 4, row * bh + 4, x + bw - 4, min(y1, row * bh + bh - 4)), fill=fill)


def underground(cv, grass_y=170):
    gradient(cv, "#9fd8ff", "#dff4ff", 0, grass_y)
    sun(cv, 880, 70, 40)
    gradient(cv, "#8d6e4f", "#5d4332", grass_y, H)
    d = cv.draw()
    d.rectangle(_s(0, grass_y - 6, W, grass_y + 22), fill=_c("#6cbf4a"))
    tufts(cv, 40, grass_y - 8, grass_y + 4, "#58a83c")
    for _ in range(40):
        x, y, r = cv.rng.uniform(0, W), cv.rng.uniform(grass_y + 40, H), cv.rng.uniform(4, 12)
        d.ellipse(_s(x - r, y - r * 0.7, x + r, y + r * 0.7), fill=_c("#a3856a"))
    # the tunnel the animal sits in
    d.rounded_rectangle(_s(120, 330, 900, 690), radius=170 * SS, fill=_c("#3e2c22"))
    d.rounded_rectangle(_s(40, 250, 220, 330), radius=40 * SS, fill=_c("#3e2c22"))
    for x, y in ((80, 200), (300, 260)):
        d.line(_s(x, grass_y + 20, x + 20, y), fill=_c("#c7a27a"), width=4 * SS)


def volcano(cv):
    gradient(cv, "#ff9e6b", "#ffe0a8", 0, 560)
    sun(cv, 160, 120, 46, "#fff0b0")
    d = cv.draw()
    d.polygon([tuple(_s(470, 560)), tuple(_s(700, 150)), tuple(_s(790, 150)), tuple(_s(1024, 520)), tuple(_s(1024, 560))], fill=_c("#7a5a4f"))
    d.polygon([tuple(_s(700, 150)), tuple(_s(745, 250)), tuple(_s(770, 200)), tuple(_s(790, 150))], fill=_c("#ff5722"))
    lay = cv.layer()
    ImageDraw.Draw(lay).ellipse(_s(650, 40, 840, 180), fill=_c("#ffb74d", 150))
    cv.put(lay, blur=14)
    for x, y, r in ((760, 90, 40), (800, 40, 55), (870, 10, 60)):
        d.ellipse(_s(x - r, y - r, x + r, y + r), fill=_c("#9e8e88", 200))
    hill(cv, 560, 20, "#8bc34a", waves=2)
    for x, h in ((90, 260), (200, 200)):
        tree_palm(cv, x, 600, h, leaf="#2e7d32", trunk="#8d6e63")
    ground(cv, 620, "#7cb342", "#558b2f")
    tufts(cv, 30, 630, 760, "#4a7f25")


def web(cv, cx, cy, r):
    d = cv.draw()
    col = (255, 255, 255, 170)
    for k in range(12):
        a = k * math.pi / 6
        d.line(_s(cx, cy, cx + math.cos(a) * r, cy + math.sin(a) * r), fill=col, width=2 * SS)
    for ring in range(1, 8):
        rr = r * ring / 8
        pts = [tuple(_s(cx + math.cos(k * math.pi / 6) * rr, cy + math.sin(k * math.pi / 6) * rr)) for k in range(13)]
        d.line(pts, fill=col, width=2 * SS)


def branch(cv, y, x0=0, x1=1024, colour="#7a5230", leaves="#5fae4a"):
    d = cv.draw()
    d.line([tuple(_s(x0, y + 10)), tuple(_s((x0 + x1) / 2, y)), tuple(_s(x1, y - 14))], fill=_c(colour), width=26 * SS, joint="curve")
    for k in range(7):
        x = x0 + (x1 - x0) * (k + 0.5) / 7
        up = -1 if k % 2 else 1
        d.ellipse(_s(x - 30, y + up * 34 - 14, x + 30, y + up * 34 + 14), fill=_c(leaves))


def trunk(cv, x, colour="#8b5a3c"):
    d = cv.draw()
    d.rectangle(_s(x - 90, 0, x + 90, H), fill=_c(colour))
    dark = _mix(_c(colour), (0, 0, 0, 255), 0.25)
    for k in range(9):
        y = 40 + k * 85 + cv.rng.uniform(-10, 10)
        d.arc(_s(x - 70, y, x - 10, y + 50), 90, 270, fill=dark, width=5 * SS)
        d.line(_s(x + 30, y, x + 40, y + 60), fill=dark, width=5 * SS)


# --- scenes -----------------------------------------------------------------------------
# Each returns the ground line (y where standing animals put their feet).

def sc_meadow(cv, v):
    sky = {"spring": ("#79c7ff", "#e6f7ff"), "evening": ("#f7a46b", "#ffe3b3"), "gold": ("#9fd6ff", "#fff3c4")}.get(v, ("#6ec3ff", "#dff4ff"))
    gradient(cv, *sky, 0, 520)
    sun(cv, 860, 110, 52, "#ffd54f" if v != "evening" else "#ff8a50")
    clouds(cv, 3, 70, 200)
    hill(cv, 470, 40, "#a5d6a7" if v != "gold" else "#cfd89a", 2)
    hill(cv, 540, 35, "#81c784" if v != "gold" else "#c5c16a", 3)
    ground(cv, 600, "#66bb6a" if v != "gold" else "#c8b55a", "#43a047" if v != "gold" else "#a89040")
    if v != "gold":
        flowers(cv, 40, 610, 760)
    tufts(cv, 40, 610, 760, "#388e3c" if v != "gold" else "#8d7a2f")
    return 650


def sc_forest(cv, v):
    pal = {"autumn": ("#ffcf8a", "#fff0d6", ("#e67e22", "#d35400", "#f1c40f"), "#b5895a", "#8e6b3e"),
           "summer": ("#8fd3ff", "#e8f8ff", ("#43a047", "#2e7d32", "#66bb6a"), "#7cb342", "#558b2f"),
           "dusk": ("#7b6fd6", "#f5b9a6", ("#4a6b5a", "#3d5a4a", "#5c7d6a"), "#4f7d5a", "#3b5e44"),
           "night": ("#1d2b5a", "#4b5c9a", ("#2f4a4a", "#253d3d", "#3a5858"), "#2f5a46", "#224233")}[v or "summer"]
    gradient(cv, pal[0], pal[1], 0, 560)
    if v == "night":
        stars(cv, 70, 380)
        moon(cv, 840, 110, 48, pal[0])
    elif v == "dusk":
        sun(cv, 200, 330, 60, "#ffb38a", "#ffd9c4")
    else:
        sun(cv, 850, 100, 50)
        clouds(cv, 2, 60, 160)
    hill(cv, 500, 30, _mix_hex(pal[2][1], pal[1], 0.45), 2)
    for i in range(9):
        x = i * 125 + cv.rng.uniform(-30, 30)
        tree_round(cv, x, 560 + cv.rng.uniform(-10, 20), cv.rng.uniform(230, 320), leaf=pal[2][i % 3], trunk="#6d4c33")
    ground(cv, 590, pal[3], pal[4])
    tufts(cv, 40, 600, 760, _mix_hex(pal[4], "#000000", 0.2))
    if v == "autumn":
        flowers(cv, 25, 610, 760, ("#e67e22", "#c0392b", "#f1c40f"))
    return 650


def sc_pines(cv, v):
    snowy = v == "snow"
    gradient(cv, "#a9c9e8" if snowy else "#8ccfff", "#eef6ff", 0, 560)
    if snowy:
        clouds(cv, 3, 60, 170, "#ffffff", 200)
    else:
        sun(cv, 160, 110, 46)
    mountains(cv, 470, 4, "#9fb3c8", "#ffffff", (120, 220))
    for i in range(11):
        x = i * 100 + cv.rng.uniform(-25, 25)
        tree_pine(cv, x, 580 + cv.rng.uniform(-10, 10), cv.rng.uniform(200, 300), leaf="#2e6b4f" if i % 2 else "#3b7d5c",
                  snow="#ffffff" if snowy else None)
    ground(cv, 590, "#ffffff" if snowy else "#7aa35a", "#dce8f5" if snowy else "#55803c")
    if snowy:
        snowfall(cv, 70)
    return 650


def sc_snow(cv, v):
    night = v == "night"
    gradient(cv, "#1e2a55" if night else "#9cc9f0", "#5d6fa8" if night else "#f0f8ff", 0, 540)
    if night:
        stars(cv, 80, 380)
        moon(cv, 820, 120, 50, "#1e2a55")
    else:
        sun(cv, 830, 110, 46, "#fff4c2", "#ffffff")
    hill(cv, 470, 40, "#dbe9f7" if not night else "#8896c8", 2)
    hill(cv, 560, 35, "#f4f9ff" if not night else "#aab4dd", 3)
    ground(cv, 610, "#ffffff" if not night else "#c3cbea", "#e3edf8" if not night else "#9aa5d6")
    snowfall(cv, 60 if v != "clear" else 0)
    return 655


def sc_arctic(cv, v):
    gradient(cv, "#8ec5ee", "#e8f5ff", 0, 480)
    sun(cv, 190, 110, 44, "#fff6cf", "#ffffff")
    clouds(cv, 2, 80, 180)
    d = cv.draw()
    for x, w, h in ((120, 180, 90), (900, 240, 120)):
        d.polygon([tuple(_s(x - w / 2, 480)), tuple(_s(x - w / 4, 480 - h)), tuple(_s(x + w / 5, 480 - h * 0.9)), tuple(_s(x + w / 2, 480))], fill=_c("#ffffff"))
    water(cv, 480, H, "#3f8fcf", "#1f5f9f")
    # an ice floe for the animal
    d.polygon([tuple(_s(90, 610)), tuple(_s(180, 560)), tuple(_s(880, 555)), tuple(_s(960, 615)), tuple(_s(860, 690)), tuple(_s(170, 695))], fill=_c("#f4fbff"))
    d.polygon([tuple(_s(170, 695)), tuple(_s(860, 690)), tuple(_s(850, 710)), tuple(_s(180, 715))], fill=_c("#a8d4f0"))
    return 640


def sc_mountains(cv, v):
    gradient(cv, "#6fb6ee" if v != "dusk" else "#f29e7a", "#e4f3ff" if v != "dusk" else "#ffe6c7", 0, 620)
    sun(cv, 170, 110, 48)
    clouds(cv, 2, 200, 280, wmin=160, wmax=240)
    mountains(cv, 450, 4, "#8a9bb5", "#ffffff", (200, 330))
    mountains(cv, 540, 3, "#a0876d", None, (120, 200))
    ground(cv, 600, "#9ccc65", "#6b9b3a")
    rocks(cv, [(120, 690, 60), (930, 700, 70), (820, 640, 30)], "#a8a29a")
    tufts(cv, 25, 610, 760, "#5d8a2e")
    return 655


def sc_savanna(cv, v):
    gradient(cv, "#ffb76b" if v == "sunset" else "#8fd0ff", "#fff0c8", 0, 540)
    sun(cv, 760, 200 if v == "sunset" else 110, 70 if v == "sunset" else 52, "#ffcf40" if v != "sunset" else "#ff8c42")
    hill(cv, 500, 20, "#e0c27a", 2)
    tree_acacia(cv, 160, 540, 240)
    tree_acacia(cv, 880, 520, 170)
    ground(cv, 560, "#e8c66a", "#c9a04a")
    tufts(cv, 50, 570, 760, "#b38a3a")
    return 650


def sc_desert(cv, v):
    gradient(cv, "#63b5f0", "#fff1d2", 0, 520)
    sun(cv, 840, 110, 58, "#fff176")
    hill(cv, 470, 45, "#f3cf8e", 1.5)
    hill(cv, 560, 40, "#e9b870", 2.2)
    ground(cv, 610, "#e8b56b", "#d19a4e")
    d = cv.draw()
    for x, h in ((110, 170), (930, 130)):  # cacti
        d.rounded_rectangle(_s(x - 16, 600 - h, x + 16, 610), radius=16 * SS, fill=_c("#5aa05a"))
        d.rounded_rectangle(_s(x - 56, 600 - h * 0.7, x - 32, 600 - h * 0.35), radius=12 * SS, fill=_c("#5aa05a"))
        d.rectangle(_s(x - 44, 600 - h * 0.45, x - 10, 600 - h * 0.35), fill=_c("#5aa05a"))
    rocks(cv, [(760, 690, 40)], "#c08a5a")
    return 660


def sc_outback(cv, v):
    gradient(cv, "#7cc4f2", "#ffe5c4", 0, 530)
    sun(cv, 180, 110, 50, "#ffd54f")
    d = cv.draw()
    d.rounded_rectangle(_s(600, 400, 1000, 560), radius=60 * SS, fill=_c("#c8623a"))  # a red rock
    d.rounded_rectangle(_s(640, 410, 980, 440), radius=20 * SS, fill=_c("#dc7a4e"))
    ground(cv, 540, "#d9864f", "#b5643a")
    if v == "tree":
        tree_round(cv, 150, 600, 380, leaf="#8fae7a", trunk="#d8d0c0")
    tufts(cv, 40, 560, 760, "#8a9a4a")
    rocks(cv, [(880, 700, 36)], "#9c5a3a")
    return 650


def sc_jungle(cv, v):
    dark = v == "night"
    gradient(cv, "#2c6e49" if not dark else "#10233a", "#9fd8a0" if not dark else "#2d5a55", 0, H)
    if dark:
        stars(cv, 40, 250)
        moon(cv, 830, 100, 40, "#10233a")
    for i in range(7):
        tree_palm(cv, i * 170 + cv.rng.uniform(-30, 30), 640, cv.rng.uniform(300, 420), leaf="#1f6b3a" if not dark else "#1d4a3a", trunk="#6b5a3a")
    d = cv.draw()
    for x in (60, 240, 780, 960):  # hanging vines
        d.line([tuple(_s(x + 12 * math.sin(t / 2.0), t * 22)) for t in range(16)], fill=_c("#3f8f3a" if not dark else "#2a5a3a"), width=7 * SS, joint="curve")
    for x in range(-40, W + 80, 90):
        r = cv.rng.uniform(50, 80)
        d.ellipse(_s(x - r, 640 - r * 0.6, x + r, 640 + r * 0.6), fill=_c("#2e8b46" if not dark else "#1f4a3a"))
    ground(cv, 660, "#4a7a2c" if not dark else "#23402a", "#35581f" if not dark else "#182e1e")
    if v == "flowers":
        flowers(cv, 20, 600, 700, ("#ff4f81", "#ffb300", "#ff7043"))
    return 680


def sc_sea(cv, v):
    if v == "deep":
        underwater(cv, "#0d4f8b", "#2a9ad6", "#d9c48f", "#2f7a5a")
    elif v == "river":
        underwater(cv, "#3f7d6a", "#86b98f", "#8d7b5a", "#4f7a2f")
    else:
        underwater(cv, "#2a8fd6", "#8fdcff", "#f0dca8", "#3faa66")
    return 700


def sc_coast(cv, v):
    gradient(cv, "#78c6ff", "#e6f6ff", 0, 430)
    sun(cv, 860, 100, 50)
    clouds(cv, 3, 60, 180)
    water(cv, 430, 620, "#4aa3df", "#2d7fc0")
    if v == "waves":
        waves_front(cv, 620, "#2f86c9")
        waves_front(cv, 690, "#4a9fdf")
        return 620
    if v == "rocks":
        d = cv.draw()
        d.rounded_rectangle(_s(60, 560, 960, 760), radius=80 * SS, fill=_c("#8e8a86"))
        d.rounded_rectangle(_s(120, 570, 900, 620), radius=30 * SS, fill=_c("#a9a5a0"))
        return 640
    hill(cv, 620, 12, "#f5deb0", 2, shade=False)
    ground(cv, 640, "#f1d59a", "#e0bd78")
    d = cv.draw()
    for x, y in ((120, 700), (900, 720), (800, 680)):
        d.ellipse(_s(x - 14, y - 8, x + 14, y + 8), fill=_c("#ffffff"))
    return 680


def sc_pond(cv, v):
    gradient(cv, "#7fcbff", "#e6f7ff", 0, 440)
    sun(cv, 150, 100, 46)
    clouds(cv, 2, 70, 170)
    hill(cv, 420, 30, "#8fcf7a", 2)
    tree_round(cv, 900, 450, 230, leaf="#4caf50")
    water(cv, 440, H, "#5bb0e0", "#3a86c2")
    if v in ("lily", ""):
        lily_pads(cv, [(150, 700, 90), (880, 690, 80), (520, 725, 120), (300, 560, 50), (760, 560, 40)])
    reeds(cv, [(40, 600, 190), (70, 610, 160), (990, 620, 200), (960, 610, 150)])
    return 700


def sc_river(cv, v):
    gradient(cv, "#86cfff", "#e9f8ff", 0, 460)
    sun(cv, 850, 100, 48)
    clouds(cv, 2, 80, 170)
    for i in range(6):
        tree_pine(cv, 80 + i * 170, 470, 170, leaf="#3d7b52")
    ground(cv, 460, "#7cb861", "#6aa850")
    water(cv, 520, H, "#4e9fd4", "#2f78b5")
    d = cv.draw()
    if v == "dam":
        for k in range(14):
            x = 60 + k * 65
            d.line(_s(x, 520, x + 30, 600), fill=_c("#8a5a34"), width=16 * SS)
        d.rounded_rectangle(_s(0, 580, W, 640), radius=20 * SS, fill=_c("#7a4e2c"))
        return 640
    rocks(cv, [(150, 700, 70), (860, 690, 80), (520, 740, 60)], "#9aa0a6")
    return 700


def sc_farm(cv, v):
    sunrise = v == "sunrise"
    gradient(cv, "#ffb07a" if sunrise else "#79c7ff", "#fff0c0" if sunrise else "#e6f7ff", 0, 520)
    sun(cv, 170 if sunrise else 860, 430 if sunrise else 100, 70 if sunrise else 48, "#ffa040" if sunrise else "#ffd54f")
    clouds(cv, 2, 80, 180)
    hill(cv, 470, 30, "#aed581", 2)
    d = cv.draw()
    if v in ("barn", "sunrise"):
        x0 = 700
        d.rectangle(_s(x0, 300, x0 + 240, 470), fill=_c("#c0392b"))
        d.polygon([tuple(_s(x0 - 20, 300)), tuple(_s(x0 + 120, 210)), tuple(_s(x0 + 260, 300))], fill=_c("#8e2b20"))
        d.rectangle(_s(x0 + 85, 370, x0 + 155, 470), fill=_c("#f5e6c8"))
        d.line(_s(x0 + 85, 370, x0 + 155, 470), fill=_c("#c0392b"), width=6 * SS)
        d.line(_s(x0 + 155, 370, x0 + 85, 470), fill=_c("#c0392b"), width=6 * SS)
    if v == "hay":
        for x in (140, 320):
            d.ellipse(_s(x - 70, 420, x + 70, 520), fill=_c("#e8c35a"))
            d.arc(_s(x - 40, 440, x + 40, 500), 0, 360, fill=_c("#c9a040"), width=4 * SS)
    ground(cv, 500, "#8bc34a", "#689f38")
    fence(cv, 560, "#d7b48a")
    if v == "mud":
        d.ellipse(_s(150, 600, 880, 760), fill=_c("#8d6e4f"))
        d.ellipse(_s(230, 620, 800, 730), fill=_c("#a1826a"))
    else:
        flowers(cv, 20, 600, 760, ("#ffffff", "#ffd23f"))
    tufts(cv, 40, 580, 760, "#558b2f")
    return 680


def sc_home(cv, v):
    wall = {"warm": "#ffd9a8", "blue": "#c9e4ff", "green": "#d6efc4"}.get(v, "#ffe3c2")
    indoor(cv, wall, "#c89b6d" if v != "blue" else "#b08a68", "#e57373" if v != "green" else "#7986cb")
    return 690


def sc_city(cv, v):
    gradient(cv, "#8fcfff", "#e8f6ff", 0, 560)
    sun(cv, 880, 90, 44)
    d = cv.draw()
    x = 0
    cols = ("#f3b27a", "#b9c7d9", "#e8d7a8", "#d99c8f", "#a9c4b0")
    i = 0
    while x < W:
        w = cv.rng.uniform(120, 190)
        h = cv.rng.uniform(160, 320)
        d.rectangle(_s(x, 560 - h, x + w - 8, 560), fill=_c(cols[i % len(cols)]))
        d.polygon([tuple(_s(x - 6, 560 - h)), tuple(_s(x + w / 2 - 4, 560 - h - 50)), tuple(_s(x + w - 2, 560 - h))], fill=_c("#a0524a"))
        for wy in range(int(560 - h + 30), 530, 60):
            for wx in range(int(x + 20), int(x + w - 40), 45):
                d.rectangle(_s(wx, wy, wx + 24, wy + 32), fill=_c("#fff6d5"))
        x += w
        i += 1
    d.rectangle(_s(0, 560, W, H), fill=_c("#b8b2aa"))
    for k in range(0, W, 80):
        d.line(_s(k, 560, k - 40, H), fill=_c("#a39d95"), width=3 * SS)
    return 690


def sc_cellar(cv, v):
    bricks(cv, 600, "#a9503c")
    gradient(cv, "#6d5a4a", "#4a3c31", 600, H)
    d = cv.draw()
    d.ellipse(_s(640, 520, 900, 640), fill=_c("#ffd54f"))  # a wheel of cheese
    d.rectangle(_s(640, 560, 900, 640), fill=_c("#ffd54f"))
    d.ellipse(_s(640, 600, 900, 680), fill=_c("#f5c03a"))
    for x, y, r in ((700, 570, 14), (780, 590, 10), (850, 565, 12)):
        d.ellipse(_s(x - r, y - r * 0.6, x + r, y + r * 0.6), fill=_c("#e0a820"))
    return 700


def sc_underground(cv, v):
    underground(cv)
    return 660


def sc_volcano(cv, v):
    volcano(cv)
    return 700


def sc_night(cv, v):
    gradient(cv, "#14204a", "#3e4f8f", 0, H)
    stars(cv, 110, 500)
    moon(cv, 830, 120, 56, "#14204a")
    hill(cv, 560, 40, "#2c3d6e", 2)
    if v == "branch":
        branch(cv, 600, colour="#5b4030", leaves="#2f5a4a")
        return 600
    if v == "bed":  # a sleeping nest of leaves
        ground(cv, 610, "#24345e", "#1a2548")
        d = cv.draw()
        d.ellipse(_s(220, 560, 820, 720), fill=_c("#8d6e4f"))
        d.ellipse(_s(260, 570, 780, 690), fill=_c("#b08a5f"))
        return 660
    ground(cv, 610, "#24345e", "#1a2548")
    tree_pine(cv, 100, 620, 300, leaf="#1f3350")
    tree_pine(cv, 930, 620, 260, leaf="#1f3350")
    return 660


def sc_sky(cv, v):
    gradient(cv, "#4aa8f0" if v != "dawn" else "#ffb08a", "#dff2ff" if v != "dawn" else "#fff0d0", 0, H)
    sun(cv, 160, 130, 54)
    if v == "branch":
        clouds(cv, 3, 80, 300, wmin=140, wmax=240)
        hill(cv, 640, 30, "#a5d6a7", 2)
        ground(cv, 700, "#81c784", "#66bb6a")
        branch(cv, 560, 0, 1024, "#8a5a3a", "#7ccf5a")
        flowers(cv, 12, 520, 620, ("#ffffff", "#ffc1d9"))
        return 560
    if v == "snowbranch":  # a bare winter branch with snow lying on it
        clouds(cv, 3, 80, 300, wmin=140, wmax=240)
        hill(cv, 640, 30, "#eef4fb", 2)
        ground(cv, 700, "#ffffff", "#dce8f5")
        d = cv.draw()
        d.line([tuple(_s(0, 570)), tuple(_s(512, 560)), tuple(_s(1024, 546))], fill=_c("#6d4a2e"), width=26 * SS,
               joint="curve")
        d.polygon([tuple(_s(x, y)) for x, y in ((0, 560), (200, 548), (512, 546), (800, 536), (1024, 534),
                                                 (1024, 546), (512, 556), (0, 566))], fill=_c("#ffffff"))
        snowfall(cv, 40)
        return 556
    clouds(cv, 5, 80, 700, wmin=140, wmax=260)
    return 620


def sc_landscape(cv, v):
    gradient(cv, "#5fb8ff", "#e3f5ff", 0, 520)
    sun(cv, 820, 120, 64, "#ffd54f")
    clouds(cv, 3, 70, 220, wmin=150, wmax=240)
    mountains(cv, 430, 3, "#a9b8d6", "#ffffff", (140, 220))
    hill(cv, 450, 45, "#b5e0a0", 1.5)
    for x, h in ((120, 200), (200, 150), (880, 180)):
        tree_round(cv, x, 480, h, leaf="#5cb85c")
    hill(cv, 540, 40, "#8fd07a", 2.5)
    for x, h in ((300, 230), (760, 260)):
        tree_round(cv, x, 580, h, leaf="#43a047")
    ground(cv, 620, "#6cc04a", "#4a9a34")
    d = cv.draw()
    d.polygon([tuple(_s(470, 560)), tuple(_s(560, 560)), tuple(_s(760, H)), tuple(_s(260, H))], fill=_c("#e8d3a0"))
    flowers(cv, 50, 600, 760)
    tufts(cv, 30, 620, 760, "#3d8a2a")
    return 650


def sc_garden(cv, v):
    gradient(cv, "#8fd6ff" if v != "rain" else "#a9bccc", "#eefaff" if v != "rain" else "#e4ecf2", 0, 520)
    if v == "rain":
        clouds(cv, 4, 60, 200, "#ffffff", 220)
        d = cv.draw()
        for _ in range(50):
            x, y = cv.rng.uniform(0, W), cv.rng.uniform(200, 500)
            d.line(_s(x, y, x - 6, y + 22), fill=_c("#7fb4e6", 180), width=3 * SS)
    else:
        sun(cv, 860, 100, 50)
    hill(cv, 520, 25, "#9ad27f", 2)
    d = cv.draw()
    big = ("#ff6f91", "#ffd23f", "#b388ff", "#ff9f43", "#ff5c5c", "#4fc3f7")
    for i, x in enumerate(range(40, W, 95)):
        h = cv.rng.uniform(160, 300)
        d.line(_s(x, 640, x + 10, 640 - h), fill=_c("#4f9a3a"), width=7 * SS)
        d.ellipse(_s(x + 10 - 30, 640 - h - 12, x + 10, 640 - h + 12), fill=_c("#5fae4a"))
        r = 30
        col = _c(big[i % len(big)])
        cx, cy = x + 10, 640 - h
        for k in range(6):
            a = k * math.pi / 3
            d.ellipse(_s(cx + math.cos(a) * r - 20, cy + math.sin(a) * r - 20, cx + math.cos(a) * r + 20, cy + math.sin(a) * r + 20), fill=col)
        d.ellipse(_s(cx - 16, cy - 16, cx + 16, cy + 16), fill=_c("#ffcc33" if big[i % len(big)] != "#ffd23f" else "#e06020"))
    ground(cv, 620, "#6ab04c", "#4a8a34")
    tufts(cv, 40, 630, 760, "#3e7a2a")
    return 680


def sc_leaf(cv, v):
    gradient(cv, "#bfe8a0", "#f2fbe6", 0, H)
    d = cv.draw()
    # a big leaf under the animal
    d.ellipse(_s(60, 420, 980, 760), fill=_c("#5fae4a"))
    d.line([tuple(_s(80, 600)), tuple(_s(960, 580))], fill=_c("#8fd36a"), width=8 * SS)
    for k in range(8):
        x = 160 + k * 100
        d.line(_s(x, 598 - k * 2, x + 60, 470 + k * 6), fill=_c("#8fd36a"), width=5 * SS)
        d.line(_s(x, 598 - k * 2, x + 60, 720 - k * 4), fill=_c("#8fd36a"), width=5 * SS)
    lay = cv.layer()
    for _ in range(12):
        x, y, r = cv.rng.uniform(0, W), cv.rng.uniform(0, 380), cv.rng.uniform(30, 70)
        ImageDraw.Draw(lay).ellipse(_s(x - r, y - r, x + r, y + r), fill=(255, 255, 255, 60))
    cv.put(lay, blur=10)
    return 640


def sc_web(cv, v):
    gradient(cv, "#4b3f72", "#c49bbb", 0, H)
    moon(cv, 860, 110, 44, "#4b3f72")
    tree_bare(cv, 60, H, 700, "#3b2f4a")
    web(cv, 512, 380, 360)
    return 600


def sc_trunk(cv, v):
    sc_forest(cv, "summer")
    trunk(cv, 640)
    return 650


def sc_bamboo(cv, v):
    gradient(cv, "#bfe6b0", "#f3fbe8", 0, H)
    for i in range(12):
        x = 30 + i * 90 + cv.rng.uniform(-20, 20)
        bamboo(cv, x, 640, cv.rng.uniform(500, 700), "#7cb342" if i % 2 else "#9ccc65")
    ground(cv, 630, "#8bc34a", "#689f38")
    tufts(cv, 30, 640, 760, "#4a7f25")
    return 690


def sc_swamp(cv, v):
    gradient(cv, "#f5b46b" if v == "evening" else "#b9d7c4", "#ffe7c2" if v == "evening" else "#eef7ee", 0, 470)
    if v == "evening":
        sun(cv, 820, 360, 70, "#ff9a50", "#ffd0a0")
    for i in range(5):
        tree_bare(cv, 80 + i * 220, 500, 220, "#5b5a3a")
    water(cv, 470, H, "#6f8f5a", "#4a6b3f")
    reeds(cv, [(40, 620, 200), (90, 640, 170), (990, 630, 210), (940, 650, 160), (600, 520, 120)])
    lily_pads(cv, [(200, 720, 70), (820, 730, 80)])
    return 700


def sc_madagascar(cv, v):
    gradient(cv, "#ff9f6b", "#ffe2b8", 0, 560)
    sun(cv, 512, 420, 80, "#ffcf5a", "#fff0c0")
    d = cv.draw()
    for x, h in ((140, 330), (880, 300), (700, 220)):  # baobabs
        d.polygon([tuple(_s(x - 34, 560)), tuple(_s(x - 22, 560 - h)), tuple(_s(x + 22, 560 - h)), tuple(_s(x + 34, 560))], fill=_c("#8a5a44"))
        for dx in (-50, -20, 20, 50):
            d.line(_s(x + dx * 0.3, 560 - h, x + dx, 560 - h - 50), fill=_c("#8a5a44"), width=8 * SS)
            d.ellipse(_s(x + dx - 26, 560 - h - 75, x + dx + 26, 560 - h - 40), fill=_c("#5f8a3a"))
    ground(cv, 560, "#c9a66b", "#9f7d4a")
    tufts(cv, 40, 570, 760, "#7f6a3a")
    return 660


SCENES = {name[3:]: fn for name, fn in globals().items() if name.startswith("sc_")}


def draw_scene(spec, seed):
    """spec is 'name' or 'name:variant'. Returns (RGBA image 1024x768, ground line y)."""
    name, _, variant = spec.partition(":")
    if name not in SCENES:
        raise ValueError("unknown scene: " + spec)
    cv = Canvas(seed)
    gy = SCENES[name](cv, variant)
    return cv.result(), gy
