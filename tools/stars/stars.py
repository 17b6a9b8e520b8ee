"""The star files of the star plug-ins, from the Hipparcos stars of kstars-data's stars.dat
(right ascension, declination, parallax and magnitude, brightest first) and d3-celestial's star
names, matched to the Hipparcos numbers of d3-celestial's star positions.

   python3 stars.py STARS.DAT D3_CELESTIAL_DATA_FOLDER OUT_FOLDER

data1.txt: the 1199 brightest stars with a positive parallax, one a line, eight fields:
right ascension and declination in degrees, distance in parsecs, x, y, z, magnitude, name.
x points to right ascension 0 on the equator, y to 6 hours, z to the north pole; one light
year is 100 units, so the views' +-80000 reach 800 light years and their axes 500.

data3.txt: the stars down to magnitude 5.5 in fixed columns (1-based):
  1-4 constellation, 5-9 designation, 11-43 name, 45-49 colour index B-V,
  50-57 magnitude (four columns) and the unit " зв.", 59-64 spectral class,
  66-73 right ascension "06h45m09", 75-78 declination "16ш4" (degrees, "ш", minutes).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data'))
from textfile import cp1251, write_lines  # noqa: E402

STAR_COUNT = 1199
UNITS_PER_LIGHT_YEAR = 100
LIGHT_YEARS_PER_PARSEC = 3.26156
CHART_MAGNITUDE = 5.5
DEC_SEPARATOR = '\u0448'  # "ш", the byte 0xF8 of Windows-1251


class Star:
    def __init__(self, line):
        self.ra = (int(line[0:2]) + int(line[2:4]) / 60 + float(line[4:9]) / 3600) * 15
        sign = -1 if line[10] == '-' else 1
        self.dec = sign * (int(line[11:13]) + int(line[13:15]) / 60 + float(line[15:19]) / 3600)
        self.parallax = float(line[38:45])  # milliarcseconds
        self.mag = float(line[45:51])
        self.bv = line[51:56].strip()
        self.spectral = line[56:58].strip()
        names = [part.strip() for part in line[58:].split(',')[1:]]
        self.designation = names[0] if names else ''  # "alp CMa"
        self.hip = None


def read_stars(path):
    with open(path, encoding='latin-1') as f:
        return [Star(line.rstrip('\n')) for line in f if line.strip() and not line.startswith('#')]


def match_hipparcos(stars, d3_stars):
    """Gives each star the Hipparcos number of the d3-celestial star at its place (within 0.02
    degrees and half a magnitude)."""
    cells = {}
    for feature in d3_stars['features']:
        ra, dec = feature['geometry']['coordinates']
        ra %= 360
        cells.setdefault((int(ra * 10), int((dec + 90) * 10)), []).append(
            (ra, dec, feature['properties']['mag'], feature['id']))
    for star in stars:
        if star.mag > 8.5:
            continue
        best = None
        cx, cy = int(star.ra * 10), int((star.dec + 90) * 10)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for ra, dec, mag, hip in cells.get(((cx + dx) % 3600, cy + dy), []):
                    dra = (ra - star.ra + 180) % 360 - 180
                    dist = math.hypot(dra * math.cos(math.radians(star.dec)), dec - star.dec)
                    if dist < 0.02 and abs(mag - star.mag) < 0.5 and (best is None or dist < best[0]):
                        best = (dist, hip)
        if best:
            star.hip = best[1]


def russian_name(star, names):
    entry = names.get(str(star.hip)) if star.hip is not None else None
    return cp1251(entry.get('ru', '')).replace('"', '').strip() if entry else ''


def space_line(star, name):
    dist = 1000 / star.parallax
    ra, dec = math.radians(star.ra), math.radians(star.dec)
    r = dist * LIGHT_YEARS_PER_PARSEC * UNITS_PER_LIGHT_YEAR
    x, y, z = r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra), r * math.sin(dec)
    label = name or star.designation
    if ',' in label:
        label = '"%s"' % label
    return '%.4f,%.4f,%.1f,%.1f,%.1f,%.1f,%.2f,%s' % (star.ra, star.dec, dist, x, y, z, star.mag, label)


def ra_text(degrees):
    seconds = round(degrees / 15 * 3600) % (24 * 3600)
    return '%02dh%02dm%02d' % (seconds // 3600, seconds // 60 % 60, seconds % 60)


def dec_value(text):
    """What the chart reads back: the leading number of the degrees plus minutes / 60."""
    degrees, _, minutes = text.partition(DEC_SEPARATOR)
    return float(degrees) + (float(minutes) / 60 if minutes.strip() else 0)


def dec_text(degrees):
    """The four columns nearest the declination. The chart adds the minutes whatever the sign,
    so a southern declination is written in whole degrees; a northern one keeps what minutes
    fit beside its degrees."""
    if degrees < 0:
        return ('-%d%s' % (round(-degrees), DEC_SEPARATOR)).rjust(4)
    candidates = []
    for d in (math.floor(degrees), math.floor(degrees) + 1):
        head = '%d%s' % (d, DEC_SEPARATOR)
        candidates.append(head)
        room = 4 - len(head)
        for m in range(0, min(60, 10 ** room)):
            candidates.append(head + str(m))
    best = min(candidates, key=lambda t: (abs(dec_value(t) - degrees), len(t)))
    return best.rjust(4)


def magnitude_text(mag):
    text = '%.2f' % mag
    return text if len(text) <= 4 else '%.1f' % mag


def chart_line(star, name, constellation):
    designation = star.designation[:4].strip()  # "alp1" of "alp1Cen"
    fields = [
        (1, constellation[:4].ljust(4)),
        (5, designation[:5].ljust(5)),
        (11, name[:33].ljust(33)),
        (45, star.bv[:5].rjust(5)),
        (50, magnitude_text(star.mag).rjust(4) + ' зв.'),
        (59, star.spectral[:6].ljust(6)),
        (66, ra_text(star.ra)),
        (75, dec_text(star.dec)),
    ]
    line = ''
    for column, text in fields:
        line = line.ljust(column - 1) + text
    return line


def main(stars_path, d3_folder, out_folder):
    stars = read_stars(stars_path)
    with open(os.path.join(d3_folder, 'stars.8.json'), encoding='utf-8') as f:
        match_hipparcos(stars, json.load(f))
    with open(os.path.join(d3_folder, 'starnames.json'), encoding='utf-8') as f:
        names = json.load(f)
    stars.sort(key=lambda s: s.mag)

    space = [s for s in stars if s.parallax > 0][:STAR_COUNT]
    if len(space) != STAR_COUNT:
        sys.exit('only %d stars with a parallax' % len(space))
    write_lines(os.path.join(out_folder, 'data1.txt'), [space_line(s, russian_name(s, names)) for s in space])

    chart = []
    for s in stars:
        if s.mag > CHART_MAGNITUDE:
            break
        entry = names.get(str(s.hip), {}) if s.hip is not None else {}
        constellation = s.designation[4:].strip() or entry.get('c', '')
        chart.append(chart_line(s, russian_name(s, names), constellation))
    write_lines(os.path.join(out_folder, 'data3.txt'), chart)
    print('data1.txt: %d stars, data3.txt: %d stars' % (len(space), len(chart)))


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
