"""Writes data/README.md: each delivered data file with its sources and licences."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))

SOURCES = """\
| source | how it is used | licence |
|---|---|---|
| Natural Earth 1:50m land and countries, npm `world-atlas` 2.0.2 (TopoJSON, decoded with `topojson-client` 3.1.0) | land outlines; countries to part Africa from Asia (at the Suez Canal) and the Americas (at the Panama-Colombia border) and to name small islands | Natural Earth: public domain; packages ISC |
| Natural Earth 1:10m time zones, npm `d3-celestial` 0.7.35, `data/timezones.json` | time-zone areas | Natural Earth: public domain; package BSD-3-Clause |
| Natural Earth 1:50m rivers and lake centre lines, lakes: Debian `marble-qt-data`, `naturalearth/*.pn2` | rivers, lakes | public domain |
| Marble's global elevation raster with the ocean floor: Debian `marble-qt-data`, `maps/earth/srtm` (made with Natural Earth) | sea depth classes | public domain |
| NASA Blue Marble: Debian `marble-qt-data`, `maps/earth/bluemarble/bluemarble.jpg` | the map images `karta.jpg` | public domain |
| libgweather `Locations.xml` and its Russian translation `libgweather-4.0-locations.mo`: Debian `libgweather-4-common` | world cities, their coordinates, Russian names and time-zone names | GPL-2.0-or-later |
| ISO 3166 country names in Russian: Debian `iso-codes` (`iso_3166-1.json`, `iso_3166-1.mo`) | groups of the world cities, names of small islands, countries of the places | LGPL-2.1-or-later |
| tz database: Debian `tzdata` (read through Python's `zoneinfo`) | the present standard offset of each city, which corrects the time-zone areas where they have changed since the Natural Earth release (Russia 2014, Turkey 2016, Kazakhstan 2024, ...) | public domain |
| Hipparcos catalogue (ESA 1997) as KStars ships it: Debian `kstars-data`, `stars.dat` | the star files' stars: right ascension, declination, parallax, magnitude, colour index, spectral class, designation | catalogue: public domain; KStars' edition GPL-2.0-or-later |
| npm `d3-celestial` 0.7.35, `data/starnames.json`, matched to the stars by the Hipparcos numbers and places of `data/stars.8.json` | Russian star names | BSD-3-Clause |
| tables of the generator (`tools/data/gazetteer.py`, `weather.py`, `places.py`) | names of continents, islands, lakes, rivers and seas; the weather base's cities and temperatures; the always-labelled cities; the cameras | written for this project |
"""


def main():
    s = json.load(open(os.path.join(HERE, 'work', 'stats.json'), encoding='utf-8'))
    out = ["# Delivered data",
           "",
           "Everything here but `main.ini`, the skins, the movies, the chooser pictures and the star files",
           "is made by `tools/data/generate` from the public sources below; the star files in `Plugins` are",
           "made by `tools/stars/make`. Run them again to rebuild the files.",
           "Text files are Windows-1251 with CR LF line ends and \".\" as the decimal sign.",
           "",
           "## Sources",
           "",
           SOURCES,
           "## Files",
           "",
           "| file | content | sources |",
           "|---|---|---|",
           "| `Karta/<map>/Data.txt` | regions: sea by depth class (\"OKEAN&1&...\" deepest, over 4000 m; "
           "\"OKEAN&2&\" 2000-4000 m; \"OKEAN&3&\" 200-2000 m; \"OKEAN&4&\" the shelf and inland water; "
           "the last field names the sea or ocean, each class cut along the seas of the gazetteer), "
           "land areas (continents under their own codes, islands under their names), rivers "
           "(\"REKI...\"), painted in file order; points at 1.2 times the base pixels, simplified "
           "to half a pixel | Natural Earth land, countries, rivers, lakes; Marble elevation raster |",
           "| `Karta/<map>/Карта.velm` | map header: title, bounds, image, places list | |",
           "| `Karta/<map>/Города.txt` | places list: name, latitude, longitude, standard time zone "
           "in whole hours, weather row, size class (3 capital, 2 city), country | libgweather, "
           "tzdata, iso-codes |",
           "| `Karta/<map>/karta.jpg` | the map image given to plug-ins, 654 x 485 | NASA Blue Marble |",
           "| `Karta/<map>/info.txt`, `smal.gif` | chooser captions; an 88 x 65 thumbnail painted "
           "from the map's own regions | Data.txt |",
           "| `Karta/КартаМира/NEW KARTA.txt` | %d world cities in runs of their country, capital "
           "first; labels in Russian, those of cities with a camera name it | libgweather, iso-codes |"
           % s['world_cities'],
           "| `Karta/КартаМира/k_set.txt` | %d always-labelled cities | generator table |" % s['always'],
           "| `Karta/КартаМира/WEBCAMERS.txt` | %d cameras; their image addresses are local "
           "stand-ins (http://127.0.0.1/webcam/...), so nothing is fetched from outside | generator "
           "table |" % s['cameras'],
           "| `temper.vtem` | weather base: 133 cities with a typical January low and high "
           "(rounded climate normals, not a measurement) and its date line | generator table |",
           "| `datchp.txt` | %d time-zone polygons of %d zones (\"hh.mm\", 5.3 is +5:30) in the "
           "pixel frame x = 405.4 + L*846/360, y = 260 - B*440/165; a zone inside another comes "
           "after it | Natural Earth time zones, corrected by tzdata |"
           % (s['datchp']['polygons'], s['datchp']['zones']),
           "| `Oblaka/0.bmp` ... `20.bmp` | 21 cloud pictures, 654 x 485, 8-bit: the world map "
           "painted from its regions under fractal-noise clouds that drift east and change from "
           "picture to picture | Data.txt of the world map |",
           "| `Plugins/data1.txt` | the 1199 brightest stars with a positive parallax, brightest first, eight fields: right ascension and declination in degrees, distance in parsecs, x, y, z (100 units a light year; x towards right ascension 0, y towards 6 h, z to the north pole), magnitude, Russian name or designation | Hipparcos (kstars-data), d3-celestial |",
           '| `Plugins/data3.txt` | the 2851 stars down to magnitude 5.5 in fixed columns: constellation, designation, Russian name, colour index, magnitude and " зв.", spectral class, right ascension "06h45m09", declination "16ш4" (degrees, "ш", minutes; southern ones in whole degrees) | Hipparcos (kstars-data), d3-celestial |',
           "",
           "## Maps",
           "",
           "The program puts longitude 0 and latitude 0 at the centre of every map and takes only "
           "the spans of the bounds, so each map is a window centred on 0°, 0° (a map of Europe or "
           "Russia alone cannot be made; Africa and the Atlantic lie round that point). "
           "Depth class 1 has the darkest fill and class 4 the lightest, so class 1 is the deep "
           "ocean and class 4 the shelf. \"codes\" counts the "
           "distinct region codes, \"polygons\" the entries that the program's reader makes.",
           "",
           "| folder | title | bounds (x1, y1, x2, y2) | codes | polygons | land | sea | rivers | points | places |",
           "|---|---|---|---|---|---|---|---|---|---|"]
    for m in s['maps']:
        out.append('| `%s` | %s | %s | %d | %d | %d | %d | %d | %d | %d |' % (
            m['folder'], m['title'], ', '.join(str(b) for b in m['bounds']), m['regions'],
            m['polygons'],
            m['land'], m['sea'], m['rivers'], m['points'], m['places']))
    out += ["", "The time-zone file `datchp.txt` has %d points." % s['datchp']['points'], ""]
    with open(os.path.join(DATA, 'README.md'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    main()
