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
    s.append(P("M176 52 Q150 54 138 68 Q150 80 178 78 Z", "#3a3430"))  # short, broad, flat beak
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
    black, white, red, buff = "#1e1e24", "#f6f6f2", "#d8283a", "#ece4d4"
    s = []
    # clinging upright to a trunk on its right (the bark at x 560): belly to the bark, the
    # stiff tail propped on it below, toes gripping it, the chisel beak at the bark
    s.append(P("M500 372 L562 506 L540 512 L478 386 Z", black))
    s.append(E(470, 276, 74, 132, black, rot=-14))
    s.append(P("M508 170 Q556 250 540 330 Q524 390 500 396 Q492 300 508 170 Z", buff))  # pale front
    s.append(E(520, 384, 30, 26, red, rot=-14))  # red under the tail
    s.append(E(432, 216, 30, 44, white, rot=-14))  # white shoulder patch on the black wing
    for row in range(3):  # white bars of spots across the folded wing
        for k in range(3):
            s.append(E(424 + k * 20 + row * 8, 290 + row * 32 - k * 4, 8, 5, white, rot=-14))
    for y in (252, 330):  # the toes gripping the bark
        s.append(L("M520 %d L560 %d M520 %d L562 %d" % (y, y - 14, y, y + 10), "#5a5a60", 8))
    s.append(C(486, 130, 56, black))  # head: black cap, white cheek, black moustache, red nape
    s.append(P("M446 130 Q452 176 500 184 Q536 178 540 146 Q520 160 496 156 Q470 150 466 126 Z", white))
    s.append(E(450, 108, 16, 19, red, rot=20))
    s.append(L("M452 168 Q488 182 530 160", black, 9))
    s.append(P("M530 116 L600 130 L530 146 Z", "#4a4a50"))  # the chisel beak
    s.append(eye(506, 122, 10, "#111111", white=False))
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
    slate, wing, pale, dark, yellow = "#66718a", "#454e64", "#f4eee2", "#23262e", "#f2c418"
    s = []
    # perched on a rocky crag, leaning forward a little
    s.append(P("M120 520 L160 452 L250 426 L350 432 L440 470 L470 520 Z", "#8e8c92"))
    s.append(P("M160 452 L250 426 L350 432 L300 452 L200 462 Z", "#b0aeb4"))
    s.append(P("M318 360 L352 486 L318 492 L300 372 Z", slate))  # long narrow tail, barred
    for k in range(4):
        s.append(L("M%d %d l26 -4" % (308 + k * 9, 400 + k * 24), dark, 4, opacity=0.6))
    s.append(P("M250 170 Q330 140 362 222 Q382 300 350 380 Q320 422 280 402 Q230 372 225 292 "
               "Q220 212 250 170 Z", slate))  # the body
    s.append(P("M244 196 Q212 280 240 362 Q270 402 302 392 Q262 332 266 252 Q262 210 244 196 Z", pale))
    for k in range(7):  # dark bars across the pale breast
        y = 232 + k * 22
        s.append(L("M%d %d q8 5 16 0" % (236 + abs(k - 3) * 3, y), "#5a5e6e", 4))
    # the folded wing over the back, its long pointed tip reaching past the tail
    s.append(P("M296 176 Q384 196 384 300 Q382 400 376 478 Q352 420 324 362 Q300 300 296 176 Z", wing))
    for k in range(3):
        s.append(L("M%d %d Q%d %d %d %d" % (318 + k * 14, 250 + k * 20, 350 + k * 8, 330, 352 + k * 8, 420 - k * 30),
                   "#333a4c", 4))
    # the head: a black hood and the dark moustache under the eye on a white cheek
    s.append(C(258, 150, 56, dark))
    s.append(P("M212 168 Q224 214 262 222 Q296 212 300 176 Q282 196 262 192 Q240 186 236 160 Z", pale))
    s.append(P("M230 150 Q226 190 244 214 L258 210 Q246 184 248 152 Z", dark))  # the moustache stripe
    s.append(P("M216 128 Q192 122 180 142 Q176 162 186 178 Q192 160 204 156 L218 154 Z", "#3a3c44"))  # hooked beak
    s.append(P("M212 128 Q222 140 214 156 L206 154 Z", yellow))  # yellow cere
    s.append(C(238, 136, 15, yellow))  # a big dark eye in a yellow ring
    s.append(C(238, 136, 10, "#111111"))
    s.append(C(234, 132, 3.5, "#ffffff"))
    for x in (262, 300):  # yellow feet gripping the rock
        s.append(L("M%d 396 L%d 428" % (x, x - 2), yellow, 10))
        s.append(L("M%d 430 l-16 4 M%d 430 l2 8 M%d 430 l14 4" % (x - 2, x - 2, x - 2), yellow, 7))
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
