"""Animals that have no emoji, drawn from shapes in the pack's flat style (SVG).

Each drawing is a function returning SVG body markup in a 600x520 box; `svg(name)` wraps it.
The shapes follow what tells the animal apart for a child: the lynx's ear tufts and ruff, the
loris's ringed eyes, the lemur's banded tail, the tapir's saddle and snout, and so on.
Flat fills with one shade darker for depth and a lighter belly, no outlines, like the emoji art.
"""

W, H = 600, 520


def _a(**kw):
    return " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in kw.items())


def E(cx, cy, rx, ry, fill, rot=0, **kw):
    t = ' transform="rotate(%g %g %g)"' % (rot, cx, cy) if rot else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s %s/>' % (cx, cy, rx, ry, fill, t, _a(**kw))


def C(cx, cy, r, fill, **kw):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, _a(**kw))


def P(d, fill, **kw):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, _a(**kw))


def L(d, stroke, width, cap="round", **kw):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" '
            'stroke-linejoin="round" %s/>' % (d, stroke, width, cap, _a(**kw)))


def eye(cx, cy, r, iris="#3a2a1a", white=True):
    out = []
    if white:
        out.append(C(cx, cy, r, "#ffffff"))
        out.append(C(cx, cy, r * 0.72, iris))
    else:
        out.append(C(cx, cy, r, iris))
    out.append(C(cx, cy, r * 0.45 if white else r * 0.55, "#111111"))
    out.append(C(cx - r * 0.3, cy - r * 0.32, r * 0.22, "#ffffff"))
    return "".join(out)


def group(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)


# --- the animals -------------------------------------------------------------------------

def emu():
    body, shade, neck, leg = "#7d6a55", "#5e4e3e", "#6f7a8c", "#8c8070"
    s = []
    # long legs with three-toed feet
    for x, k in ((300, 0), (365, 12)):
        s.append(L("M%d 330 L%d 420 L%d 500" % (x, x - 8 + k, x - 4 + k), leg, 20))
        s.append(L("M%d 500 l-38 8 M%d 500 l10 12 M%d 500 l36 6" % (x - 4 + k, x - 4 + k, x - 4 + k), leg, 10))
    # shaggy body: a big oval with a ragged hem of hanging feathers
    s.append(E(340, 250, 150, 100, body))
    hem = "M190 250 " + " ".join("Q%d %d %d %d" % (200 + i * 30, 380 + (i % 2) * 16, 215 + i * 30, 320)
                                 for i in range(10)) + " L490 240 Z"
    s.append(P(hem, body))
    s.append(P("M470 200 Q540 230 515 300 Q495 270 470 280 Z", shade))  # tail end of the plumage
    for i in range(9):  # feather strokes
        x = 230 + i * 28
        s.append(L("M%d %d q10 40 -4 %d" % (x, 200 + (i % 3) * 18, 60 + (i % 2) * 20), shade, 7))
    # long neck and small head with a flat beak
    s.append(P("M250 200 Q200 150 190 70 L230 66 Q240 140 300 180 Z", neck))
    s.append(P("M250 200 Q215 160 205 110 L222 108 Q232 150 280 190 Z", "#5c6676"))
    s.append(E(205, 62, 38, 30, "#4a4d58"))
    s.append(P("M175 60 L118 72 Q120 82 176 80 Z", "#2f2a26"))
    s.append(eye(205, 55, 11, "#b05a20"))
    return "".join(s)


def lynx():
    fur, shade, light = "#c9a06a", "#a57c4c", "#f4e6cc"
    s = []
    # ears with black tips and long tufts
    for sx in (-1, 1):
        x = 300 + sx * 120
        s.append(P("M%d 190 L%d 60 L%d 170 Z" % (x - sx * 70, x + sx * 10, x + sx * 50), fur))
        s.append(P("M%d 175 L%d 85 L%d 165 Z" % (x - sx * 45, x + sx * 6, x + sx * 32), "#6b4a35"))
        s.append(P("M%d 95 L%d 70 L%d 8 L%d 72 Z" % (x - sx * 12, x + sx * 1, x + sx * 18, x + sx * 20), "#1e1a18"))
    # cheek ruff: pointed side whiskers of fur, barred black
    for sx in (-1, 1):
        s.append(P("M%d 250 L%d 300 L%d 320 L%d 345 L%d 365 L%d 400 L%d 395 Z" % (
            300 + sx * 150, 300 + sx * 250, 300 + sx * 190, 300 + sx * 245, 300 + sx * 180,
            300 + sx * 215, 300 + sx * 120), light))
        s.append(L("M%d 300 L%d 318 M%d 345 L%d 360" % (300 + sx * 200, 300 + sx * 240,
                                                        300 + sx * 195, 300 + sx * 235), "#2a2220", 9))
    s.append(E(300, 255, 165, 150, fur))
    s.append(E(300, 180, 120, 70, shade, opacity=0.35))
    # spots on the forehead and cheeks
    for x, y, r in ((250, 150, 9), (300, 135, 10), (350, 150, 9), (275, 190, 7), (325, 190, 7),
                    (190, 240, 8), (410, 240, 8), (170, 285, 7), (430, 285, 7)):
        s.append(C(x, y, r, "#6b4a35"))
    # muzzle, nose, mouth
    s.append(E(265, 330, 55, 45, light))
    s.append(E(335, 330, 55, 45, light))
    s.append(E(300, 375, 45, 30, light))
    s.append(P("M280 300 L320 300 L300 322 Z", "#d0776f"))
    s.append(L("M300 322 L300 340 M300 340 Q285 355 270 345 M300 340 Q315 355 330 345", "#3a2a22", 5))
    for sx in (-1, 1):
        s.append(L("M%d 335 L%d 325 M%d 348 L%d 350" % (300 + sx * 80, 300 + sx * 160, 300 + sx * 80,
                                                        300 + sx * 160), "#ffffff", 3))
    # almond eyes with dark lines running down from them
    for sx in (-1, 1):
        x = 300 + sx * 62
        s.append(E(x, 245, 30, 22, "#d9c24a"))
        s.append(E(x, 245, 9, 19, "#111111"))
        s.append(C(x - 7, 238, 5, "#ffffff"))
        s.append(L("M%d 262 Q%d 285 %d 300" % (x + sx * 10, x + sx * 20, x + sx * 30), "#6b4a35", 6))
    return "".join(s)


def loris():
    fur, shade, light = "#b58a5e", "#8a6543", "#ecd9bd"
    s = []
    s.append(P("M0 380 Q300 300 600 250 L600 285 Q300 335 0 415 Z", "#6d4a2e"))  # the branch
    s.append(P("M480 268 q20 -40 60 -50 q-20 30 -40 56 Z", "#5fae4a"))
    s.append(E(330, 320, 110, 70, fur, rot=-12))  # body lying along the branch
    s.append(E(350, 340, 70, 35, light, rot=-12))
    for x, y in ((250, 355), (300, 345), (390, 320), (440, 305)):  # hands and feet gripping
        s.append(E(x, y, 20, 26, shade))
    s.append(E(220, 210, 115, 105, fur))  # round head
    for sx in (-1, 1):
        s.append(E(220 + sx * 92, 130, 22, 18, shade))
    s.append(E(220, 235, 60, 55, light))
    for sx in (-1, 1):  # huge eyes in dark rings, a white stripe between them
        s.append(E(220 + sx * 52, 200, 50, 56, "#4a2e1c", rot=sx * 18))
        s.append(C(220 + sx * 50, 205, 34, "#e0a030"))
        s.append(C(220 + sx * 50, 205, 20, "#111111"))
        s.append(C(220 + sx * 40, 193, 9, "#ffffff"))
    s.append(P("M212 110 L228 110 L234 250 L206 250 Z", "#f6eee0"))
    s.append(E(220, 262, 14, 10, "#3a2418"))
    s.append(L("M205 282 Q220 292 235 282", "#3a2418", 4))
    return "".join(s)


def puma():
    fur, shade, light, dark = "#c4915a", "#a0703e", "#f3e2c8", "#3a2618"
    s = []
    # long heavy tail hanging low and curling up at its dark tip
    s.append(L("M455 250 Q540 280 545 360 Q548 420 590 410", fur, 30))
    s.append(L("M575 416 Q586 414 592 406", dark, 30))
    for x, top, ln, col in ((190, 300, 130, shade), (420, 290, 140, shade), (235, 300, 130, fur),
                            (455, 285, 145, fur)):  # long legs, the far pair darker
        s.append(L("M%d %d L%d %d" % (x, top, x - 4, top + ln), col, 40))
        s.append(E(x - 10, top + ln + 6, 28, 13, col))
    s.append(P("M170 240 Q200 180 320 190 Q440 185 470 240 Q480 300 430 320 L200 325 Q160 300 170 240 Z",
               fur))  # long, low body
    s.append(P("M200 300 Q320 330 430 305 Q400 330 320 332 Q230 332 200 300 Z", light))
    # small round head, round ears, white muzzle and chin
    s.append(E(140, 205, 68, 60, fur))
    for x in (115, 170):
        s.append(C(x, 152, 22, fur))
        s.append(C(x, 154, 11, "#6b4a30"))
    s.append(E(100, 235, 40, 28, light))
    s.append(E(112, 258, 30, 18, light))
    s.append(P("M72 218 L94 218 L83 232 Z", "#b0605a"))
    s.append(L("M83 232 L83 244 Q74 252 66 246", dark, 4))
    for x in (112, 156):
        s.append(E(x, 195, 13, 10, "#d9b040"))
        s.append(E(x, 195, 4, 9, "#111111"))
    s.append(L("M68 220 Q60 205 72 195", dark, 5, opacity=0.5))
    return "".join(s)


def mole():
    fur, sheen, pink = "#3b3338", "#5a5058", "#f2a0a8"
    s = []
    s.append(P("M470 330 Q530 320 560 340", "none"))
    s.append(L("M470 330 Q520 330 548 350", pink, 10))  # short tail
    s.append(E(320, 300, 170, 110, fur))
    s.append(E(300, 250, 120, 45, sheen, opacity=0.6))
    s.append(P("M165 265 Q110 285 95 305 Q110 318 165 320 Z", pink))  # pointed snout
    s.append(C(98, 306, 10, "#c86070"))
    s.append(C(185, 268, 4, "#111111"))  # tiny eye, no ears
    for x in (190, 260):  # big pink digging paws with claws
        s.append(E(x, 385, 48, 30, pink, rot=-25))
        for k in range(5):
            s.append(L("M%d %d l-14 18" % (x - 40 + k * 14, 395 - k * 6), "#fbe4e6", 6))
    for x in (400, 450):
        s.append(E(x, 400, 26, 16, pink))
    for k in range(4):
        s.append(L("M%d 290 l-40 -8" % 150, "#9a8a90", 2) if k == 0 else "")
    s.append(L("M150 292 l-60 -14 M150 300 l-62 2 M152 308 l-58 16", "#bfb0b6", 2))
    return "".join(s)


def marmot():
    fur, shade, light, dark = "#a67c52", "#7f5b3a", "#d9b98f", "#5a3e28"
    s = []
    s.append(E(300, 480, 170, 36, "#4a3423"))  # the burrow
    s.append(E(300, 470, 120, 20, "#2a1d14"))
    s.append(P("M380 440 Q470 450 470 390 Q440 420 385 410 Z", dark))  # short bushy tail
    s.append(P("M210 470 Q190 330 230 230 Q300 170 370 230 Q410 330 390 470 Z", fur))  # upright body
    s.append(P("M250 460 Q240 340 270 270 Q300 250 330 270 Q360 340 350 460 Z", light))
    for x in (250, 350):  # hind feet
        s.append(E(x, 470, 38, 16, dark))
    for sx in (-1, 1):  # front paws held at the chest
        s.append(E(300 + sx * 32, 300, 18, 28, shade, rot=sx * -20))
    s.append(E(300, 170, 80, 70, fur))  # round head, small ears
    for sx in (-1, 1):
        s.append(E(300 + sx * 62, 115, 18, 15, shade))
    s.append(P("M222 160 Q300 80 378 160 Q300 130 222 160 Z", dark))  # dark crown
    s.append(E(300, 205, 42, 30, light))
    s.append(E(300, 190, 14, 10, "#2a1d14"))
    s.append(P("M288 215 h24 v18 h-24 Z", "#fffaf0"))  # front teeth
    for sx in (-1, 1):
        s.append(eye(300 + sx * 36, 160, 10, "#1a1410", white=False))
    return "".join(s)


def polecat():
    fur, dark, cream = "#4a3426", "#2a1d16", "#e9d9b5"
    s = []
    # long low body with pale underfur on the flank
    s.append(P("M160 300 Q300 220 470 270 Q520 290 520 330 Q470 380 300 370 Q190 365 160 300 Z", fur))
    s.append(P("M230 310 Q320 260 440 300 Q380 330 240 340 Z", "#a9855a", opacity=0.7))
    s.append(P("M500 300 Q580 310 590 380 Q560 360 505 340 Z", dark))  # medium, thin dark tail
    for x in (215, 260, 420, 470):  # short dark legs
        s.append(L("M%d 345 L%d 410" % (x, x - 6), dark, 26))
        s.append(E(x - 10, 412, 20, 10, dark))
    # head with the bandit mask: dark band over the eyes between pale patches
    s.append(E(150, 280, 75, 60, fur))
    s.append(P("M80 290 Q110 330 160 330 Q200 320 210 300 Q170 310 140 300 Z", cream))  # pale muzzle
    s.append(P("M95 255 Q150 240 205 250 Q200 235 150 225 Q105 230 95 255 Z", cream))  # pale brow
    s.append(P("M85 270 Q150 250 210 268 Q190 300 150 290 Q110 300 85 270 Z", dark))  # the mask
    for x in (110, 180):
        s.append(E(x, 222, 22, 18, fur))
        s.append(E(x, 222, 14, 11, cream))
    s.append(eye(125, 272, 9, "#111111", white=False))
    s.append(eye(170, 270, 9, "#111111", white=False))
    s.append(E(78, 300, 12, 9, "#3a2520"))
    return "".join(s)


def weasel():
    fur, shade, white = "#b8743c", "#8f5528", "#fbf6ec"
    s = []
    # slim body standing up alert, long S-curve, white belly and throat
    s.append(P("M270 500 Q230 400 260 300 Q280 230 250 170 L330 160 Q360 240 350 320 Q350 420 340 500 Z", fur))
    s.append(P("M282 480 Q262 400 282 300 Q300 240 282 185 L318 180 Q335 250 325 320 Q320 420 318 480 Z", white))
    s.append(P("M340 480 Q400 480 430 440 Q400 450 345 455 Z", fur))  # short tail
    s.append(P("M415 445 Q430 440 436 432 Q436 450 420 456 Z", "#3a2416"))
    for x in (265, 330):
        s.append(E(x, 500, 30, 12, shade))
    for sx in (-1, 1):  # front paws tucked up
        s.append(E(300 + sx * 24, 270, 12, 20, shade))
    s.append(E(292, 140, 58, 44, fur))  # small flat head, small round ears
    for sx in (-1, 1):
        s.append(C(292 + sx * 42, 104, 14, shade))
    s.append(P("M240 150 Q292 190 344 150 Q330 178 292 182 Q254 178 240 150 Z", white))
    s.append(E(250, 142, 10, 8, "#2a1a12"))
    s.append(eye(275, 128, 8, "#111111", white=False))
    s.append(eye(318, 128, 8, "#111111", white=False))
    return "".join(s)


def wombat():
    fur, shade, dark = "#8a6e55", "#6b5340", "#3b2d24"
    s = []
    s.append(E(320, 300, 200, 130, fur))  # squat round body
    for x in (190, 260, 400, 470):  # short legs
        s.append(E(x, 420, 34, 28, shade))
        s.append(E(x - 8, 440, 30, 12, dark))
    s.append(E(150, 280, 95, 85, fur))  # big head
    s.append(E(80, 300, 48, 40, dark))  # blunt broad nose
    s.append(E(68, 290, 10, 8, "#1a1410"))
    s.append(E(95, 290, 10, 8, "#1a1410"))
    for x in (140, 195):
        s.append(P("M%d 215 L%d 180 L%d 210 Z" % (x - 18, x, x + 16), shade))  # small ears
    s.append(eye(130, 258, 9, "#111111", white=False))
    s.append(eye(175, 256, 9, "#111111", white=False))
    return "".join(s)


def hyena():
    fur, shade, spot, dark = "#c8a468", "#a9844a", "#5a4028", "#3a2a1c"
    s = []
    # sloping back: high shoulders, low hips
    s.append(P("M170 190 Q260 160 330 210 Q420 260 470 290 Q500 340 460 360 L220 350 Q160 300 170 190 Z", fur))
    s.append(P("M175 185 Q230 150 300 190 L280 215 Q230 185 180 215 Z", dark))  # short mane
    s.append(L("M470 300 Q505 340 498 380", dark, 14))  # short dark tail
    for x, top, ln in ((200, 320, 160), (255, 330, 150), (410, 330, 120), (455, 320, 125)):
        s.append(L("M%d %d L%d %d" % (x, top, x - 4, top + ln), fur if x < 400 else shade, 28))
        s.append(E(x - 10, top + ln + 4, 20, 10, dark))
    for x, y in ((230, 250), (270, 280), (310, 240), (350, 290), (390, 275), (330, 320), (260, 320),
                 (420, 310), (210, 290), (380, 320)):
        s.append(C(x, y, 11, spot))
    # big head, round ears, dark muzzle
    s.append(E(130, 230, 70, 58, fur))
    for x in (110, 170):
        s.append(C(x, 170, 26, fur))
        s.append(C(x, 172, 14, shade))
    s.append(P("M80 220 Q40 240 40 270 Q70 292 120 280 Z", dark))
    s.append(E(45, 258, 10, 8, "#111111"))
    s.append(eye(118, 222, 9, "#2a1a10", white=False))
    return "".join(s)


def tapir():
    black, white = "#2c2c34", "#f0f0ec"
    s = []
    for x in (190, 240, 420, 465):  # legs
        s.append(L("M%d 340 L%d 450" % (x, x), black, 34))
        s.append(E(x, 455, 22, 10, "#18181e"))
    s.append(E(330, 290, 190, 110, black))  # heavy body
    s.append(P("M290 185 Q380 170 450 200 Q480 300 440 380 Q360 400 300 390 Q270 300 290 185 Z", white))  # saddle
    s.append(E(150, 250, 80, 70, black))  # head
    s.append(P("M90 220 Q40 250 30 300 Q45 310 60 300 Q70 270 100 265 Z", "#3a3a44"))  # short trunk
    s.append(E(175, 185, 24, 20, black))
    s.append(E(175, 185, 14, 11, white))
    s.append(eye(130, 235, 7, "#111111", white=False))
    return "".join(s)


def echidna():
    fur, spine, tip, snout = "#4a3a2e", "#e9d6a8", "#3a2c22", "#2f2620"
    s = []
    s.append(E(320, 330, 190, 120, fur))  # domed body
    s.append(P("M115 320 Q70 330 20 352 Q22 362 30 364 Q80 350 125 350 Z", snout))  # long thin snout
    import math
    for ring in range(6):  # spines all over the dome, pale with dark tips
        r = 60 + ring * 22
        n = 8 + ring * 3
        for k in range(n):
            a = math.pi * (1.05 + 0.9 * k / (n - 1))
            x, y = 330 + r * math.cos(a) * 1.45, 360 + r * math.sin(a) * 1.2
            dx, dy = math.cos(a) * 30, math.sin(a) * 30
            px, py = -math.sin(a) * 8, math.cos(a) * 8
            s.append(P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x + px, y + py, x + dx, y + dy, x - px, y - py), spine))
            s.append(P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x + dx * 0.6 + px * 0.4, y + dy * 0.6 + py * 0.4,
                                                               x + dx, y + dy, x + dx * 0.6 - px * 0.4,
                                                               y + dy * 0.6 - py * 0.4), tip))
    s.append(E(150, 330, 45, 35, fur))
    s.append(eye(150, 322, 7, "#111111", white=False))
    for x in (180, 260, 400, 460):  # short clawed legs
        s.append(E(x, 440, 30, 22, fur))
        s.append(L("M%d 455 l-10 12 M%d 455 l2 14 M%d 455 l12 12" % (x - 12, x, x + 10), "#d8c8a8", 4))
    return "".join(s)


def lemur():
    grey, shade, white, black = "#9a9a9e", "#78787e", "#f4f4f0", "#222226"
    s = []
    # the long ringed tail, curled up behind
    tail = "M380 430 Q520 430 520 300 Q520 170 430 110 Q400 90 420 60"
    s.append(L(tail, white, 44))
    s.append(L(tail, black, 44, cap="butt", stroke_dasharray="30 26"))
    s.append(C(420, 60, 22, black))
    s.append(E(300, 360, 100, 110, grey))  # sitting body
    s.append(E(300, 390, 65, 80, "#d8d8d4"))
    for sx in (-1, 1):
        s.append(E(300 + sx * 70, 460, 40, 20, shade))
        s.append(E(300 + sx * 55, 370, 16, 45, shade, rot=sx * -12))
    # fox-like face: white with black eye patches and muzzle, orange eyes, pointed ears
    s.append(E(300, 200, 82, 72, grey))
    for sx in (-1, 1):
        s.append(P("M%d 160 L%d 100 L%d 150 Z" % (300 + sx * 40, 300 + sx * 78, 300 + sx * 82), white))
    s.append(P("M225 190 Q300 140 375 190 Q360 270 300 300 Q240 270 225 190 Z", white))
    for sx in (-1, 1):
        s.append(P("M%d 185 Q%d 165 %d 200 Q%d 235 %d 230 Q%d 215 %d 185 Z" % (
            300 + sx * 8, 300 + sx * 45, 300 + sx * 62, 300 + sx * 50, 300 + sx * 25, 300 + sx * 10, 300 + sx * 8),
            black))
        s.append(C(300 + sx * 36, 205, 12, "#e89a20"))
        s.append(C(300 + sx * 36, 205, 6, "#111111"))
        s.append(C(300 + sx * 32, 201, 3, "#ffffff"))
    s.append(P("M285 250 Q300 300 315 250 L310 240 L290 240 Z", black))
    return "".join(s)


def coati():
    fur, shade, light, dark = "#9a5a32", "#74401f", "#e8d0b0", "#3a2416"
    s = []
    # the long upright ringed tail
    tail = "M420 300 Q470 250 470 160 Q470 80 440 30"
    s.append(L(tail, "#c88a5a", 34))
    s.append(L(tail, dark, 34, cap="butt", stroke_dasharray="22 20"))
    s.append(E(330, 320, 130, 75, fur))  # body
    s.append(E(330, 350, 90, 35, "#b0744a"))
    for x in (240, 280, 380, 420):
        s.append(L("M%d 360 L%d 440" % (x, x - 4), dark, 24))
        s.append(E(x - 8, 444, 18, 9, dark))
    # head with the long pointed snout turned up at the tip
    s.append(E(200, 290, 60, 50, fur))
    s.append(P("M160 270 Q100 270 55 250 Q45 246 48 258 Q95 300 170 315 Z", fur))
    s.append(P("M150 300 Q100 290 60 262 Q95 300 165 318 Z", light))
    s.append(C(52, 252, 10, dark))
    for x in (190, 230):
        s.append(C(x, 245, 16, fur))
        s.append(C(x, 245, 8, light))
    s.append(P("M150 265 Q180 250 215 265 Q185 262 150 275 Z", light))  # pale marks round the eye
    s.append(eye(180, 275, 8, "#111111", white=False))
    return "".join(s)


def dragonfly():
    body, dark, wing, vein = "#2a8ab0", "#1b5f7d", "#d8f0ff", "#8ec4e0"
    s = []
    # four long clear wings held out flat
    for y0, sy in ((200, -1), (235, 1)):
        for sx in (-1, 1):
            x0 = 300
            d = "M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
                x0, y0, x0 + sx * 140, y0 + sy * 90, x0 + sx * 285, y0 + sy * 40,
                x0 + sx * 160, y0 + sy * 5, x0, y0)
            s.append(P(d, wing, opacity=0.85))
            s.append(L("M%d %d Q%d %d %d %d" % (x0, y0, x0 + sx * 150, y0 + sy * 45, x0 + sx * 270, y0 + sy * 40),
                       vein, 3))
            s.append(E(x0 + sx * 250, y0 + sy * 38, 14, 7, "#6a8090"))
    # long straight thin segmented body
    s.append(P("M288 230 L312 230 L306 500 Q300 512 294 500 Z", body))
    for k in range(9):
        s.append(L("M292 %d L308 %d" % (262 + k * 26, 262 + k * 26), dark, 3))
    s.append(E(300, 212, 24, 30, body))  # thorax
    # big eyes
    s.append(C(280, 168, 26, "#3aa86a"))
    s.append(C(320, 168, 26, "#3aa86a"))
    s.append(C(272, 160, 8, "#e8fff0"))
    s.append(C(312, 160, 8, "#e8fff0"))
    return "".join(s)


def chameleon():
    body, shade, light, crest = "#5cb848", "#3f8f32", "#c8e87a", "#2f7a2a"
    s = []
    s.append(P("M0 400 Q300 360 600 390 L600 420 Q300 392 0 432 Z", "#7a5230"))  # the branch
    # tail rolled into a spiral under the branch end
    s.append(L("M470 320 Q540 330 540 400 Q540 460 490 460 Q450 460 452 425 Q455 400 480 402 Q500 405 496 425",
               body, 26))
    s.append(P("M150 300 Q200 190 330 200 Q460 210 480 330 Q430 390 300 385 Q190 380 150 300 Z", body))  # body
    s.append(P("M170 290 Q300 330 470 320 Q430 380 300 378 Q200 372 170 290 Z", light))
    for k in range(4):  # stripes
        x = 230 + k * 55
        s.append(P("M%d 215 Q%d 280 %d 350 L%d 350 Q%d 280 %d 212 Z" % (x, x + 10, x, x + 18, x + 28, x + 16), shade))
    s.append(P("M180 240 " + " ".join("L%d %d L%d %d" % (200 + k * 30, 192 - (k % 2) * 2, 215 + k * 30, 205)
                                      for k in range(9)) + " L460 260 Z", crest))  # spiky back crest
    for x, k in ((210, -1), (400, 1)):  # legs with clamping toes on the branch
        s.append(L("M%d 350 L%d 390" % (x, x + k * 14), shade, 24))
        s.append(E(x + k * 14, 395, 24, 12, shade))
    # head with the casque and a turret eye
    s.append(P("M170 300 Q110 300 80 260 Q110 220 150 190 Q175 170 200 200 Q210 250 190 300 Z", body))
    s.append(P("M150 190 Q170 120 210 165 Q200 200 180 215 Z", crest))  # casque
    s.append(C(145, 245, 28, shade))
    s.append(C(145, 245, 18, light))
    s.append(C(138, 245, 8, "#111111"))
    s.append(C(135, 241, 3, "#ffffff"))
    s.append(L("M82 262 Q120 276 160 272", shade, 5))
    return "".join(s)


def newt():
    body, dark, belly, crest = "#5a5a36", "#3a3a22", "#f08a24", "#4a4a2c"
    s = []
    # wavy crest along the back and the flat tail
    wave = "M150 250 " + " ".join("Q%d %d %d %d" % (165 + k * 40, 205 if k % 2 == 0 else 235, 185 + k * 40, 240)
                                  for k in range(10)) + " L570 250 Z"
    s.append(P(wave, crest))
    s.append(P("M300 240 Q450 230 590 250 Q460 290 300 285 Z", body))  # tail
    s.append(P("M90 260 Q120 225 200 235 Q280 238 320 250 Q300 290 200 295 Q120 295 90 260 Z", body))
    s.append(P("M110 275 Q200 300 310 268 Q290 292 200 298 Q130 296 110 275 Z", belly))  # orange belly
    for x, y in ((150, 287), (190, 293), (230, 290), (265, 282), (210, 282)):
        s.append(C(x, y, 5, "#222218"))
    for x, y in ((140, 245), (180, 240), (230, 245), (270, 250), (380, 250), (450, 255)):
        s.append(C(x, y, 6, dark))
    for x, k in ((140, -1), (270, 1)):  # small legs with toes
        s.append(L("M%d 285 L%d 320" % (x, x + k * 20), body, 14))
        s.append(L("M%d 320 l-10 8 M%d 320 l2 12 M%d 320 l12 6" % (x + k * 20, x + k * 20, x + k * 20), body, 5))
    s.append(eye(118, 250, 8, "#c8a020"))
    return "".join(s)


DRAWINGS = {f.__name__: f for f in (emu, lynx, loris, puma, mole, marmot, polecat, weasel, wombat, hyena,
                                     tapir, echidna, lemur, coati, dragonfly, chameleon, newt)}


def svg(name):
    """The drawing of `name` as an SVG document."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (W, H, W, H, DRAWINGS[name]()))
