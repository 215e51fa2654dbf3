#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <functional>

namespace art {

// The sizes a desktop's hicolor icon theme looks for first.
inline constexpr std::array<int, 8> DesktopIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Draws the window icon's subject at every desktop icon size into
// <folder>/desktop_icons/<size>.png; the build installs them into the hicolor theme.
void WriteDesktopIcons(const QString& folder, const std::function<QImage(int size)>& draw);

} // namespace art
