#pragma once

#include <QByteArray>
#include <QString>

namespace grelk {

// What a later copy of the game asks of the running one over the single-copy socket: one line.
struct CopyRequest {
    enum class Kind {
        None,        // not a request: dropped unheard
        ComeForward, // bring the window forward
        Edit,        // open Path in the level editor
        Watch,       // watch the replay in Path
    };
    Kind What = Kind::None;
    // For Edit and Watch: an absolute path, free of NUL bytes.
    QString Path;
};

// The longest line a request may take: an edit (or a watch) of the longest path the system allows,
// every byte of it percent-encoded.
inline constexpr qsizetype MaxCopyRequestBytes = 6 + 3 * 4096 + 1;

// The line a later copy sends.
QByteArray ComeForwardLine();
// Empty when `absolutePath` is not absolute or too long to send.
QByteArray EditLine(const QString& absolutePath);
QByteArray WatchLine(const QString& absolutePath);

// Whether `start`, the first bytes a peer sent, may still become a request.
bool MayBeCopyRequest(const QByteArray& start);
// Reads one line as sent (its line end included). It came from outside: anything but the three
// requests, or an edit or a watch of a path that is not absolute, is None.
CopyRequest ReadCopyRequest(const QByteArray& line);

} // namespace grelk
