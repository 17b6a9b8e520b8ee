// Movies: the reader, then one paint of the first frame when the movie is accepted.
#include "fuzz/harness.h"
#include "platform/flash/movie_parser.h"
#include "platform/flash/shockwave_flash.h"

#include <QImage>

void fuzz::One(const QByteArray& input)
{
    const flash::LoadResult r = flash::ParseMovie(input, Folder().path(), QStringLiteral("m.swf"));
    if (!r.movie || r.movie->size.width() * r.movie->size.height() > 1e6)
        return;
    const QString path = Write(QStringLiteral("m.swf"), input);
    flash::ShockwaveFlash player;
    player.resize(r.movie->size.toSize());
    player.SetMovie(path);
    QImage image(player.size(), QImage::Format_ARGB32);
    player.render(&image);
}
