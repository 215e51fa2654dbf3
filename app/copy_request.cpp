#include "app/copy_request.h"

#include <QFile>

#include <algorithm>

namespace grelk {

namespace {
const QByteArray ComeForward = QByteArrayLiteral("come forward\n");
// "edit ", then the path percent-encoded, so it keeps to one line whatever bytes it holds.
const QByteArray EditPrefix = QByteArrayLiteral("edit ");
const QByteArray WatchPrefix = QByteArrayLiteral("watch ");

QByteArray PathLine(const QByteArray& prefix, const QString& absolutePath) {
    const QByteArray path = QFile::encodeName(absolutePath);
    if (!path.startsWith('/')) return {};
    const QByteArray line = prefix + path.toPercentEncoding("/") + '\n';
    return line.size() <= MaxCopyRequestBytes ? line : QByteArray();
}
} // namespace

QByteArray ComeForwardLine() {
    return ComeForward;
}

QByteArray EditLine(const QString& absolutePath) {
    return PathLine(EditPrefix, absolutePath);
}

QByteArray WatchLine(const QString& absolutePath) {
    return PathLine(WatchPrefix, absolutePath);
}

bool MayBeCopyRequest(const QByteArray& start) {
    const auto agrees = [&start](const QByteArray& known) {
        const qsizetype length = std::min(start.size(), known.size());
        return start.left(length) == known.left(length);
    };
    return start.size() <= MaxCopyRequestBytes &&
           (agrees(ComeForward) || agrees(EditPrefix) || agrees(WatchPrefix));
}

CopyRequest ReadCopyRequest(const QByteArray& line) {
    if (line == ComeForward) return {CopyRequest::Kind::ComeForward, {}};
    const bool edit = line.startsWith(EditPrefix);
    if (line.size() > MaxCopyRequestBytes || !(edit || line.startsWith(WatchPrefix)) ||
        !line.endsWith('\n'))
        return {};
    const QByteArray& prefix = edit ? EditPrefix : WatchPrefix;
    const QByteArray encoded = line.mid(prefix.size(), line.size() - prefix.size() - 1);
    if (encoded.contains('\n')) return {};
    const QByteArray path = QByteArray::fromPercentEncoding(encoded);
    // Only an absolute path is taken: the running copy's working folder is not the asker's.
    if (!path.startsWith('/') || path.contains('\0')) return {};
    // A name whose bytes no text holds would reach a file of a look-alike name instead.
    const QString name = QFile::decodeName(path);
    if (QFile::encodeName(name) != path) return {};
    return {edit ? CopyRequest::Kind::Edit : CopyRequest::Kind::Watch, name};
}

} // namespace grelk
