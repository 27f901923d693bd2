"""Drawn birds, each its own shape, so the birds of a level differ by more than colour.
"""
from drawn_shapes import C, E, L, P, eye, group  # noqa: F401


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
