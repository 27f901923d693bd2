"""Drawn beasts that once shared an emoji with another card or came out muddled from one: each
has a shape of its own and the marks a child names it by (see drawn.py).
"""
from drawn_shapes import C, E, L, P, eye, legs


def squirrel():
    fur, shade, light, tuft = "#c4561e", "#983c12", "#f6e4c6", "#5e240c"
    s = []
    # the big bushy tail curled up behind the back, its tip curling forward over the head;
    # tufts of fur along its outer edge
    for x, y, r in ((350, 445, 24), (400, 440, 26), (445, 410, 28), (470, 365, 30), (485, 315, 30),
                    (488, 265, 30), (478, 215, 30), (458, 170, 28), (428, 130, 26), (392, 100, 24),
                    (352, 84, 22), (315, 88, 20), (292, 110, 18)):
        s.append(C(x, y, r, shade))
    s.append(P("M330 440 Q430 450 470 370 Q520 270 470 170 Q430 90 360 70 Q300 60 290 110 Q300 150 340 140 "
               "Q400 140 410 210 Q420 290 370 330 Q330 360 330 440 Z", shade))
    s.append(P("M345 430 Q425 430 455 360 Q495 270 455 185 Q420 115 365 95 Q325 90 318 112 Q345 120 370 118 "
               "Q430 140 432 215 Q436 300 385 345 Q350 375 345 430 Z", fur))
    for x, y, r in ((440, 395, 16), (462, 335, 18), (468, 270, 18), (455, 205, 16), (420, 150, 14)):
        s.append(C(x, y, r, fur))
    s.append(E(285, 350, 88, 112, fur, rot=8))  # sitting body
    s.append(E(262, 360, 48, 88, light, rot=8))  # cream front
    s.append(E(330, 420, 62, 52, shade))  # haunch and long hind foot on the ground
    s.append(E(300, 470, 70, 16, shade))
    s.append(E(245, 470, 22, 12, fur))
    s.append(E(220, 200, 70, 58, fur, rot=-8))  # head, the muzzle to the left
    s.append(E(175, 222, 40, 30, fur))
    s.append(E(185, 240, 38, 20, light))
    for x, col in ((276, shade), (246, fur)):  # upright pointed ears with long dark tufts
        s.append(P("M%d 160 Q%d 120 %d 92 Q%d 130 %d 172 Z" % (x - 26, x - 20, x + 4, x + 22, x + 18), col))
        # a dark two-pointed tuft on the ear tip
        s.append(P("M%d 114 Q%d 86 %d 60 L%d 78 L%d 56 Q%d 86 %d 114 Q%d 106 %d 114 Z" % (
            x - 8, x - 10, x - 2, x + 4, x + 14, x + 18, x + 12, x + 2, x - 8), tuft))
    s.append(P("M258 150 Q262 125 270 112 Q274 135 272 158 Z", "#e69a7a"))  # inner ear
    s.append(E(145, 212, 12, 9, "#3a1a0c"))  # nose and mouth
    s.append(L("M150 226 Q160 236 172 232", "#5e240c", 3))
    s.append(E(208, 192, 18, 17, light))  # big dark eye in a pale ring
    s.append(eye(206, 191, 12, "#1a0c06", white=False))
    # front paws holding a hazelnut at the chest
    s.append(E(205, 300, 28, 25, "#a8702e"))
    s.append(P("M185 285 Q205 262 228 284 Q205 276 185 285 Z", "#7a4a1a"))
    s.append(E(222, 312, 18, 12, shade, rot=-30))
    s.append(E(196, 318, 16, 11, fur, rot=20))
    return "".join(s)


def walrus():
    skin, shade, light, pad = "#b27a5c", "#8c5840", "#d6a284", "#e8c0a4"
    ivory, ivory_shade = "#fbf4e2", "#d8ccb0"
    s = []
    # a heavy body lying on the ice, the front raised, hind flippers splayed behind
    s.append(P("M560 455 L600 420 L585 470 Z", shade))
    s.append(P("M545 462 L598 470 L560 490 Z", shade))
    s.append(P("M120 300 Q120 170 210 150 Q300 140 340 220 Q420 300 540 380 Q575 410 555 460 "
               "Q430 490 250 478 Q140 470 120 300 Z", skin))
    s.append(P("M180 420 Q300 470 520 440 Q470 475 300 478 Q200 470 180 420 Z", shade))
    for d in ("M250 200 Q290 260 280 330", "M300 230 Q330 290 320 360", "M215 330 Q260 360 300 350"):
        s.append(L(d, shade, 6, opacity=0.7))  # skin folds on the thick neck
    s.append(P("M210 430 Q170 470 130 480 Q200 492 260 470 Z", shade))  # front flipper on the ice
    s.append(E(175, 195, 78, 66, skin))  # round head
    s.append(E(190, 168, 45, 24, light, opacity=0.6))
    for x in (128, 186):  # the big bristly whisker pad under the nose
        s.append(E(x, 250, 44, 36, pad))
    for x, y in ((104, 240), (120, 232), (136, 240), (112, 258), (130, 256), (146, 262), (160, 242),
                 (174, 236), (190, 244), (206, 240), (178, 260), (196, 262), (214, 256)):
        s.append(C(x, y, 3.5, "#7a4e38"))
    s.append(E(150, 212, 16, 9, "#5a3626"))  # nostrils on top of the pad
    # two long ivory tusks hanging from the mouth
    for x0, x1 in ((132, 120), (176, 178)):
        s.append(P("M%d 272 Q%d 340 %d 392 Q%d 388 %d 272 Z" % (x0 - 12, x0 - 14, x1, x0 + 10, x0 + 12), ivory))
        s.append(P("M%d 272 Q%d 340 %d 392 Q%d 340 %d 272 Z" % (x0 + 4, x0 + 8, x1, x0 + 14, x0 + 12), ivory_shade))
    for x in (142, 210):
        s.append(eye(x, 176, 8, "#1a100a", white=False))
    return "".join(s)


def jackal():
    fur, shade, light, black, fleck = "#cf9a58", "#a9763c", "#f4e4c6", "#2a2420", "#c8c2b8"
    s = []
    # bushy tail hanging low, black at the tip
    s.append(P("M440 222 Q500 250 520 330 Q530 390 505 420 Q480 380 470 330 Q455 280 430 250 Z", shade))
    s.append(P("M506 420 Q480 392 474 360 Q500 350 520 352 Q528 392 506 420 Z", black))
    # long thin legs, the far pair darker, small neat paws
    s.append(legs((("M200 280 L196 462", shade, 188, 464), ("M410 270 Q440 340 404 452", shade, 394, 456),
                   ("M232 280 L236 470", fur, 226, 474), ("M440 262 Q472 340 432 470", fur, 422, 474)),
                  24, (18, 9)))
    # slim body with the black saddle, flecked with silver, along the back
    s.append(P("M170 250 Q180 190 260 192 Q360 188 440 205 Q478 225 462 270 Q440 300 380 296 "
               "Q300 306 230 300 Q178 292 170 250 Z", fur))
    s.append(P("M200 286 Q300 300 420 284 Q400 298 300 302 Q225 302 200 286 Z", light))
    s.append(P("M220 200 Q330 180 446 206 Q470 225 462 250 Q420 236 360 240 Q290 246 236 232 Z", black))
    for k in range(15):  # silver flecks in the saddle
        x, y = 250 + k * 13, 212 + (k % 3) * 8 - (4 if k > 8 else 0)
        s.append(L("M%d %d l8 -3" % (x, y), fleck, 3))
    # neck, then a narrow head: a long slim muzzle, big tall ears
    s.append(P("M150 150 Q200 150 230 200 L220 290 Q180 290 160 250 Z", fur))
    s.append(P("M150 240 Q180 280 222 286 L214 250 Q180 250 150 240 Z", light))
    for x, col in ((150, shade), (176, fur)):
        s.append(P("M%d 140 L%d 44 L%d 142 Z" % (x - 22, x + 2, x + 26), col))
    s.append(P("M166 134 L178 66 L192 136 Z", "#e8c4a8"))
    s.append(P("M110 130 Q160 115 192 150 Q200 190 168 210 Q130 222 100 210 Q70 202 38 200 "
               "Q30 192 40 184 Q80 170 110 130 Z", fur))
    s.append(P("M40 200 Q80 214 120 214 Q150 214 170 204 Q130 196 100 198 Q70 198 40 200 Z", light))
    s.append(E(38, 190, 10, 8, black))
    s.append(L("M44 202 Q70 208 96 204", black, 3))
    s.append(P("M104 158 Q118 148 132 156 Q120 166 104 158 Z", "#3a2410"))
    s.append(C(120, 157, 2.2, "#ffffff"))
    return "".join(s)


def hare():
    fur, shade, light, black, flank = "#a07a50", "#7a5a36", "#efe2c8", "#221a14", "#b88e60"
    s = []
    # sitting up alert: long hind foot flat on the ground, a lean body, very long ears
    s.append(P("M430 330 Q470 316 486 340 Q480 368 446 360 Z", "#ffffff"))  # short tail, white below
    s.append(P("M434 328 Q466 312 480 330 Q458 330 440 342 Z", black))
    s.append(P("M230 230 Q300 190 380 240 Q460 300 440 400 Q420 460 330 462 Q240 462 220 390 "
               "Q200 300 230 230 Z", fur))
    s.append(P("M222 300 Q230 400 300 450 Q246 440 226 390 Z", light))
    s.append(E(370, 380, 80, 72, flank))  # the strong haunch
    s.append(P("M250 470 Q300 450 440 458 Q470 470 440 482 L260 482 Q236 478 250 470 Z", shade))  # long hind foot
    for x in (210, 250):  # slim front legs
        s.append(L("M%d 330 L%d 470" % (x + 20, x), fur if x > 220 else shade, 22))
        s.append(E(x - 6, 474, 18, 9, fur if x > 220 else shade))
    # the head: a long face, big amber eye, very long ears with black tips, laid a little back
    for dx, col in ((0, shade), (30, fur)):
        s.append(P("M%d 150 Q%d 60 %d 8 Q%d 4 %d 20 Q%d 80 %d 160 Z" % (
            204 + dx, 210 + dx, 250 + dx, 262 + dx, 266 + dx, 252 + dx, 236 + dx), col))
        s.append(P("M%d 24 Q%d 6 %d 8 Q%d 4 %d 20 Q%d 34 %d 40 Z" % (
            240 + dx, 248 + dx, 256 + dx, 262 + dx, 266 + dx, 262 + dx, 246 + dx), black))
    s.append(P("M244 150 Q250 90 262 50 Q264 90 252 150 Z", "#d8a890"))
    s.append(P("M150 170 Q190 124 250 140 Q290 160 282 210 Q270 250 210 252 Q160 250 136 222 "
               "Q122 206 130 190 Z", fur))
    s.append(P("M130 200 Q150 236 200 246 Q170 226 160 200 Z", light))
    s.append(E(132, 196, 9, 7, "#4a3428"))  # nose, split lip, whiskers
    s.append(L("M134 206 L136 216 Q146 222 154 216", "#4a3428", 3))
    s.append(L("M140 212 L90 204 M142 218 L94 226", "#fbf6ea", 2))
    s.append(E(196, 180, 17, 15, "#f2e4c4"))
    s.append(E(196, 180, 13, 12, "#c88a2a"))
    s.append(C(194, 180, 7, "#111111"))
    s.append(C(190, 176, 3, "#ffffff"))
    return "".join(s)


def otter():
    fur, shade, light, wet = "#7a5034", "#5a3822", "#e2cdb0", "#946446"
    s = []
    s.append(P("M120 470 Q150 420 260 414 Q420 410 500 440 Q540 460 530 490 L120 490 Z", "#8e8a86"))  # a stone
    s.append(P("M160 440 Q260 420 420 424 Q330 436 200 446 Z", "#aaa6a2"))
    # a long, low, sleek body; the thick tail tapering to a point
    s.append(P("M450 360 Q540 370 596 440 Q540 436 460 414 Z", shade))
    s.append(P("M180 320 Q230 272 330 274 Q460 280 492 340 Q506 400 440 414 L230 414 Q170 400 180 320 Z", fur))
    s.append(P("M270 286 Q360 274 450 306 Q370 296 280 300 Z", wet, opacity=0.8))  # sheen on the wet fur
    for x, col in ((230, shade), (420, shade), (262, fur), (452, fur)):  # short legs, webbed feet
        s.append(L("M%d 380 L%d 420" % (x, x - 6), col, 30))
        s.append(E(x - 12, 422, 24, 10, col))
    # a thick neck and a small flat head held up: small round ears, a pale chin and throat,
    # a broad whiskered muzzle, a black nose, a bright eye
    s.append(P("M150 200 Q200 170 250 230 L260 330 Q200 340 170 300 Z", fur))
    s.append(P("M162 244 Q176 300 228 330 Q246 310 236 290 Q206 280 196 244 Z", light))
    s.append(E(160, 200, 66, 50, fur))
    s.append(C(190, 156, 15, shade))
    s.append(C(190, 157, 8, "#3a2414"))
    s.append(P("M96 214 Q118 252 170 250 Q200 246 206 226 Q160 234 130 212 Z", light))  # pale chin
    s.append(E(112, 206, 30, 22, wet))  # whisker pad
    s.append(P("M84 190 Q96 182 106 190 Q104 202 94 204 Q84 202 84 190 Z", "#1a1008"))  # nose
    for y in (202, 212):
        s.append(C(110, y, 2.5, "#3a2414"))
        s.append(C(122, y + 2, 2.5, "#3a2414"))
    s.append(L("M116 208 L64 196 M118 214 L66 220 M120 220 L74 238", "#f4ece0", 2))
    s.append(E(150, 184, 11, 11, "#f4ece0"))
    s.append(C(150, 184, 8, "#111111"))
    s.append(C(147, 181, 3, "#ffffff"))
    return "".join(s)


def hippo():
    skin, shade, pink, mouth, ivory = "#8e8094", "#6e6276", "#e2a6ae", "#d96a80", "#fbf4e2"
    s = []
    # a huge barrel body on short thick legs, a pink flush along the belly
    for x, col in ((250, shade), (470, shade), (300, skin), (510, skin)):
        s.append(L("M%d 360 L%d 450" % (x, x), col, 74))
        for dx in (-20, 0, 20):  # toenails
            s.append(E(x + dx, 482, 9, 6, "#d8cabc"))
    s.append(E(400, 290, 180, 120, skin))
    s.append(P("M250 350 Q400 420 560 340 Q520 400 400 408 Q300 406 250 350 Z", pink))
    s.append(P("M300 200 Q400 176 520 214 Q420 196 300 200 Z", "#a698aa"))
    s.append(P("M566 270 Q596 290 590 330 Q580 310 568 300 Z", shade))  # stubby tail
    s.append(P("M200 160 Q280 170 300 240 L290 350 Q230 350 210 330 Z", skin))  # the thick neck
    # the big head with the mouth wide open: pink inside, two tusks in the lower jaw
    s.append(P("M66 330 Q52 290 104 280 Q190 276 262 290 L272 360 Q170 382 96 366 Z", skin))  # lower jaw
    s.append(P("M60 168 Q54 240 84 290 Q150 296 252 300 L262 196 Q160 196 60 168 Z", mouth))
    s.append(P("M96 280 Q160 262 236 284 Q160 296 96 280 Z", "#f0909e"))  # tongue
    for x in (100, 178):
        s.append(P("M%d 290 L%d 236 L%d 290 Z" % (x - 10, x + 3, x + 12), ivory))
    s.append(P("M54 150 Q56 100 150 100 Q240 102 272 168 L262 222 Q180 196 120 190 Q58 186 54 150 Z", skin))
    for k in range(5):  # small upper teeth
        s.append(P("M%d 190 l8 14 l8 -14 Z" % (80 + k * 32), ivory))
    s.append(C(82, 114, 20, skin))  # nostril bumps on top of the snout
    s.append(E(80, 108, 8, 5, "#3a3040", rot=-20))
    s.append(C(190, 100, 24, skin))  # eye bumps, small ears
    s.append(eye(190, 98, 9, "#1a1418", white=False))
    s.append(E(238, 96, 12, 16, shade, rot=20))
    s.append(E(238, 98, 6, 9, "#c890a0", rot=20))
    s.append(P("M90 140 Q140 124 200 140 Q140 134 90 140 Z", "#a698aa"))
    for x, y in ((120, 150), (140, 162), (160, 150)):  # whisker dots on the snout
        s.append(C(x, y, 2.5, "#5a4e60"))
    return "".join(s)


def arctic_fox():
    fur, shade, deep, dark = "#f6f6f2", "#d6dce6", "#b4bece", "#24242a"
    s = []
    # trotting through the snow: a thick, rounded white coat, short legs, a huge bushy tail
    s.append(P("M424 244 Q520 214 586 276 Q604 318 580 346 Q520 352 468 322 Q430 296 424 244 Z", fur))
    s.append(P("M440 290 Q500 340 580 346 Q540 362 490 344 Q450 326 440 290 Z", shade))
    s.append(P("M560 262 Q596 290 588 332 Q600 300 580 270 Z", shade))
    for x, col in ((230, shade), (400, shade), (262, fur), (430, fur)):  # short furry legs
        s.append(L("M%d 300 L%d 380" % (x, x - 8 if col == fur else x + 6), col, 34))
        s.append(E(x - 10 if col == fur else x + 2, 384, 22, 12, col))
    s.append(E(330, 272, 135, 72, fur))
    s.append(P("M220 300 Q330 350 450 300 Q420 340 330 346 Q250 344 220 300 Z", shade))
    # a rounded head in profile with short round ears, a short pointed muzzle, a fluffy ruff
    for x, col in ((218, shade), (250, fur)):
        s.append(P("M%d 150 Q%d 104 %d 100 Q%d 106 %d 150 Z" % (x - 24, x - 14, x, x + 16, x + 24), col))
    s.append(P("M236 146 Q242 116 250 114 Q258 118 262 146 Z", deep))
    for k in range(5):  # the ruff round the neck
        s.append(C(250 + k * 6, 190 + k * 22, 34, fur))
    s.append(P("M150 170 Q190 128 246 140 Q290 158 282 210 Q270 244 220 250 Q180 250 150 236 "
               "Q120 228 94 222 Q84 214 96 206 Q130 196 150 170 Z", fur))
    s.append(P("M96 222 Q130 236 180 244 Q150 226 140 214 Z", shade))
    s.append(E(92, 212, 11, 9, dark))
    s.append(L("M100 226 Q120 232 140 228", dark, 3))
    s.append(E(166, 186, 10, 9, "#2a2016"))  # a dark eye
    s.append(C(163, 183, 3, "#ffffff"))
    return "".join(s)


def tur():
    coat, shade, light, dark, horn, horn_dark = "#8c7660", "#6c5844", "#d8c8b0", "#3a2e24", "#b8a88c", "#8a7a60"
    s = []
    s.append(P("M150 520 L190 440 L300 420 L420 430 L480 470 L500 520 Z", "#8e8c92"))  # standing on a rock
    s.append(P("M190 440 L300 420 L420 430 L350 446 L240 452 Z", "#b0aeb4"))
    # a stocky body on strong legs with dark fronts, a short tail
    for x, col in ((230, shade), (400, shade), (262, coat), (432, coat)):
        s.append(L("M%d 300 L%d 420" % (x, x - 4), col, 26))
        s.append(L("M%d 360 L%d 420" % (x - 2, x - 4), dark, 14))
        s.append(E(x - 6, 426, 15, 9, "#1e1812"))
    s.append(P("M440 222 Q470 210 476 236 Q462 238 446 246 Z", dark))
    s.append(P("M200 250 Q210 200 290 196 Q380 190 440 210 Q480 240 466 300 Q440 330 380 328 "
               "L250 330 Q200 316 200 250 Z", coat))
    s.append(P("M230 318 Q320 340 440 316 Q400 336 320 338 Q250 338 230 318 Z", light))
    s.append(L("M230 226 Q330 200 440 222", dark, 8, opacity=0.5))  # dark line along the back
    # a strong neck, a head with a long beard and huge horns curving back in a wide arc
    s.append(P("M170 150 Q220 150 250 210 L250 300 Q200 300 180 260 Z", coat))
    s.append(P("M124 150 Q150 118 190 128 Q214 144 206 190 Q194 222 160 226 Q134 226 118 212 "
               "Q100 200 104 184 Q110 164 124 150 Z", coat))
    s.append(P("M130 216 Q124 262 144 290 Q150 262 164 226 Z", dark))  # the beard
    s.append(E(108, 196, 9, 7, "#2a2018"))
    def quad(p0, c, p1, t):
        return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * e for a, b, e in zip(p0, c, p1))

    for dx, col in ((-16, horn_dark), (0, horn)):  # horns: thick, ridged, sweeping back in an arc
        outer = ((168 + dx, 142), (200 + dx, 30), (330 + dx, 60))
        inner = ((206 + dx, 142), (228 + dx, 86), (298 + dx, 88))
        s.append(P("M%g %g Q%g %g %g %g Q%g 78 %g 132 Q%g 92 %g %g Q%g %g %g %g Z" % (
            *outer[0], *outer[1], *outer[2], 352 + dx, 340 + dx, 326 + dx, *inner[2], *inner[1], *inner[0]), col))
        if col == horn:
            for k in range(7):  # the ridges across the horn
                t = 0.14 + k * 0.12
                s.append(L("M%.1f %.1f L%.1f %.1f" % (*quad(*outer, t), *quad(*inner, t)), horn_dark, 4))
    s.append(P("M196 140 Q210 132 214 150 Q204 152 196 140 Z", shade))  # ear
    s.append(eye(160, 162, 8, "#c8962a"))
    return "".join(s)
