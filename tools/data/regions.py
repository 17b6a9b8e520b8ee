"""Region polygons of one map picture: sea by depth class, land areas, inland water, rivers."""
import json

import numpy as np

import cities
import gazetteer
import geom
import sources
import textfile

BASE_W = 785 / 1.2
BASE_H = 582 / 1.2
SCALE = 1.2
# Grey values of Marble's elevation raster that part the depth classes: about 4000 m,
# 2000 m and 200 m (the shelf edge), found from the ocean's known share of each depth band.
DEPTH_GREY = (37, 54, 72)
TOLERANCE = 0.5
# Grid cells by which a sea piece overlaps its neighbours: more than an outline moves when it is
# simplified (TOLERANCE) and rounded to whole base pixels of 4.8 cells.
SEAM = 5


def country_names_ru():
    """ISO numeric code -> Russian country name, from Debian's iso-codes."""
    data = json.load(open('/usr/share/iso-codes/json/iso_3166-1.json', encoding='utf-8'))['3166-1']
    by_alpha = cities.country_names_ru()
    names = {c['numeric']: by_alpha[c['alpha_2']] for c in data}
    names.update({'Somaliland': 'Сомалиленд', 'Kosovo': 'Косово', 'N. Cyprus': 'Кипр',
                  'Indian Ocean Ter.': 'Австралия', 'Siachen Glacier': 'Индия'})
    return names


def country_key(c):
    return c['id'] or c['name']


class Builder:
    def __init__(self, frame, geo, srtm_level, rivers=100, min_land=1.0, min_sea=3.0,
                 min_lake=1.5):
        self.f = frame
        self.geo = geo
        self.level = srtm_level
        self.rivers = rivers
        g2 = (frame.ss * SCALE) ** 2
        self.min_land = min_land * g2
        self.min_sea = min_sea * g2
        self.min_lake = min_lake * g2
        w, h = frame.w, frame.h
        self.lon, _ = frame.lonlat_of_grid(np.arange(w) + 0.5, 0)
        _, self.lat = frame.lonlat_of_grid(0, np.arange(h) + 0.5)

    # --- rasters ---------------------------------------------------------------------
    def fill(self, rings):
        return geom.fill_evenodd(geom.rings_to_grid(self.f, rings), self.f.w, self.f.h)

    def rasters(self):
        f = self.f
        self.land = self.fill([r for p in self.geo['land'] for r in p])
        labels = np.zeros((f.h, f.w), dtype=np.int16)
        self.keys = ['']
        for c in self.geo['countries']:
            m = self.fill([r for p in c['polygons'] for r in p])
            if not m.any():
                continue
            self.keys.append(country_key(c))
            labels[m & (labels == 0)] = len(self.keys) - 1
        self.labels = labels
        key_of = np.array(self.keys, dtype=object)
        africa = np.isin(key_of, list(gazetteer.AFRICA))
        north = np.isin(key_of, list(gazetteer.NORTH_AMERICA))
        a = africa[labels]
        egypt = labels == (self.keys.index(gazetteer.EGYPT) if gazetteer.EGYPT in self.keys else -1)
        if egypt.any():
            rr, cc = np.nonzero(egypt)
            sinai = np.array([gazetteer.in_sinai(self.lon[c], self.lat[r]) for r, c in zip(rr, cc)])
            a[rr[sinai], cc[sinai]] = False
        self.part_africa = self.land & a
        self.part_north = self.land & north[labels] & ~self.part_africa
        self.part_rest = self.land & ~self.part_africa & ~self.part_north
        grey = sources.srtm(self.level)
        lon2 = np.broadcast_to(self.lon[None, :], (f.h, f.w))
        lat2 = np.broadcast_to(self.lat[:, None], (f.h, f.w))
        g = geom.smooth(sources.sample_equirect(grey, lon2, lat2).astype(np.float32), f.ss // 2)
        cls = 1 + sum((g >= t).astype(np.int8) for t in DEPTH_GREY)
        # The source holds some lakes twice (the Great Lakes as one and each alone), so each
        # lake with its islands is filled by itself and the lakes are joined.
        lakes = {}
        for flag, pid, pts in sources.read_pn2('ne_50m_lakes.pn2'):
            if flag in (1, 2, 3):
                lakes.setdefault(pid, []).append(pts)
        self.lakes = geom.fill_union([geom.rings_to_grid(f, rings) for rings in lakes.values()],
                                     f.w, f.h)
        # Inland water keeps the depth of the raster; lakes count as shallow.
        self.water_depth = np.where(self.lakes, 4, cls).astype(np.int8)
        cls[self.land] = 4
        self.depth = cls
        self.seas = gazetteer.sea_index(lon2, lat2)

    # --- outlines --------------------------------------------------------------------
    def to_base(self, ring):
        return self.f.grid_to_stored(ring) / SCALE

    def int_ring(self, ring):
        r = geom.simplify_ring(self.to_base(ring), TOLERANCE)
        r = geom.clean_int_ring(np.rint(r))
        if len(r) < 3:
            return None
        a = np.asarray(r)
        # Shapes reach a little past the picture so that no outline runs along its edges;
        # a shape wholly outside it is left out.
        if a[:, 0].max() <= 0 or a[:, 0].min() >= BASE_W or a[:, 1].max() <= 0 or a[:, 1].min() >= BASE_H:
            return None
        return r

    def shapes(self, mask, min_outer, min_hole):
        """Outer rings with their holes: [(outer grid ring, area, sample, [hole grid rings])]."""
        rings = geom.trace(mask)
        outers = [(r, a, s) for r, a, s in rings if a >= min_outer]
        holes = [(r, a, s) for r, a, s in rings if -a >= min_hole]
        boxes = [(r[:, 0].min(), r[:, 0].max(), r[:, 1].min(), r[:, 1].max()) for r, _a, _s in outers]
        order = sorted(range(len(outers)), key=lambda i: outers[i][1])
        kids = {i: [] for i in range(len(outers))}
        for r, a, (sr, sc) in holes:
            x, y = sc + 0.5, sr + 0.5
            for i in order:
                if outers[i][1] <= -a:
                    continue
                x0, x1, y0, y1 = boxes[i]
                if x0 <= x <= x1 and y0 <= y <= y1 and geom.point_in_ring(outers[i][0], x, y):
                    kids[i].append(r)
                    break
        return [(outers[i][0], outers[i][1], outers[i][2], kids[i]) for i in range(len(outers))]

    def bridged(self, outer, holes):
        """One point list for a ring and its holes: each hole is reached from the first point and
        left back to it, so the even-odd fill leaves the holes open."""
        o = self.int_ring(outer)
        if o is None:
            return None
        pts = list(o)
        for h in holes:
            hr = self.int_ring(h)
            if hr is None:
                continue
            pts += [o[0]] + list(hr) + [hr[0]]
        if len(pts) > len(o):
            pts.append(o[0])
        return pts

    def grid_point(self, lon, lat):
        x, y = self.f.grid(lon, lat)
        return float(x), float(y)

    def contains(self, ring, lon, lat):
        for shift in (0.0, -360.0, 360.0):
            x, y = self.grid_point(lon + shift, lat)
            if 0 <= x <= self.f.w and 0 <= y <= self.f.h and geom.point_in_ring(ring, x, y):
                return True
        return False

    def sea_pieces(self, mask):
        """The sea of one depth class cut along the seas and oceans, so that each piece lies in
        one: [(name, point list)]. The land under the class is cut alike; it is painted over.
        Each piece reaches a little into its neighbours, so that no seam opens between pieces
        simplified apart (sea has no outline, and pieces of one class have one fill)."""
        pieces = []
        for i, name in enumerate(gazetteer.SEA_NAMES):
            piece = self.seas == i
            if not (piece & mask).any():
                continue
            piece = geom.dilate(piece, SEAM) & mask
            for outer, _a, _s, holes in self.shapes(piece, self.min_sea, self.min_sea):
                pts = self.bridged(outer, holes)
                if pts:
                    pieces.append((name, pts))
        return pieces

    def water_name(self, outer, sr, sc):
        for n, lat, lon in gazetteer.LAKES:
            if self.contains(outer, lon, lat):
                return n
        n = gazetteer.sea_name(float(self.lon[sc]), float(self.lat[sr]))
        return n if n in {s[0] for s in gazetteer.SEAS} else 'Озеро'

    # --- the region list ------------------------------------------------------------
    def build(self):
        self.rasters()
        out = []
        for k in (1, 2, 3, 4):
            out += [('OKEAN&%d&%s' % (k, name), pts) for name, pts in self.sea_pieces(self.depth >= k)]
        land_rings = []
        names = country_names_ru()
        continents, islands = [], []
        for part in (self.part_rest, self.part_africa, self.part_north):
            for outer, area, (sr, sc), _holes in self.shapes(part, self.min_land, self.min_land):
                pts = self.int_ring(outer)
                if pts is None:
                    continue
                land_rings.append(outer)
                name = None
                for n, lat, lon in gazetteer.CONTINENTS:
                    if self.contains(outer, lon, lat):
                        name = n
                        break
                if name:
                    continents.append((area, name, pts))
                    continue
                for n, lat, lon in gazetteer.ISLANDS:
                    if self.contains(outer, lon, lat):
                        name = n
                        break
                if not name:
                    key = self.keys[self.labels[sr, sc]]
                    name = names.get(key, 'Остров') if key else 'Остров'
                islands.append((area, name, pts))
        continents.sort(key=lambda t: -t[0])
        islands.sort(key=lambda t: -t[0])
        out += [(n, p) for _a, n, p in continents] + [(n, p) for _a, n, p in islands]
        inside = geom.fill_evenodd(land_rings, self.f.w, self.f.h)
        water = inside & (~self.land | self.lakes)
        levels = []
        for k in (1, 2, 3, 4):
            found = []
            for outer, _a, (sr, sc), holes in self.shapes(water & (self.water_depth >= k),
                                                          self.min_lake, self.min_land):
                pts = self.bridged(outer, holes)
                if pts:
                    found.append(('OKEAN&%d&%s' % (k, self.water_name(outer, sr, sc)), pts))
            levels.append(found)
        # A water body of one depth class throughout comes out alike at every level below it.
        for k in range(4):
            above = {tuple(p) for lv in levels[k + 1:] for _c, p in lv}
            out += [(c, p) for c, p in levels[k] if tuple(p) not in above]
        out += self.river_list()
        return out

    def river_list(self):
        lines = []
        for _flag, _pid, pts in sources.read_pn2('ne_50m_rivers_lake_centerlines.pn2'):
            a = np.asarray(pts, dtype=float)
            sx, sy = self.f.stored(a[:, 0], a[:, 1])
            base = np.stack([sx, sy], axis=1) / SCALE
            inside = (base[:, 0] >= 0) & (base[:, 0] <= BASE_W) & (base[:, 1] >= 0) & (base[:, 1] <= BASE_H)
            # Runs of points inside the picture; a river that leaves it is cut there.
            runs = []
            cur = []
            for p, ok in zip(base, inside):
                if ok:
                    cur.append(p)
                elif cur:
                    runs.append(cur)
                    cur = []
            if cur:
                runs.append(cur)
            name = None
            for n, lat, lon in gazetteer.RIVERS:
                d = np.hypot(a[:, 0] - lon, a[:, 1] - lat)
                if d.min() < 0.35:
                    name = n
                    break
            for run in runs:
                r = geom.clean_int_line(np.rint(geom.simplify_line(np.asarray(run), TOLERANCE)))
                if len(r) < 3:
                    continue
                q = np.asarray(r, dtype=float)
                length = float(np.hypot(*np.diff(q, axis=0).T).sum())
                lines.append((length, name, r))
        lines.sort(key=lambda t: -t[0])
        keep = lines[:self.rivers]
        keep.sort(key=lambda t: (t[1] is None, t[1] or '', -t[0]))
        return [('REKI&' + n if n else 'REKI', r) for _l, n, r in keep]


def write_data(path, regions):
    """Data.txt: "NEW=" opens a region, "NEXT" a further polygon of it, "END" closes the last."""
    lines = []
    prev = None
    for code, pts in regions:
        lines.append('NEXT' if code == prev else 'NEW=' + code)
        prev = code
        for x, y in pts:
            lines.append(textfile.num(x * SCALE) + '#' + textfile.num(y * SCALE))
    lines.append('END')
    textfile.write_lines(path, lines)
    return lines
