/*
 * Looks at and removes names inside one folder through a descriptor held open on it, so each
 * fstatat and unlinkat stays relative to that folder. The constructor refuses a link or a
 * non-folder, which leaves the descriptor invalid.
 */
#include "files/held_folder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace grelk {

HeldFolder::HeldFolder(const QString& path)
    : fd(::open(QFile::encodeName(path).constData(),
                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}

QString HeldFolder::ClearForWrite(const std::string& name) const {
    struct stat info {};
    if (::fstatat(fd.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
    // A missing name needs nothing, and files and folders stay. Links, pipes, devices and sockets
    // go.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return Remove(name);
    return {};
}

bool HeldFolder::HoldsPlainFile(const std::string& name) const {
    struct stat info {};
    return ::fstatat(fd.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode);
}

QStringList HeldFolder::RemoveWhere(
    const std::function<bool(const std::string& name, const struct stat& info)>& doomed) const {
    // fdopendir takes its descriptor and closedir closes it, so it is given a duplicate and the
    // held one stays open.
    FileDescriptor listed(fd.Valid() ? ::dup(fd.Get()) : -1);
    DIR* entries = listed.Valid() ? ::fdopendir(listed.Get()) : nullptr;
    if (!entries) return {};
    // The listing owns the duplicate now.
    listed.Release();
    // Names are gathered before any removal, so unlinking does not disturb the directory walk.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat info {};
        // An entry that vanished since listing is skipped. "." and ".." are folders, dropped next.
        if (::fstatat(fd.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode)) continue;
        if (doomed(name, info)) names.push_back(name);
    }
    ::closedir(entries);
    QStringList failures;
    for (const std::string& name : names)
        if (QString why = Remove(name); !why.isEmpty()) failures << why;
    return failures;
}

QString HeldFolder::Remove(const std::string& name) const {
    // A flag of 0 makes unlinkat refuse folders.
    if (::unlinkat(fd.Get(), name.c_str(), 0) == 0) return {};
    return QStringLiteral("%1 %2").arg(QString::fromStdString(name),
                                       QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace grelk
