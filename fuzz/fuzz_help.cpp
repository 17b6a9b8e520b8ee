// The help file.
#include "fuzz/harness.h"
#include "platform/media/htmlhelp.h"

void fuzz::One(const QByteArray& input)
{
    media::ParseHelp(QString::fromUtf8(input));
}
