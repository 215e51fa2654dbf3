/*
 * Draws the icon at each size in DesktopIconSizes with the caller's function, checks it came out
 * square at that size, and saves it as <folder>/desktop_icons/<size>.png. Any failure throws,
 * leaving sizes already written in place.
 */
#include "desktop_icons.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace art {

void WriteDesktopIcons(const QString& folder, const std::function<QImage(int size)>& draw) {
    const QDir root(folder);
    if (!root.mkpath(QStringLiteral("desktop_icons")))
        throw std::runtime_error("cannot create the desktop_icons folder in " +
                                 folder.toStdString());
    for (const int size : DesktopIconSizes) {
        const QImage icon = draw(size);
        if (icon.width() != size || icon.height() != size)
            throw std::logic_error("the desktop icon came out at the wrong size");
        const QString path = root.filePath(QStringLiteral("desktop_icons/%1.png").arg(size));
        QSaveFile file(path);
        // QSaveFile only replaces the file on commit, so a failed encode leaves any earlier icon
        // untouched.
        if (!file.open(QIODevice::WriteOnly) || !icon.save(&file, "PNG") || !file.commit())
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace art
