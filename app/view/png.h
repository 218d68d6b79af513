#pragma once

#include <QByteArray>
#include <QImage>

namespace tesmo {

// The PNG file of an image, as 8-bit RGB without alpha, written for speed: rows go to
// deflate unfiltered at its fastest level. On a page of flat colours this is also smaller
// than the adaptive filters of the general encoder. An empty image gives an empty result.
QByteArray encodePng(const QImage& image);

} // namespace tesmo
