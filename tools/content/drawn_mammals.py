"""Drawn mammals: each shows what tells it from its look-alikes (see drawn.py).
"""
import math

from drawn_shapes import C, E, L, P, eye, group, legs  # noqa: F401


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
    fur, shade, dark, light, nose = "#8a6e55", "#6b5340", "#3b2d24", "#a88c70", "#4a4048"
    s = []
    s.append(P("M400 430 Q440 320 510 318 Q590 326 598 430 Z", "#a0582e"))  # its burrow behind
    s.append(P("M470 430 Q478 366 524 364 Q568 368 572 430 Z", "#2a1810"))
    # a squat, low, furry loaf with a round back, almost on the ground; short legs, pale claws
    for x, col in ((205, shade), (390, shade), (250, fur), (440, fur)):
        s.append(P("M%d 380 L%d 426 Q%d 436 %d 426 L%d 380 Z" % (x - 30, x - 32, x, x + 32, x + 30), col))
        s.append(L("M%d 430 l-6 10 M%d 432 l0 11 M%d 430 l6 10" % (x - 14, x, x + 14), "#e8dcc8", 5))
    s.append(P("M150 330 Q150 200 310 192 Q470 192 500 300 Q515 390 450 405 L210 405 Q150 396 150 330 Z", fur))
    s.append(P("M200 228 Q310 184 440 220 Q390 212 310 217 Q250 222 200 228 Z", light, opacity=0.7))
    for x, y in ((260, 260), (330, 240), (400, 255), (440, 290), (300, 320), (380, 310), (430, 345),
                 (240, 350), (330, 370)):  # coarse fur
        s.append(L("M%d %d q10 12 22 10" % (x, y), shade, 4, opacity=0.8))
    # a broad, flat head held low, small rounded ears on top, a wide square bare nose
    s.append(P("M70 300 Q60 220 130 200 Q210 190 230 260 Q240 330 190 360 Q120 380 80 350 Z", fur))
    for x in (118, 176):  # small ears, rounded at the tip
        s.append(P("M%d 214 Q%d 178 %d 176 Q%d 180 %d 214 Z" % (x - 18, x - 10, x + 2, x + 14, x + 18), shade))
        s.append(P("M%d 210 Q%d 190 %d 188 Q%d 192 %d 210 Z" % (x - 9, x - 4, x + 2, x + 7, x + 9), "#b89a86"))
    s.append(P("M54 286 Q50 262 74 256 L118 256 Q136 262 132 290 Q128 316 96 318 Q60 316 54 286 Z", nose))
    s.append(P("M66 262 Q90 254 116 262 Q92 266 66 262 Z", "#6a6070"))
    for x in (74, 106):  # nostrils low on the nose pad, set wide
        s.append(E(x, 300, 7, 4, "#1a1418", rot=-15 if x < 90 else 15))
    s.append(L("M74 330 Q96 340 120 330", dark, 4))
    for x in (118, 172):
        s.append(eye(x, 250, 8, "#1a1410", white=False))
    return "".join(s)


def hyena():
    fur, shade, spot, dark = "#c8a468", "#a9844a", "#5a4028", "#3a2a1c"
    s = []
    # long straight front legs, shorter bent hind legs, all four on the ground, dark feet
    feet = ((228, 482), (430, 482), (188, 484), (398, 484))
    s.append(legs((("M238 290 L236 478", shade) + feet[0], ("M442 320 Q474 400 438 478", shade) + feet[1],
                   ("M200 290 L196 480", fur) + feet[2], ("M412 320 Q446 400 406 480", fur) + feet[3]),
                  30, (20, 10)))
    for x, y in feet:
        s.append(E(x, y + 2, 20, 9, dark))
    # sloping back: high shoulders, low hips
    s.append(P("M170 190 Q260 160 330 210 Q420 260 470 290 Q500 340 460 360 L220 350 Q160 300 170 190 Z", fur))
    s.append(P("M175 185 Q230 150 300 190 L280 215 Q230 185 180 215 Z", dark))  # short mane
    s.append(L("M470 300 Q505 340 498 380", dark, 14))  # short dark tail
    for x, y in ((230, 250), (270, 280), (310, 240), (350, 290), (390, 275), (330, 320), (260, 320),
                 (420, 310), (210, 290), (380, 320)):
        s.append(C(x, y, 11, spot))
    # big head, round ears, dark muzzle
    s.append(E(130, 230, 70, 58, fur))
    for x in (110, 170):
        s.append(C(x, 170, 26, fur))
        s.append(C(x, 172, 14, shade))
    # a short, blunt, dark-brown muzzle with a black nose, the mouth line under it
    s.append(P("M92 210 Q60 212 42 228 Q30 248 40 266 Q70 286 118 280 Q130 250 92 210 Z", "#7a5a38"))
    s.append(E(40, 238, 13, 11, "#111111"))
    s.append(L("M44 262 Q70 270 100 264", "#2a1a10", 4))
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
    s.append(eye(200, 140, 7, "#111111", white=False))
    # broad palmate antlers growing from the crown, the far one darker: a beam with a brow
    # tine, then a flat palm with short tines along its back edge
    for dx, col in ((26, "#6e5236"), (0, antler)):
        s.append(P("M%d 126 Q%d 96 %d 78 Q%d 42 %d 22 L%d 4 L%d 20 L%d 2 L%d 22 L%d 8 L%d 34 "
                   "Q%d 58 %d 76 Q%d 98 %d 126 Z" % tuple(v + dx for v in (
                       200, 198, 210, 222, 246, 252, 262, 274, 284, 300, 302, 282, 236, 224, 218)), col))
        s.append(L("M%d 104 L%d 88" % (204 + dx, 180 + dx), col, 8))
    # ears set out sideways below the antlers, pale inside
    for x, y, r in ((178, 128, 30), (236, 132, -30)):
        s.append(E(x, y, 20, 9, coat, rot=r))
        s.append(E(x, y, 12, 5, "#e8c8a0", rot=r))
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
