"""Shapes the drawn animals are made of (SVG markup helpers), in a 600x520 box."""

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


def legs(specs, width, paw):
    """Legs as strokes, each ending in a paw: specs are (path, colour, paw_x, paw_y) from the
    far legs to the near ones; paw is the paws' (rx, ry)."""
    return "".join(L(d, col, width) for d, col, _, _ in specs) + \
        "".join(E(x, y, paw[0], paw[1], col) for _, col, x, y in specs)


def group(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)
