#pragma once
// ImageList: pictures for a tree's or list's items, numbered from 1 as the common controls
// number them. A number outside the list is error 35600 (index out of bounds). Icon gives a
// picture with its MaskColor pixels transparent while UseMaskColor is on (VB's defaults: on,
// silver).
#include "platform/gdi/picture.h"

#include <QIcon>
#include <vector>

namespace win {

class ImageList {
public:
    void Add(const gdi::Picture& picture) { images_.push_back(picture); }
    int Count() const { return static_cast<int>(images_.size()); }
    const gdi::Picture& ListImage(int index) const;
    void Clear() { images_.clear(); }

    QIcon Icon(int index) const;
    qint32 MaskColor() const { return maskColor_; }
    void SetMaskColor(qint32 color) { maskColor_ = color; }
    bool UseMaskColor() const { return useMaskColor_; }
    void SetUseMaskColor(bool on) { useMaskColor_ = on; }

private:
    std::vector<gdi::Picture> images_;
    qint32 maskColor_ = 0xC0C0C0;
    bool useMaskColor_ = true;
};

}  // namespace win
