"""Drawn reptiles, amphibians, fish and insects.
"""
from drawn_shapes import C, E, L, P, eye, group  # noqa: F401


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
    # body and flat tail in one outline (two shapes left a seam where they met)
    s.append(P("M90 260 Q120 225 200 235 Q270 238 320 242 Q450 230 590 250 Q460 290 320 286 "
               "Q290 294 200 295 Q120 295 90 260 Z", body))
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


def wasp():
    yellow, black, wing = "#f4c20d", "#1e1a18", "#c4d8ee"
    s = []
    # long narrow wings folded up and back
    s.append(P("M300 220 Q380 110 520 120 Q420 170 310 240 Z", wing, opacity=0.85))
    s.append(P("M300 230 Q400 170 540 190 Q420 220 310 250 Z", wing, opacity=0.7))
    # pointed striped abdomen behind a thin waist
    abdomen = "M345 260 Q420 220 500 260 Q545 290 580 300 Q530 320 500 335 Q420 360 345 300 Z"
    s.append(P(abdomen, yellow))
    stripes = "".join(P("M%d 234 Q%d 300 %d 358 L%d 352 Q%d 300 %d 242 Z" % (x, x + 14, x, x + 20, x + 34, x + 20), black)
                      for x in (395 + k * 45 for k in range(3)))
    # the stripes end at the abdomen's outline, which clips them
    s.append('<clipPath id="wasp-abdomen"><path d="%s"/></clipPath>' % abdomen)
    s.append('<g clip-path="url(#wasp-abdomen)">%s</g>' % stripes)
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
