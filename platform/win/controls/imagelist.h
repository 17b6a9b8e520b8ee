#pragma once
// ImageList: pictures for a tree's or list's items, numbered from 1 as the common controls
// number them. A number outside the list is error 35600 ("Index out of bounds").
#include "platform/gdi/picture.h"

#include <vector>

namespace win {

class ImageList {
public:
    void Add(const gdi::Picture& picture) { images_.push_back(picture); }
    int Count() const { return static_cast<int>(images_.size()); }
    const gdi::Picture& ListImage(int index) const;
    void Clear() { images_.clear(); }

private:
    std::vector<gdi::Picture> images_;
};

}  // namespace win
