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
    for x in (118, 178):  # small rounded ears with pale rims, set into the head
        s.append(E(x, 232, 18, 14, cream))
        s.append(E(x, 234, 11, 8, fur))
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
    body, shade, light, crest = "#2fb0a0", "#e8703a", "#f2d860", "#1f7f74"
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


# --- birds: each its own shape, so the birds of a level differ by more than colour --------

def tit():
    back, breast, cap, wing, white = "#8aa040", "#f2d22a", "#1c1c22", "#6a8fb8", "#ffffff"
    s = []
    s.append(P("M390 300 L560 360 L548 385 L380 335 Z", "#54708f"))  # long slim tail
    s.append(E(300, 300, 120, 80, back, rot=20))  # slim body, tilted
    s.append(E(285, 330, 90, 62, breast, rot=20))  # yellow breast
    s.append(P("M215 260 Q240 300 260 392 L282 392 Q262 300 245 255 Z", cap))  # black stripe down the breast
    s.append(P("M300 250 Q420 260 450 340 Q380 320 310 300 Z", wing))  # blue-grey wing
    s.append(L("M330 280 Q390 290 430 320", white, 8))  # white wing bar
    s.append(C(210, 210, 62, cap))  # head: black cap, white cheek
    s.append(E(205, 228, 36, 28, white))
    s.append(P("M150 205 L118 214 L150 222 Z", "#2a2a2a"))  # thin pointed beak
    s.append(eye(182, 200, 8, "#111111", white=False))
    for x in (270, 310):
        s.append(L("M%d 380 L%d 432" % (x, x - 6), "#7a8090", 7))
    return "".join(s)


def bullfinch():
    grey, red, black, white = "#8e9096", "#e0505a", "#18181c", "#f4f4f4"
    s = []
    s.append(P("M400 330 L500 420 L470 432 L385 355 Z", black))  # short black tail
    s.append(C(300, 320, 115, grey))  # plump round body
    s.append(P("M190 300 Q200 420 300 430 Q250 360 300 260 Q230 250 190 300 Z", red))  # rose-red breast
    s.append(E(265, 350, 80, 78, red))
    s.append(E(300, 420, 70, 22, white))  # white belly and rump
    s.append(P("M300 250 Q410 250 430 340 Q380 370 320 340 Z", black))  # black wing with a white bar
    s.append(L("M320 280 Q380 290 415 315", white, 12))
    s.append(C(220, 215, 70, grey))  # head: black cap and face, red cheeks
    s.append(E(205, 240, 48, 38, red))
    s.append(P("M152 200 Q180 140 250 150 Q280 165 285 190 Q230 185 200 215 Q175 225 152 215 Z", black))
    s.append(P("M150 212 Q125 220 128 236 Q145 245 160 236 Z", black))  # short thick beak
    s.append(eye(195, 205, 9, "#111111", white=False))
    for x in (270, 320):
        s.append(L("M%d 425 L%d 438" % (x, x - 4), "#4a3a3a", 8))
    return "".join(s)


def crow():
    black, sheen, beak = "#2a2a30", "#44485a", "#1a1a1e"
    s = []
    for x in (300, 345):  # long grey-black legs on the ground
        s.append(L("M%d 360 L%d 470" % (x, x - 10), "#303036", 12))
        s.append(L("M%d 470 l-30 6 M%d 470 l24 4" % (x - 10, x - 10), "#303036", 8))
    s.append(P("M400 260 L590 330 L580 370 L380 320 Z", black))  # long wedge tail
    s.append(E(320, 290, 150, 82, black, rot=15))  # long body
    s.append(P("M260 240 Q400 220 500 320 Q400 320 300 300 Z", sheen))  # folded wing
    s.append(C(170, 200, 62, black))
    s.append(P("M125 185 Q60 195 30 222 Q80 226 130 222 Z", beak))  # heavy beak
    s.append(L("M128 190 Q90 194 50 214", "#50505a", 3))
    s.append(eye(172, 188, 9, "#3a3020", white=False))
    return "".join(s)


def siskin():
    body, yellow, black, belly = "#a8b830", "#f0e040", "#1c1c1c", "#e8ecb0"
    s = []
    s.append(P("M390 320 L520 375 L505 398 L380 350 Z", black))  # forked dark tail
    s.append(E(300, 320, 115, 80, body, rot=15))
    s.append(E(280, 345, 85, 55, belly, rot=15))
    s.append(P("M300 270 Q410 270 440 350 Q380 340 310 320 Z", black))  # black wings with yellow bars
    s.append(L("M320 295 Q380 300 425 330", yellow, 10))
    s.append(L("M330 318 Q380 322 420 345", yellow, 7))
    s.append(C(210, 235, 60, yellow))  # yellow face, black cap and chin
    s.append(P("M158 215 Q175 160 240 170 Q265 185 268 210 Q220 198 158 215 Z", black))
    s.append(P("M150 250 Q165 272 182 262 Q170 250 150 250 Z", black))
    s.append(P("M155 232 L120 240 L155 248 Z", "#d8c0a0"))  # thin pointed beak
    s.append(eye(190, 225, 8, "#111111", white=False))
    for x in (270, 310):
        s.append(L("M%d 395 L%d 432" % (x, x - 5), "#8a7060", 7))
    return "".join(s)


def woodpecker():
    black, white, red = "#1e1e24", "#f6f6f2", "#d8283a"
    s = []
    # clinging upright to a trunk on its right: belly to the bark, stiff tail propped below
    s.append(P("M470 330 L560 500 L530 505 L445 350 Z", black))
    s.append(E(400, 270, 80, 130, black, rot=-15))
    s.append(E(445, 285, 30, 100, white, rot=-15))  # pale front
    s.append(P("M340 200 Q380 180 400 230 Q370 260 345 240 Z", white))  # white shoulder patch
    for k in range(4):  # white bars on the black wing
        s.append(E(345 + k * 10, 290 + k * 40, 18, 7, white))
    s.append(E(455, 380, 30, 22, red))  # red under the tail
    s.append(C(430, 135, 58, black))  # head: red nape, white cheek, chisel beak at the bark
    s.append(E(440, 150, 40, 30, white))
    s.append(E(395, 100, 30, 24, red))
    s.append(P("M470 125 L590 135 L470 150 Z", "#4a4a50"))
    s.append(L("M420 160 L470 165", black, 8))
    s.append(eye(440, 128, 9, "#111111", white=False))
    for y in (250, 330):  # feet gripping the bark
        s.append(L("M455 %d L495 %d M455 %d L495 %d" % (y, y - 10, y, y + 10), "#5a5a60", 7))
    return "".join(s)


def gull():
    white, grey, black, yellow = "#fafafa", "#a8b4c2", "#1e1e24", "#f2c418"
    s = []
    # wings spread in flight, grey above with black tips
    for sx in (-1, 1):
        d = "M300 250 Q%d 150 %d 170 L%d 190 Q%d 215 300 290 Z" % (
            300 + sx * 140, 300 + sx * 290, 300 + sx * 280, 300 + sx * 140)
        s.append(P(d, grey))
        s.append(P("M%d 170 L%d 190 L%d 205 Q%d 180 %d 168 Z" % (
            300 + sx * 290, 300 + sx * 280, 300 + sx * 210, 300 + sx * 235, 300 + sx * 240), black))
    s.append(E(300, 280, 120, 42, white))  # white body
    s.append(P("M410 275 L470 262 L470 300 L410 295 Z", white))  # tail
    s.append(C(185, 262, 40, white))
    s.append(P("M150 258 L95 266 L150 276 Z", yellow))  # yellow beak with a red spot
    s.append(C(118, 270, 4, "#d83a2a"))
    s.append(eye(172, 252, 6, "#d8c020"))
    return "".join(s)


def falcon():
    slate, pale, dark, yellow = "#5a6478", "#f2ece0", "#262a34", "#f2c418"
    s = []
    s.append(E(300, 470, 150, 40, "#8c8c8c"))  # perched on a rock
    s.append(E(300, 455, 110, 26, "#a8a8a8"))
    s.append(P("M270 360 L250 470 L320 470 L310 360 Z", slate))  # long tail
    s.append(E(290, 300, 85, 130, slate))  # upright body
    s.append(E(270, 320, 55, 100, pale))  # pale breast with bars
    for k in range(6):
        s.append(L("M%d %d q15 6 30 0" % (245, 260 + k * 26), "#7a7a86", 5))
    s.append(P("M320 220 Q390 300 350 470 L330 470 Q345 330 300 240 Z", dark))  # pointed wing tips over the tail
    s.append(C(270, 170, 62, slate))  # head with the dark moustache
    s.append(E(255, 195, 40, 30, pale))
    s.append(P("M250 170 Q262 200 262 238 L280 236 Q278 195 262 165 Z", dark))
    s.append(P("M215 160 Q185 165 188 190 Q200 185 212 186 Z", "#3a3a40"))  # small hooked beak
    s.append(P("M212 160 Q220 180 212 190 Z", yellow))
    s.append(C(245, 158, 14, yellow))
    s.append(C(245, 158, 9, "#111111"))
    s.append(C(242, 154, 3, "#ffffff"))
    for x in (260, 300):
        s.append(L("M%d 420 L%d 450" % (x, x), yellow, 12))
    return "".join(s)


def stork():
    white, black, red = "#fafaf6", "#1e1e22", "#e0402a"
    s = []
    for x in (300, 340):  # long red legs
        s.append(L("M%d 330 L%d 500" % (x, x + 5), red, 10))
        s.append(L("M%d 500 l-25 6 M%d 500 l20 6" % (x + 5, x + 5), red, 7))
    s.append(E(330, 270, 120, 70, white, rot=10))  # white body
    s.append(P("M300 225 Q420 215 470 290 L520 340 Q430 330 330 300 Z", black))  # black wing feathers
    s.append(P("M240 240 Q200 180 215 100 L245 100 Q240 180 275 230 Z", white))  # neck
    s.append(C(228, 92, 30, white))
    s.append(P("M205 85 L70 150 L75 158 L210 105 Z", red))  # long red beak
    s.append(eye(225, 85, 6, "#111111", white=False))
    return "".join(s)


def ostrich():
    black, white, pink = "#26242a", "#f4f2ee", "#e8a0a0"
    s = []
    for x, k in ((300, -10), (350, 10)):  # thick bare pink legs
        s.append(L("M%d 320 L%d 410 L%d 500" % (x, x + k * 2, x + k), pink, 22))
        s.append(L("M%d 500 l-36 6" % (x + k), pink, 14))
    s.append(E(330, 260, 150, 95, black))  # big fluffy black body
    for k in range(7):
        s.append(C(200 + k * 42, 320 + (k % 2) * 10, 26, black))
    s.append(P("M440 200 Q540 200 560 280 Q520 300 470 290 Q500 250 440 230 Z", white))  # white plumes
    s.append(P("M430 300 Q500 320 520 350 Q470 350 420 330 Z", white))
    s.append(P("M210 220 Q180 140 200 40 L228 40 Q215 140 250 210 Z", pink))  # long bare pink neck
    s.append(E(215, 38, 34, 24, pink))
    s.append(P("M185 36 L150 44 L186 50 Z", "#d08070"))
    s.append(eye(215, 30, 9, "#2a1a10"))
    return "".join(s)


def wasp():
    yellow, black, wing = "#f4c20d", "#1e1a18", "#c4d8ee"
    s = []
    # long narrow wings folded up and back
    s.append(P("M300 220 Q380 110 520 120 Q420 170 310 240 Z", wing, opacity=0.85))
    s.append(P("M300 230 Q400 170 540 190 Q420 220 310 250 Z", wing, opacity=0.7))
    # pointed striped abdomen behind a thin waist
    s.append(P("M345 260 Q420 220 500 260 Q545 290 580 300 Q530 320 500 335 Q420 360 345 300 Z", yellow))
    for k in range(3):
        x = 395 + k * 45
        s.append(P("M%d 244 Q%d 300 %d 348 L%d 342 Q%d 300 %d 252 Z" % (x, x + 14, x, x + 20, x + 34, x + 20), black))
    s.append(L("M320 275 L348 280", black, 10))  # the thin waist
    s.append(E(285, 270, 42, 34, black))  # thorax with yellow marks
    s.append(E(285, 255, 18, 8, yellow))
    s.append(C(218, 262, 34, yellow))  # head, big dark eyes, antennae
    s.append(E(212, 254, 16, 22, black))
    s.append(L("M205 235 Q185 190 160 180 M222 232 Q215 185 200 165", black, 5))
    for x, k in ((270, -1), (295, 0), (320, 1)):  # thin yellow legs
        s.append(L("M%d 300 L%d 350 L%d 380" % (x, x + k * 20, x + k * 30 - 10), yellow, 6))
    s.append(L("M580 300 L598 304", black, 4))  # sting
    return "".join(s)


def cobra():
    body, hood, belly, dark = "#a07a3a", "#b8904a", "#ecd9a0", "#4a3418"
    s = []
    # coils on the ground and the body rising into the spread hood
    s.append(E(330, 450, 190, 50, body))
    s.append(E(330, 440, 130, 30, "#8a6630"))
    s.append(E(320, 430, 90, 22, body))
    s.append(P("M290 430 Q280 330 300 230 L350 230 Q340 330 360 430 Z", body))
    s.append(P("M305 430 Q298 340 312 240 L338 240 Q330 340 345 430 Z", belly))
    s.append(P("M325 80 Q200 120 210 230 Q240 300 325 320 Q410 300 440 230 Q450 120 325 80 Z", hood))  # the hood
    s.append(P("M325 110 Q260 140 265 220 Q290 270 325 285 Q360 270 385 220 Q390 140 325 110 Z", belly))
    s.append(P("M300 170 Q325 150 350 170 Q340 195 325 190 Q310 195 300 170 Z", dark))  # spectacle mark
    s.append(E(325, 80, 44, 34, body))  # head
    s.append(C(308, 72, 7, "#111111"))
    s.append(C(342, 72, 7, "#111111"))
    s.append(L("M325 112 L325 140 M325 140 l-10 12 M325 140 l10 12", "#d8283a", 4))  # forked tongue
    return "".join(s)


def catfish():
    body, dark, belly = "#6f6a58", "#4d4a3c", "#c8c0a0"
    s = []
    s.append(P("M120 250 Q200 180 330 200 Q470 215 560 250 Q470 300 330 305 Q200 310 120 250 Z", body))
    s.append(P("M140 265 Q240 300 360 295 Q470 285 540 258 Q460 310 330 312 Q200 312 140 265 Z", belly))
    s.append(P("M520 250 L600 190 L590 250 L600 320 Z", dark))  # tail
    s.append(P("M300 200 Q330 150 380 160 Q370 190 360 207 Z", dark))  # dorsal fin
    s.append(P("M330 300 Q360 340 400 330 L395 300 Z", dark))
    s.append(P("M60 250 Q80 205 150 210 Q190 230 190 260 Q160 300 90 290 Q60 280 60 250 Z", body))  # flat broad head
    s.append(L("M70 262 Q90 268 120 264", "#3a3628", 5))  # wide mouth
    for d in ("M75 255 Q20 250 0 300", "M80 262 Q40 290 30 340", "M95 270 Q90 320 60 360",
              "M75 248 Q30 220 10 230"):  # long whiskers round the mouth
        s.append(L(d, "#3a3628", 5))
    s.append(eye(120, 235, 7, "#c8b060"))
    return "".join(s)


def fallow_deer():
    coat, shade, white, antler = "#c08a50", "#9c6a3a", "#fbf6ea", "#8a6a44"
    s = []
    for x, col in ((250, shade), (430, shade), (280, coat), (460, coat)):  # slender legs
        s.append(L("M%d 330 L%d 480" % (x, x - 4), col, 20))
        s.append(E(x - 6, 484, 12, 8, "#3a2a1a"))
    s.append(E(360, 290, 140, 70, coat))  # body
    s.append(E(360, 330, 110, 28, white))  # pale belly
    s.append(E(495, 285, 26, 36, white))  # white rump with a dark tail
    s.append(L("M505 262 L515 310", "#2a1e14", 9))
    for x, y in ((290, 262), (330, 250), (370, 250), (410, 258), (450, 268), (310, 292), (350, 285),
                 (390, 285), (430, 295), (270, 290)):  # white spots
        s.append(C(x, y, 7, white))
    s.append(P("M235 270 Q220 200 200 160 L240 150 Q260 220 290 250 Z", coat))  # neck
    s.append(E(200, 150, 45, 30, coat, rot=-20))  # head
    s.append(E(165, 168, 18, 14, "#3a2a1a"))
    s.append(E(230, 118, 18, 9, coat, rot=-40))
    s.append(eye(200, 140, 7, "#111111", white=False))
    # broad palmate antlers, the far one darker
    for dx, col in ((28, "#6e5236"), (0, antler)):
        s.append(L("M%d 125 L%d 70" % (205 + dx, 212 + dx), col, 11))
        s.append(L("M%d 95 L%d 78" % (209 + dx, 180 + dx), col, 8))
        s.append(P("M%d 75 Q%d 20 %d 5 L%d -2 L%d 18 L%d 8 L%d 30 L%d 26 L%d 48 Q%d 62 %d 80 Z" % (
            205 + dx, 215 + dx, 262 + dx, 268 + dx, 282 + dx, 298 + dx, 300 + dx, 318 + dx, 305 + dx, 270 + dx,
            222 + dx), col))
    return group("".join(s), "translate(30 52) scale(0.9)")


def dormouse():
    fur, shade, belly = "#d8a040", "#b07c28", "#f6e6c0"
    s = []
    # curled up asleep: the bushy tail wrapped round the round body
    s.append(E(300, 320, 150, 110, fur))
    s.append(E(280, 350, 90, 55, belly))
    s.append(P("M430 330 Q470 230 380 200 Q300 180 250 230 Q320 210 380 240 Q430 270 420 330 Z", shade))
    s.append(P("M420 360 Q520 330 500 220 Q470 150 380 170 Q460 200 470 260 Q470 320 410 340 Z", fur))  # the tail
    s.append(C(200, 290, 80, fur))  # head tucked in
    s.append(C(160, 225, 34, fur))
    s.append(C(160, 225, 20, "#f0b0a0"))
    s.append(L("M170 300 Q190 312 210 300", "#3a2410", 6))  # closed eye, asleep
    s.append(E(132, 320, 12, 9, "#5a3a20"))
    s.append(E(235, 360, 24, 16, "#f0c8a8"))  # a paw under the chin
    return "".join(s)


def yak():
    hair, dark, horn, face = "#4a3a30", "#2e241e", "#efe6d2", "#5a4636"
    s = []
    # a long shaggy coat hanging down to the ground, fringed at its hem
    s.append(P("M120 200 Q200 110 380 120 Q520 130 540 240 L550 470 " +
               " ".join("L%d %d L%d %d" % (530 - k * 40, 500, 510 - k * 40, 470) for k in range(10)) +
               " L120 470 Z", hair))
    for k in range(9):
        x = 170 + k * 42
        s.append(L("M%d 230 Q%d 340 %d 460" % (x, x + 12, x - 4), dark, 7))
    s.append(P("M300 130 Q360 60 440 110 Q380 120 330 150 Z", dark))  # the hump
    for x in (200, 470):  # only the hooves show under the coat
        s.append(E(x, 500, 26, 12, "#1e1812"))
    # the head, low, with curved pale horns and a fringe
    s.append(E(130, 270, 72, 80, face))
    s.append(P("M70 230 Q130 170 190 230 Q130 215 70 230 Z", dark))
    for sx in (-1, 1):
        s.append(L("M%d 215 Q%d 170 %d 150" % (130 + sx * 40, 130 + sx * 95, 130 + sx * 70), horn, 16))
    s.append(E(130, 330, 40, 28, "#3a2e26"))
    s.append(E(115, 330, 7, 6, "#1a1410"))
    s.append(E(145, 330, 7, 6, "#1a1410"))
    s.append(eye(100, 262, 8, "#111111", white=False))
    s.append(eye(160, 262, 8, "#111111", white=False))
    return "".join(s)


def toad():
    skin, shade, belly, wart = "#8a7a44", "#6a5c30", "#d8cc98", "#a89454"
    s = []
    for sx in (-1, 1):  # folded hind legs at the sides
        s.append(E(300 + sx * 170, 400, 90, 60, shade))
        s.append(E(300 + sx * 230, 455, 60, 18, shade))
    s.append(P("M90 400 Q80 250 200 200 Q300 170 400 200 Q520 250 510 400 Q420 470 300 470 Q180 470 90 400 Z",
               skin))  # squat broad body
    s.append(E(300, 420, 140, 50, belly))
    for x, y, r in ((170, 290, 14), (230, 250, 10), (370, 250, 10), (430, 290, 14), (140, 350, 12),
                    (460, 350, 12), (300, 240, 9), (210, 330, 9), (390, 330, 9), (250, 300, 7),
                    (350, 300, 7), (120, 310, 8), (480, 310, 8)):  # warts
        s.append(C(x, y, r, wart))
        s.append(C(x - r * 0.3, y - r * 0.3, r * 0.4, "#c4b070"))
    for sx in (-1, 1):  # bulging golden eyes with flat pupils, glands behind them
        s.append(E(300 + sx * 95, 235, 36, 22, shade, rot=sx * 20))
        s.append(C(300 + sx * 70, 200, 40, skin))
        s.append(C(300 + sx * 70, 196, 28, "#d8a020"))
        s.append(E(300 + sx * 70, 196, 20, 7, "#111111"))
        s.append(C(300 + sx * 62, 188, 5, "#ffffff"))
    s.append(L("M170 300 Q300 340 430 300", "#4a3e20", 6))  # wide mouth
    for sx in (-1, 1):  # front legs
        s.append(L("M%d 380 L%d 455" % (300 + sx * 90, 300 + sx * 100), skin, 34))
        s.append(L("M%d 460 l-14 8 M%d 460 l0 14 M%d 460 l14 8" % (300 + sx * 100, 300 + sx * 100,
                                                                    300 + sx * 100), skin, 10))
    return "".join(s)


def monitor():
    skin, dark, light = "#6e6648", "#4a4430", "#c8bc8a"
    s = []
    # a heavy low lizard, long neck and tail, forked tongue out
    s.append(P("M380 300 Q500 290 560 330 Q600 360 590 380 Q540 350 470 345 Q420 345 380 340 Z", skin))  # tail
    for x, k in ((200, -1), (250, 1), (360, -1), (410, 1)):  # sprawling legs
        s.append(L("M%d 320 Q%d 360 %d 380" % (x, x + k * 10, x + k * 30), dark if k < 0 else skin, 26))
        s.append(L("M%d 382 l-14 8 M%d 382 l2 14 M%d 382 l16 6" % (x + k * 30, x + k * 30, x + k * 30),
                   dark if k < 0 else skin, 6))
    s.append(E(300, 310, 130, 48, skin))  # heavy body
    s.append(E(300, 335, 100, 20, light))
    for x, y in ((230, 290), (270, 280), (310, 282), (350, 290), (250, 312), (290, 305), (330, 310),
                 (380, 305), (420, 320), (460, 325)):  # pale spots in rows
        s.append(E(x, y, 10, 6, light))
    s.append(P("M175 300 Q120 270 90 270 L90 300 Q130 310 180 325 Z", skin))  # long neck
    s.append(E(75, 282, 45, 20, skin))  # narrow head
    s.append(eye(70, 274, 5, "#d8a020"))
    s.append(L("M32 288 L6 290 M6 290 l-6 -6 M6 290 l-6 6", "#d03a5a", 4))  # forked tongue
    return "".join(s)


DRAWINGS = {f.__name__.replace("_", "-"): f for f in (emu, lynx, loris, puma, mole, marmot, polecat, weasel, wombat, hyena,
                                     tapir, echidna, lemur, coati, dragonfly, chameleon, newt, tit, bullfinch,
                                                        crow, siskin, woodpecker, gull, falcon, stork, ostrich,
                                                        wasp, cobra, catfish, fallow_deer, dormouse, yak, toad,
                                                        monitor)}


def svg(name):
    """The drawing of `name` as an SVG document."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (W, H, W, H, DRAWINGS[name]()))
