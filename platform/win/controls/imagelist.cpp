#include "platform/win/controls/imagelist.h"

#include "platform/vb/error.h"

namespace win {

const gdi::Picture& ImageList::ListImage(int index) const
{
    if (index < 1 || index > Count())
        vb::Raise(35600, QStringLiteral("Index out of bounds"));
    return images_[static_cast<size_t>(index - 1)];
}

}  // namespace win
