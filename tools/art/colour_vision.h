#pragma once

// How a picture looks to a player who sees no red, no green or no blue, or no colour at all,
// and how far apart two pictures are to that player: the measure the tiles are drawn to pass.

#include <QImage>
#include <QRgb>

#include <array>

namespace art {

enum class Vision { Protanopia, Deuteranopia, Tritanopia, Greyscale };

inline constexpr std::array<Vision, 4> AllVisions{Vision::Protanopia, Vision::Deuteranopia,
                                                  Vision::Tritanopia, Vision::Greyscale};

const char* VisionName(Vision vision);

// One sRGB colour as `vision` sees it, in sRGB.
QRgb Simulated(QRgb colour, Vision vision);
QImage Simulated(const QImage& picture, Vision vision);

struct Lab {
    double l, a, b;
};
Lab ToLab(QRgb colour);
// CIE76: the straight distance in L*a*b*.
double DeltaE76(QRgb first, QRgb second);

// A pixel differs to the eye from this CIE76 distance on.
inline constexpr double NoticeableDeltaE = 15.0;
// Two tiles are told apart when at least this share of the cell's pixels differ.
inline constexpr double DistinctShare = 0.20;

// The share of pixels of two pictures of one size that differ by `NoticeableDeltaE` or more,
// both seen with `vision`.
double DifferingShare(const QImage& first, const QImage& second, Vision vision);

// A tile as the play field shows it: painted from the top-left corner of a black 20 × 20 cell
// (pictures smaller than a cell leave the rest black).
QImage InCell(const QImage& tile);

} // namespace art
