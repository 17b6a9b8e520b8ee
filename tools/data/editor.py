"""The map editor's files beside it: 1.txt, its time zones as one polygon per zone, and an example
places file. Both come from the delivered datchp.txt and the world map's places list, so this runs
after build.py (or alone, on the files already in data/), with Python's standard library only."""
import os
import sys
from decimal import ROUND_HALF_EVEN, Decimal

import textfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))
EXAMPLE = 'Пример.txt'


def read_datchp(path):
    """[(zone text, [(x, y), ...])] in file order."""
    polys = []
    for line in textfile.read_lines(path):
        if line.startswith('NEW='):
            polys.append((line[4:], []))
        elif '#' in line and polys:
            x, y = line.split('#')[:2]
            polys[-1][1].append((int(x), int(y)))
    return [(t, r) for t, r in polys if len(r) >= 3]


def inside(ring, x, y):
    """Even-odd test of a point against a ring."""
    c = False
    n = len(ring)
    for i in range(n):
        x1, y1 = ring[i]
        x2, y2 = ring[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def inner_point(ring):
    """A pixel centre inside the ring, next to one of its corners."""
    for x, y in ring:
        for dx, dy in ((0.5, 0.5), (-0.5, 0.5), (0.5, -0.5), (-0.5, -0.5)):
            if inside(ring, x + dx, y + dy):
                return x + dx, y + dy
    return None


def parents(polys):
    """For each polygon the index of the last earlier one that holds it, or -1. In datchp.txt the
    last polygon holding a point gives its zone, and a polygon inside another comes after it."""
    out = []
    for j, (_t, ring) in enumerate(polys):
        p = inner_point(ring)
        parent = -1
        if p is not None:
            for i in range(j - 1, -1, -1):
                if inside(polys[i][1], *p):
                    parent = i
                    break
        out.append(parent)
    return out


def zone_rings(polys):
    """{zone text: [ring, ...]} such that the even-odd rule over a zone's rings holds exactly the
    points whose innermost polygon is of that zone. Along a chain of nested polygons a ring is
    taken when its zone and its parent's differ in being that zone, so the count of rings round a
    point is odd only when the innermost one is of the zone."""
    par = parents(polys)
    rings = {}
    for j, (text, ring) in enumerate(polys):
        rings.setdefault(text, [])
        outer = polys[par[j]][0] if par[j] >= 0 else None
        if outer != text:
            rings[text].append(ring)
            if outer is not None:
                rings[outer].append(ring)
    return rings


def join(rings):
    """One ring of several: each part walked round from its first point, the parts linked by seams
    walked there and back, which the even-odd rule does not count."""
    pts = []
    for r in rings:
        pts += r + [r[0]]
    pts += [r[0] for r in reversed(rings[1:-1])]
    return pts


def leading_number(text):
    s = text.strip()
    j = 0
    while j < len(s) and (s[j].isdigit() or (j == 0 and s[j] in '+-') or (s[j] == '.' and '.' not in s[:j])):
        j += 1
    try:
        return float(s[:j])
    except ValueError:
        return 0.0


def zone_order(rings):
    return sorted(rings, key=leading_number)


def write_zones(path, polys):
    """1.txt: [MAIN] "k=n#text#", section k with x0/y0 ... xn/yn; point n closes the ring and is
    not part of the region."""
    rings = zone_rings(polys)
    zones = zone_order(rings)
    lines = ['[MAIN]']
    joined = [join(rings[t]) for t in zones]
    for k, (t, pts) in enumerate(zip(zones, joined)):
        lines.append('%d=%d#%s#' % (k, len(pts), t))
    for k, pts in enumerate(joined):
        lines.append('[%d]' % k)
        for i, (x, y) in enumerate(pts + [pts[0]]):
            lines.append('x%d=%d' % (i, x))
            lines.append('y%d=%d' % (i, y))
    textfile.write_lines(path, lines)
    return list(zip(zones, joined))


def round_half_even(v):
    return int(Decimal(repr(v)).quantize(Decimal(1), ROUND_HALF_EVEN))


def auto_zone(table, lat, lon):
    """The zone text as the editor's "Авто Опр." gives it, or None outside every zone."""
    # The region holds pixel (x, y) when the point (x, y) lies inside, left and top edges counting.
    x = round_half_even((846 / 2 - 17.6) + 846 * lon / 360)
    y = round_half_even((440 / 2 + 40) - 440 * lat / 165)
    for text, pts in table:
        if inside(pts, x, y):
            return '+' + text if leading_number(text) > 0 else text
    return None


def write_example(path, table, places):
    """The world map's places in the editor's format, zones as "Авто Опр." fills them."""
    lines = []
    for line in places:
        f = line.split('##')
        if len(f) < 7:
            continue
        zone = auto_zone(table, float(f[2]), float(f[3]))
        if zone is None:
            zone = f[4]
        flag = '*' if f[0].strip() == '1' else '-'
        lines.append('/'.join([flag, f[1], f[2], f[3], zone, f[5], f[6]]).replace(',', '.'))
    textfile.write_lines(path, lines)
    return len(lines)


def main():
    polys = read_datchp(os.path.join(DATA, 'datchp.txt'))
    table = write_zones(os.path.join(DATA, '1.txt'), polys)
    print('1.txt: %d zones, %d points' % (len(table), sum(len(p) + 1 for _t, p in table)), flush=True)
    world = textfile.read_lines(os.path.join(DATA, 'Karta', 'КартаМира', 'Города.txt'))
    n = write_example(os.path.join(DATA, EXAMPLE), table, world)
    print('%s: %d places' % (EXAMPLE, n), flush=True)


if __name__ == '__main__':
    sys.exit(main())
