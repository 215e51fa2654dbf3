/*
 * Turns sRGB colours into how they look under full dichromacy or in greyscale, and measures how
 * different two images look under one of these visions. For the three dichromacies, each pixel is
 * decoded to linear light, multiplied by the vision's matrix and encoded back; greyscale instead
 * weights the encoded channels. DifferingShare simulates both images, converts each pair of pixels
 * at the same position to CIELAB and counts the pairs whose CIE76 distance reaches the noticeable
 * threshold. InCell puts a tile on a fixed black 20×20 background, so the tiles being compared
 * have the same size.
 */
#include "tools/art/colour_vision.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for Simulation of
// Color Vision Deficiency", the matrices for severity 1.0 (full dichromacy), written down from
// the paper's table. They act on linear RGB.
constexpr Matrix Protanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix Deuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix Tritanopia{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

// sRGB decoding with a linear segment near black; for example, 0.5 decodes to about 0.214.
double ToLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double FromLinear(double v) {
    // The matrices have negative entries, so a product can fall outside 0 to 1 and is clamped
    // before encoding.
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

int Byte(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Only the colour channels are used, and the result is always opaque.
QRgb Through(const Matrix& m, QRgb colour) {
    const std::array<double, 3> linear{ToLinear(qRed(colour) / 255.0),
                                       ToLinear(qGreen(colour) / 255.0),
                                       ToLinear(qBlue(colour) / 255.0)};
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < 3; ++row) {
        double sum = 0;
        for (std::size_t column = 0; column < 3; ++column)
            sum += m[row][column] * linear[column];
        out[row] = Byte(FromLinear(sum));
    }
    return qRgb(out[0], out[1], out[2]);
}

// Above (6/29)³, about 0.008856, this is a cube root; below it, a straight line keeps the curve
// continuous.
double LabF(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

} // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Greyscale:
        // Greyscale, and any value outside the listed cases, falls through to the luma below.
        break;
    }
    return "greyscale";
}

QRgb Simulated(QRgb colour, Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return Through(Protanopia, colour);
    case Vision::Deuteranopia:
        return Through(Deuteranopia, colour);
    case Vision::Tritanopia:
        return Through(Tritanopia, colour);
    case Vision::Greyscale:
        break;
    }
    // Rec. 709 luma: the weights applied to the gamma-encoded channels.
    const int luma =
        Byte((0.2126 * qRed(colour) + 0.7152 * qGreen(colour) + 0.0722 * qBlue(colour)) / 255.0);
    // The weights sum to 1, so white stays 255 and black stays 0.
    return qRgb(luma, luma, luma);
}

QImage Simulated(const QImage& picture, Vision vision) {
    // Converting to RGB32 makes pixel() return opaque colours for any source format.
    QImage seen = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            seen.setPixel(x, y, Simulated(seen.pixel(x, y), vision));
    return seen;
}

Lab ToLab(QRgb colour) {
    const double r = ToLinear(qRed(colour) / 255.0), g = ToLinear(qGreen(colour) / 255.0),
                 b = ToLinear(qBlue(colour) / 255.0);
    // sRGB to XYZ, D65 white, each relative to the white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    // L runs from 0 to 100; white gives fy = 1 and so L = 100.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE76(QRgb first, QRgb second) {
    const Lab a = ToLab(first), b = ToLab(second);
    return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

double DifferingShare(const QImage& first, const QImage& second, Vision vision) {
    const QImage a = Simulated(first, vision), b = Simulated(second, vision);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (DeltaE76(a.pixel(x, y), b.pixel(x, y)) >= NoticeableDeltaE) ++differing;
    // The result is a fraction from 0 to 1 of the first image's pixels.
    return static_cast<double>(differing) / (a.width() * a.height());
}

QImage InCell(const QImage& tile) {
    // Larger tiles are cropped and smaller ones are padded with black to the right and below.
    QImage cell(20, 20, QImage::Format_RGB32);
    cell.fill(Qt::black);
    QPainter painter(&cell);
    QImage plain = tile;
    // With a ratio of 1, the painter draws one tile pixel per cell pixel instead of rescaling by
    // the tile's ratio.
    plain.setDevicePixelRatio(1);
    painter.drawImage(0, 0, plain);
    return cell;
}

} // namespace art
