/*
 * Compares two images pixel by pixel after converting both to premultiplied ARGB32, so a
 * difference of storage format alone never fails the check; the first size mismatch or differing
 * pixel is reported.
 */
#pragma once

#include <QImage>

#include <gtest/gtest.h>

namespace grelk::testing {

// Pixel for pixel as they are composed, whatever the formats of the two images.
inline ::testing::AssertionResult SamePixels(const QImage& actualImage,
                                             const QImage& expectedImage) {
    // A null expected image fails outright, so a picture that could not be loaded is never
    // compared with an empty result.
    if (expectedImage.isNull()) return ::testing::AssertionFailure() << "no expected picture";
    const QImage actual = actualImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = expectedImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height();
    // Rows are scanned from the top and the first differing pixel ends the loop, so the message
    // names only that one point.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure() << "differs at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

} // namespace grelk::testing
