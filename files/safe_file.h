#pragma once

#include "files/read_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace grelk {

// One safe way to keep a file of the player's: the top-ten store, the preferences, the levels,
// the lock files and the temporary folders all go through here.
//
// - A file is read only if it is a regular file, judged on the opened descriptor (opened
//   without waiting, so a named pipe never holds the game), and never past a bound, whatever
//   the file system reports, before any parser sees it.
// - A file is written all or nothing: a new file beside it, flushed and checked, then renamed
//   over the old. A link is followed to a regular file only: its target is replaced and the
//   link kept. A device, a named pipe, a socket or a folder is refused.
// - Private files are staged only in a folder that belongs to the user and to no one else.
// - Names are bytes, as the system has them, so a name that is not UTF-8 still reaches its
//   file; where Qt's classes cannot reach such a name, it is refused in words.
// - Every failure comes back in words the player can be shown.

// A name typed or chosen in the program, in the system's encoding.
FilePath PathOf(const QString& name);
// A name as a player reads it (a byte that is no character shows as a replacement character).
QString ShownName(const FilePath& path);

// Why `read` failed, in words ("it is a named pipe, not a file"); empty when it did not.
QString ReadFailureWords(const TextRead& read);

// Whether a write makes the folder its file goes in.
enum class MissingFolder { Refuse, Make };

// Replaces the file at `path` (or the regular file its links lead to) with `bytes`, all or
// nothing. Empty on success, else why not, in words.
QString WriteWholeFile(const FilePath& path, QByteArrayView bytes,
                       MissingFolder folder = MissingFolder::Refuse);

// Where a write to `path` would go: the name itself, or the regular file its links lead to.
struct WriteTarget {
    FilePath Path;
    // Why nothing may be written there, in words; empty when it may.
    QString Failure;
};
WriteTarget FindWriteTarget(const FilePath& path);

// Why a lock file at `path` must not be used, in words: anything there but a regular file (a
// named pipe would hold the lock's reader for ever). Empty when it may be used.
QString LockFileFault(const FilePath& path);
// Why no new file can be made at `path` (which must not exist yet), in the system's words, found
// by making one and removing it again; empty when one can.
QString WhyNoFileCanBeMade(const FilePath& path);

// The user's private runtime folder (Qt's, which falls back when the system's belongs to
// someone else), used only while it belongs to the user and no one else may enter it; else the
// game's private folder under the user's cache. Empty, with `why` set, when there is neither.
QString UserPrivateFolder(QString* why = nullptr);

// Qt's own per-user settings (QtProject.conf, which every file dialog reads as it opens) stay
// where Qt keeps them only while the file there is a regular file of a sensible size, or none;
// else Qt is pointed at UserPrivateFolder(). Call before any dialog. What was done, in words;
// empty when nothing was.
QString KeepQtSettingsSafe();

// A new folder of the user's own, in UserPrivateFolder(), removed with what it holds when this
// goes. Its name is `prefix` and six characters.
class PrivateFolder {
public:
    explicit PrivateFolder(const QString& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool Valid() const { return failure.isEmpty(); }
    // Why no folder could be made, in words.
    const QString& Failure() const { return failure; }
    QString Path() const;
    // The name of a file in the folder.
    QString PathTo(const QString& name) const;
    // Removes every folder still made, for a program about to leave without unwinding (on a
    // signal, say), so none stays behind in the user's folder.
    static void RemoveAll();

private:
    std::unique_ptr<QTemporaryDir> folder;
    QString failure;
};

} // namespace grelk
