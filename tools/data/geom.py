"""Raster and outline tools: even-odd polygon fill, boundary tracing, line simplification."""
import numpy as np


class Frame:
    """A map picture of the program: 785 x 582 stored units (1.2 times the base pixels).

    Longitude 0 and latitude 0 lie at the centre, as the program's map transform puts them;
    only the spans of the header decide the scale.
    """

    STORED_W = 785.0
    STORED_H = 582.0

    def __init__(self, span_x, span_y, ss=4, margin=0.0):
        """margin: stored units of grid beyond each edge of the picture."""
        self.span_x = float(span_x)
        self.span_y = float(span_y)
        self.ss = ss
        self.m = float(margin)
        self.w = int(round((self.STORED_W + 2 * self.m) * ss))
        self.h = int(round((self.STORED_H + 2 * self.m) * ss))

    def stored(self, lon, lat):
        lon = np.asarray(lon, dtype=float)
        lat = np.asarray(lat, dtype=float)
        return (self.STORED_W / 2 + self.STORED_W * lon / self.span_x,
                self.STORED_H / 2 + self.STORED_H * lat / self.span_y)

    def grid(self, lon, lat):
        x, y = self.stored(lon, lat)
        return (x + self.m) * self.ss, (y + self.m) * self.ss

    def grid_to_stored(self, g):
        return np.asarray(g, dtype=float) / self.ss - self.m

    def lonlat_of_grid(self, gx, gy):
        sx = self.grid_to_stored(gx)
        sy = self.grid_to_stored(gy)
        return ((sx - self.STORED_W / 2) * self.span_x / self.STORED_W,
                (sy - self.STORED_H / 2) * self.span_y / self.STORED_H)

    def lon_range(self):
        a = -abs(self.span_x) / 2 * (self.STORED_W + 2 * self.m) / self.STORED_W
        return a, -a


def unwrap_ring(ring):
    """Longitudes made continuous; a ring that winds round a pole is closed along it."""
    a = np.asarray(ring, dtype=float)
    if len(a) > 1 and np.allclose(a[0], a[-1]):
        a = a[:-1]
    lon = a[:, 0].copy()
    lat = a[:, 1]
    d = np.diff(lon)
    jumps = np.where(d > 180, -360.0, np.where(d < -180, 360.0, 0.0))
    lon[1:] += np.cumsum(jumps)
    if abs(lon[-1] - lon[0]) > 180:
        pole = -90.0 if lat.mean() < 0 else 90.0
        lon = np.concatenate([lon, [lon[-1], lon[0]]])
        lat = np.concatenate([lat, [pole, pole]])
    return np.stack([lon, lat], axis=1)


def rings_to_grid(frame, rings):
    """Grid rings of lon/lat rings, with the copies one turn east and west that reach the frame."""
    out = []
    lo, hi = frame.lon_range()
    for ring in rings:
        u = unwrap_ring(ring)
        if len(u) < 3:
            continue
        for shift in (-360.0, 0.0, 360.0):
            lon = u[:, 0] + shift
            if lon.max() < lo - 1 or lon.min() > hi + 1:
                continue
            gx, gy = frame.grid(lon, u[:, 1])
            out.append(np.stack([gx, gy], axis=1))
    return out


def fill_evenodd(rings, w, h):
    """Boolean raster of pixels whose centres lie inside the rings under the even-odd rule."""
    if not rings:
        return np.zeros((h, w), dtype=bool)
    p1 = np.concatenate(rings)
    p2 = np.concatenate([np.roll(r, -1, axis=0) for r in rings])
    x1, y1, x2, y2 = p1[:, 0], p1[:, 1], p2[:, 0], p2[:, 1]
    ymin = np.minimum(y1, y2)
    ymax = np.maximum(y1, y2)
    r0 = np.clip(np.ceil(ymin - 0.5), 0, h).astype(np.int64)
    r1 = np.clip(np.ceil(ymax - 0.5), 0, h).astype(np.int64)
    n = r1 - r0
    keep = n > 0
    x1, y1, x2, y2, r0, n = x1[keep], y1[keep], x2[keep], y2[keep], r0[keep], n[keep]
    idx = np.repeat(np.arange(len(n)), n)
    start = np.repeat(np.cumsum(n) - n, n)
    rows = r0[idx] + (np.arange(len(idx)) - start)
    yc = rows + 0.5
    t = (yc - y1[idx]) / (y2[idx] - y1[idx])
    xc = x1[idx] + t * (x2[idx] - x1[idx])
    cols = np.clip(np.ceil(xc - 0.5), 0, w).astype(np.int64)
    counts = np.bincount(rows * (w + 1) + cols, minlength=h * (w + 1))
    toggles = (counts.reshape(h, w + 1) & 1).astype(np.uint8)
    return np.bitwise_xor.accumulate(toggles, axis=1)[:, :w].astype(bool)


def fill_union(groups, w, h):
    """Union of shapes that may overlap, each filled by the even-odd rule within its own box."""
    out = np.zeros((h, w), dtype=bool)
    for rings in groups:
        if not rings:
            continue
        allp = np.concatenate(rings)
        x0 = max(int(np.floor(allp[:, 0].min())) - 1, 0)
        y0 = max(int(np.floor(allp[:, 1].min())) - 1, 0)
        x1 = min(int(np.ceil(allp[:, 0].max())) + 1, w)
        y1 = min(int(np.ceil(allp[:, 1].max())) + 1, h)
        if x1 <= x0 or y1 <= y0:
            continue
        off = np.array([x0, y0], dtype=float)
        out[y0:y1, x0:x1] |= fill_evenodd([r - off for r in rings], x1 - x0, y1 - y0)
    return out


# Directions on the pixel-corner lattice, y pointing down: E, S, W, N.
_DX = (1, 0, -1, 0)
_DY = (0, 1, 0, -1)


def trace(mask):
    """Outlines of a boolean raster as closed rings on pixel corners.

    The foreground lies on the right of travel (clockwise on screen), so outer rings have a
    positive area and holes a negative one. Diagonal neighbours are kept apart.
    Each ring comes with a sample pixel (row, col) beside its first edge on its inner side.
    """
    h, w = mask.shape
    m = np.zeros((h + 2, w + 2), dtype=bool)
    m[1:-1, 1:-1] = mask
    c = m[1:-1, 1:-1]
    up = c & ~m[:-2, 1:-1]
    right = c & ~m[1:-1, 2:]
    down = c & ~m[2:, 1:-1]
    left = c & ~m[1:-1, :-2]
    stride = w + 2
    starts, dirs, pix = [], [], []
    for arr, d, ox, oy in ((up, 0, 0, 0), (right, 1, 1, 0), (down, 2, 1, 1), (left, 3, 0, 1)):
        rr, cc = np.nonzero(arr)
        starts.append((rr + oy) * stride + (cc + ox))
        dirs.append(np.full(len(rr), d, dtype=np.int64))
        pix.append(rr * w + cc)
    starts = np.concatenate(starts)
    dirs = np.concatenate(dirs)
    pix = np.concatenate(pix)
    order = np.argsort(starts, kind='stable')
    starts, dirs, pix = starts[order], dirs[order], pix[order]
    ne = len(starts)
    # Out-edges per vertex: at most two (a saddle of diagonal pixels).
    first = {}
    second = {}
    sl = starts.tolist()
    for i, s in enumerate(sl):
        if s in first:
            second[s] = i
        else:
            first[s] = i
    dl = dirs.tolist()
    used = bytearray(ne)
    rings = []
    for e0 in range(ne):
        if used[e0]:
            continue
        e = e0
        pts = []
        prev_d = -1
        while True:
            used[e] = 1
            s = sl[e]
            d = dl[e]
            x, y = s % stride, s // stride
            if d != prev_d:
                pts.append((x, y))
            prev_d = d
            nx, ny = x + _DX[d], y + _DY[d]
            v = ny * stride + nx
            a = first.get(v)
            b = second.get(v)
            if b is None:
                nxt = a
            else:
                # Right turn first keeps to the foreground pixel of this edge.
                want = (d + 1) % 4
                nxt = a if dl[a] == want else b
                if used[nxt]:
                    nxt = b if nxt == a else a
            if nxt == e0 or used[nxt]:
                break
            e = nxt
        if len(pts) > 1 and pts[-1] == pts[0]:
            pts.pop()
        rr, cc = divmod(int(pix[e0]), w)
        rings.append((np.asarray(pts, dtype=float), (rr, cc), dl[e0]))
    out = []
    for ring, (rr, cc), d in rings:
        area = ring_area(ring)
        if area < 0:
            # A hole's sample is the background pixel on the left of its first edge.
            side = (d + 3) % 4
            rr, cc = rr + _DY[side], cc + _DX[side]
        out.append((ring, area, (rr, cc)))
    return out


def ring_area(ring):
    x = ring[:, 0]
    y = ring[:, 1]
    return 0.5 * float(np.dot(x, np.roll(y, -1)) - np.dot(np.roll(x, -1), y))


def _dp(points, tol):
    """Douglas-Peucker on an open polyline; returns indices to keep."""
    n = len(points)
    keep = np.zeros(n, dtype=bool)
    keep[0] = keep[-1] = True
    stack = [(0, n - 1)]
    while stack:
        i, j = stack.pop()
        if j <= i + 1:
            continue
        a = points[i]
        b = points[j]
        seg = points[i + 1:j]
        ab = b - a
        L = np.hypot(ab[0], ab[1])
        if L == 0:
            dist = np.hypot(seg[:, 0] - a[0], seg[:, 1] - a[1])
        else:
            dist = np.abs(ab[0] * (seg[:, 1] - a[1]) - ab[1] * (seg[:, 0] - a[0])) / L
        k = int(np.argmax(dist))
        if dist[k] > tol:
            m = i + 1 + k
            keep[m] = True
            stack.append((i, m))
            stack.append((m, j))
    return keep


def simplify_line(points, tol):
    points = np.asarray(points, dtype=float)
    if len(points) < 3:
        return points
    return points[_dp(points, tol)]


def simplify_ring(ring, tol):
    ring = np.asarray(ring, dtype=float)
    n = len(ring)
    if n < 4:
        return ring
    # Split at the vertex farthest from the first, simplify both halves.
    d = np.hypot(ring[:, 0] - ring[0, 0], ring[:, 1] - ring[0, 1])
    k = int(np.argmax(d))
    if k == 0:
        return ring[:1]
    a = np.concatenate([ring[:k + 1]])
    b = np.concatenate([ring[k:], ring[:1]])
    ka = _dp(a, tol)
    kb = _dp(b, tol)
    return np.concatenate([a[ka][:-1], b[kb][:-1]])


def clean_int_ring(pts):
    """Integer ring without repeated points, spikes or straight-run corners."""
    pts = [tuple(p) for p in np.asarray(pts, dtype=np.int64).tolist()]
    changed = True
    while changed and len(pts) >= 3:
        changed = False
        out = []
        for p in pts:
            if out and out[-1] == p:
                changed = True
                continue
            out.append(p)
        while len(out) > 1 and out[0] == out[-1]:
            out.pop()
            changed = True
        res = []
        n = len(out)
        for i in range(n):
            a = out[i - 1]
            b = out[i]
            c = out[(i + 1) % n]
            cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
            if cross == 0:
                changed = True
                continue
            res.append(b)
        if len(res) < n:
            pts = res
        else:
            pts = out
            if not changed:
                break
    return pts


def clean_int_line(pts):
    out = []
    for p in np.asarray(pts, dtype=np.int64).tolist():
        p = tuple(p)
        if out and out[-1] == p:
            continue
        if len(out) >= 2:
            a, b = out[-2], out[-1]
            if (b[0] - a[0]) * (p[1] - b[1]) - (b[1] - a[1]) * (p[0] - b[0]) == 0 and \
                    (b[0] - a[0]) * (p[0] - b[0]) + (b[1] - a[1]) * (p[1] - b[1]) >= 0:
                out[-1] = p
                continue
        out.append(p)
    return out


def point_in_ring(ring, x, y):
    """Even-odd test of one point against one ring, vectorised over the ring's edges."""
    xs = ring[:, 0]
    ys = ring[:, 1]
    xe = np.roll(xs, -1)
    ye = np.roll(ys, -1)
    c = (ys > y) != (ye > y)
    if not c.any():
        return False
    xs, ys, xe, ye = xs[c], ys[c], xe[c], ye[c]
    xi = xs + (y - ys) * (xe - xs) / (ye - ys)
    return bool(np.count_nonzero(x < xi) & 1)


def dilate(mask, n):
    """The mask grown by n cells in the four directions, n times over."""
    m = mask.copy()
    for _ in range(n):
        g = m.copy()
        g[1:, :] |= m[:-1, :]
        g[:-1, :] |= m[1:, :]
        g[:, 1:] |= m[:, :-1]
        g[:, :-1] |= m[:, 1:]
        m = g
    return m


def smooth(a, k):
    """Box blur of a float raster by a (2k+1) square, edges clamped."""
    if k <= 0:
        return a
    out = a.astype(float)
    for axis in (0, 1):
        pad = [(0, 0), (0, 0)]
        pad[axis] = (k + 1, k)
        p = np.pad(out, pad, mode='edge')
        c = np.cumsum(p, axis=axis)
        if axis == 0:
            out = (c[2 * k + 1:, :] - c[:-2 * k - 1, :]) / (2 * k + 1)
        else:
            out = (c[:, 2 * k + 1:] - c[:, :-2 * k - 1]) / (2 * k + 1)
    return out
