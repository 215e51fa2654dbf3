#pragma once

#include "files/file_descriptor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include <sys/stat.h>

namespace grelk {

// A folder of the player's held open, so that what is looked at or removed by name is in that
// folder and nowhere else. A folder that is a link (or no folder) is not held: Valid is false.
class HeldFolder {
public:
    explicit HeldFolder(const QString& path);

    bool Valid() const { return fd.Valid(); }

    // A name that is to hold a plain file: a link, a pipe or a device put in its place is
    // removed (the name, never what a link leads to), so a write never lands outside the folder
    // or waits on a pipe. A folder there stays and the write fails. Returns why a removal
    // failed ("name: reason"), or an empty text.
    QString ClearForWrite(const std::string& name) const;
    // Whether `name` is a plain file in the folder (not a link to one).
    bool HoldsPlainFile(const std::string& name) const;
    // Removes every entry but folders that `doomed` picks, told its name and what it is (a link
    // as a link); removes nothing when the folder cannot be listed. Returns why each removal
    // that failed did ("name: reason").
    QStringList RemoveWhere(
        const std::function<bool(const std::string& name, const struct stat& info)>& doomed) const;

    // Removes `name` from the folder (the name, never what a link leads to; never a folder).
    // Returns why it failed ("name: reason"), or an empty text.
    QString Remove(const std::string& name) const;

private:
    FileDescriptor fd;
};

} // namespace grelk
