#pragma once
// The map folders under Karta and the cloud pictures laid over the world map: read by the map
// chooser at start-up and on a click, kept in the module for the run.
#include "core/modul1.h"
#include "platform/gdi/picture.h"

#include <QString>

namespace Модуль1 {

// The folder that holds the map folders, with its closing "\".
QString KartaFolder();

// The seven lines of the header "Карта.velm" of a map folder, the image and places list names
// made absolute under the folder.
KartaHeadRec ReadKartaHead(const QString& Folder);

// Oblaka\0.bmp to 20.bmp into MasOblPic: each is checked now and read again when first shown,
// since most runs never show one.
void LoadClouds();

// A cloud picture, a picture of the whole world, as it lies over the open map of width x height
// pixels: on a map of the world's bounds the picture itself; on any other the part of it inside
// the map's bounds, scaled to the map. Where the bounds reach past the world the picture is
// transparent.
gdi::Picture CloudsOverMap(const gdi::Picture& world, int width, int height);

}  // namespace Модуль1
