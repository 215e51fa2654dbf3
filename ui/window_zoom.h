#pragma once

#include <QSize>
#include <QSizeF>

namespace grelk {

// The main window's client area at 100 %, in pixels.
inline constexpr QSize WindowAtActualSize(603, 475);

// The largest whole number of times `content` fits into `room` both ways, at least 1 and at most
// `most`. For the window's zoom, `room` is the screen's free area in pixels at 100 %; for the
// full-screen field, the screen in pixels of the zoom in force.
int LargestWholeScale(QSize room, QSize content, int most);

// The whole zoom that keeps the window its size in inches on a screen of `pixels` that measures
// `millimetres` (the window's sizes assume 96 pixels to the inch), within what fits `room` (the
// screen's free area) and at most `most`. At least 1; 1 where the screen's size is not known.
int ZoomForDensity(QSize pixels, QSizeF millimetres, QSize room, int most);

// The zoom a player who asked for `wanted` gets on a screen where at most `largest` fits.
int ZoomInForce(int wanted, int largest);
// Zoom In and Zoom Out: the next whole step up, within what fits, or down, never below 100 %.
int ZoomedIn(int current, int largest);
int ZoomedOut(int current);

// The zoom the application was built at, for what must know it: the window manager's frames
// do not grow with the zoom, so a window sized from outside subtracts them at their 100 % size.
void SetApplicationZoom(int zoom);
int ApplicationZoom();

} // namespace grelk
