"""Drawn big cats, each its own shape: the puma walking, plain tawny with a dark-tipped tail;
the snow leopard lying on a rock, pale with rosettes and a very thick tail (see drawn.py)."""
import math

from drawn_shapes import C, E, L, P, legs


def puma():
    fur, shade, light, dark = "#c4915a", "#a0703e", "#f3e2c8", "#3a2618"
    s = []
    # long heavy tail hanging low and curling up at its dark tip
    s.append(L("M455 230 Q545 260 548 350 Q550 420 592 410", fur, 32))
    s.append(L("M576 416 Q588 414 594 404", dark, 32))
    # legs in a walking stride, the far pair darker; thick paws
    s.append(legs((("M205 270 Q200 360 222 452", shade, 216, 460), ("M425 250 Q470 330 420 452", shade, 410, 460),
                   ("M240 270 Q250 360 236 462", fur, 224, 470), ("M450 240 Q500 330 470 462", fur, 458, 470)),
                  48, (30, 13)))
    # long, low body: shoulders and hips a little higher than the back between
    s.append(P("M160 250 Q175 180 250 178 Q330 192 420 175 Q485 175 490 240 Q490 300 430 315 "
               "Q320 330 220 320 Q165 305 160 250 Z", fur))
    s.append(P("M200 300 Q320 330 430 305 Q400 332 320 334 Q230 334 200 300 Z", light))
    # a thick neck and a small head in profile: rounded ears with dark backs, a long white
    # muzzle with the dark mark at the whisker roots, a pink nose, an amber eye
    s.append(P("M130 170 Q190 140 250 182 L230 300 Q170 300 140 260 Z", fur))
    s.append(P("M150 150 Q158 112 182 112 Q198 122 194 160 Z", dark))
    s.append(P("M160 150 Q165 124 180 124 Q188 132 186 154 Z", "#e0a890"))
    s.append(P("M112 148 Q170 128 205 165 Q228 205 208 250 Q182 276 132 272 Q96 270 80 252 "
               "Q58 246 52 226 Q52 206 72 196 Q84 162 112 148 Z", fur))
    s.append(P("M52 226 Q56 252 90 260 Q132 272 156 254 Q122 244 100 228 Q80 218 52 226 Z", light))
    s.append(E(150, 170, 40, 18, shade, opacity=0.3, rot=15))
    s.append(P("M50 208 Q60 200 72 206 Q72 218 58 222 Q48 218 50 208 Z", "#b8706a"))  # nose
    s.append(E(88, 234, 8, 11, dark, rot=-20, opacity=0.75))  # dark mark at the whisker roots
    s.append(L("M60 240 Q74 250 94 246", dark, 4))  # mouth line
    s.append(E(114, 190, 15, 11, "#f3e2c8", rot=-10))  # amber eye in a pale rim
    s.append(E(114, 190, 11, 9, "#d9a030", rot=-10))
    s.append(E(112, 190, 4, 7, "#111111"))
    s.append(C(109, 187, 2.5, "#ffffff"))
    s.append(L("M92 240 L30 232 M92 246 L34 252", "#ffffff", 2.5))
    return "".join(s)


def _rosette(x, y, r, spot, middle):
    """A broken ring of dark blotches round a slightly darker middle."""
    out = [C(x, y, r * 0.7, middle)]
    for k in range(4):
        a = math.radians(k * 90 + (x * 7 + y * 3) % 60)
        out.append(E(x + r * math.cos(a), y + r * math.sin(a), r * 0.42, r * 0.3, spot, rot=math.degrees(a) + 90))
    return "".join(out)


def snow_leopard():
    coat, shade, light, spot, middle, dark = "#e6e2d8", "#c4c2bc", "#faf8f2", "#4c4c54", "#d2cec4", "#2a2a30"
    s = []
    s.append(P("M60 520 L90 440 L200 410 L420 414 L560 446 L590 520 Z", "#9a9aa2"))  # a rock with snow on it
    s.append(P("M90 440 L200 410 L420 414 L560 446 Q420 430 300 432 Q180 432 90 440 Z", "#f4f6fa"))
    # lying on the rock: the haunch raised, the front paws out in front, the very long thick
    # tail curled round along the rock
    tail = "M500 400 Q590 420 566 462 Q536 492 400 484 Q320 480 280 462"
    s.append(L(tail, shade, 64))
    s.append(L(tail, coat, 54))
    for x, y in ((540, 420), (556, 452), (520, 474), (470, 480), (420, 478), (360, 474), (310, 466)):
        s.append(_rosette(x, y, 10, spot, middle))
    s.append(P("M170 350 Q200 260 300 250 Q420 244 480 280 Q530 320 520 400 Q500 426 440 428 "
               "L200 428 Q160 410 170 350 Z", coat))
    s.append(E(450, 360, 74, 62, shade, opacity=0.5))  # the haunch
    s.append(P("M210 410 Q320 432 440 420 Q380 436 300 436 Q230 434 210 410 Z", light))
    for x, y, r in ((260, 290, 13), (310, 274, 14), (360, 270, 14), (410, 272, 13), (455, 292, 12),
                    (285, 325, 13), (335, 312, 14), (385, 310, 14), (430, 330, 12), (470, 350, 12),
                    (330, 360, 12), (380, 352, 12), (460, 395, 11), (240, 340, 10)):
        s.append(_rosette(x, y, r, spot, middle))
    for x in (150, 210):  # the front legs and big paws stretched out
        s.append(L("M%d 390 L%d 418" % (x + 80, x), coat if x > 160 else shade, 44))
        s.append(E(x - 16, 424, 36, 16, coat if x > 160 else shade))
        s.append(C(x + 30, 404, 5, spot))
    # a round head held up, facing us: small rounded ears, a short pale muzzle, pale eyes
    for x in (150, 226):
        s.append(C(x, 196, 22, coat))
        s.append(C(x, 198, 12, "#b8aca4"))
    s.append(E(188, 256, 74, 64, coat))
    s.append(E(166, 286, 36, 26, light))
    s.append(E(210, 286, 36, 26, light))
    s.append(E(188, 312, 28, 14, light))
    for x, y in ((164, 214), (188, 206), (212, 214), (176, 230), (200, 230), (128, 250), (248, 250),
                 (136, 276), (240, 276)):
        s.append(C(x, y, 5, spot))
    s.append(P("M176 272 L200 272 L188 286 Z", "#c0908a"))
    s.append(L("M188 286 L188 296 M188 296 Q181 304 174 300 M188 296 Q195 304 202 300", dark, 4))
    for x in (162, 214):
        s.append(E(x, 250, 14, 11, "#c8d8a0"))
        s.append(E(x, 250, 4, 9, "#111111"))
        s.append(C(x - 4, 246, 2.5, "#ffffff"))
    for sx in (-1, 1):
        s.append(L("M%d 292 L%d 284 M%d 300 L%d 304" % (188 + sx * 30, 188 + sx * 80, 188 + sx * 30,
                                                        188 + sx * 80), "#ffffff", 2.5))
    return "".join(s)
