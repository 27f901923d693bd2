"""Animals that have no emoji, drawn from shapes in the pack's flat style (SVG).

Each drawing is a function returning SVG body markup in a 600x520 box; `svg(name)` wraps it.
The shapes follow what tells the animal apart for a child: the lynx's ear tufts and ruff, the
loris's ringed eyes, the lemur's banded tail, the tapir's saddle and snout, and so on.
Flat fills with one shade darker for depth and a lighter belly, no outlines, like the emoji art.
"""
from drawn_beasts import arctic_fox, hare, hippo, jackal, otter, squirrel, tur, walrus
from drawn_birds import bullfinch, crow, emu, falcon, gull, ostrich, siskin, stork, tit, woodpecker
from drawn_cats import puma, snow_leopard
from drawn_mammals import (coati, dormouse, echidna, fallow_deer, hyena, lemur, loris, lynx, marmot,
                           mole, polecat, tapir, weasel, wombat, yak)
from drawn_others import catfish, chameleon, cobra, dragonfly, monitor, newt, toad, wasp
from drawn_shapes import H, W

DRAWINGS = {f.__name__.replace("_", "-"): f for f in (
    emu, lynx, loris, puma, mole, marmot, polecat, weasel, wombat, hyena, tapir, echidna, lemur, coati,
    dragonfly, chameleon, newt, tit, bullfinch, crow, siskin, woodpecker, gull, falcon, stork, ostrich,
    wasp, cobra, catfish, fallow_deer, dormouse, yak, toad, monitor, squirrel, walrus, jackal, hare, otter,
    hippo, arctic_fox, tur, snow_leopard)}


def svg(name):
    """The drawing of `name` as an SVG document."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (W, H, W, H, DRAWINGS[name]()))
