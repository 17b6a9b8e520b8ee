#pragma once
// The Animals plug-in's picture: animals of the world over their continents on a world map.
#include <QImage>
#include <QPolygonF>
#include <QString>
#include <QVector>

// 411 x 299; the page shows the left 285 x 299, which holds the whole world, and the rest
// continues the map. clipart is the folder of the Open Clip Art Library's SVG files; render
// turns one into an image of the width asked (null when it fails).
using RenderSvg = QImage (*)(const QString& svgPath, int width);
QImage DrawAnimals(const QVector<QPolygonF>& land, const QString& clipart, RenderSvg render);
