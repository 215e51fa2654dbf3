#include "app/copy_request.h"

#include <QFile>

#include <algorithm>

namespace grelk {

namespace {
const QByteArray ComeForward = QByteArrayLiteral("come forward\n");
// "edit ", then the path percent-encoded, so it keeps to one line whatever bytes it holds.
const QByteArray EditPrefix = QByteArrayLiteral("edit ");
} // namespace

QByteArray ComeForwardLine() {
    return ComeForward;
}

QByteArray EditLine(const QString& absolutePath) {
    const QByteArray path = QFile::encodeName(absolutePath);
    if (!path.startsWith('/')) return {};
    const QByteArray line = EditPrefix + path.toPercentEncoding("/") + '\n';
    return line.size() <= MaxCopyRequestBytes ? line : QByteArray();
}

bool MayBeCopyRequest(const QByteArray& start) {
    const auto agrees = [&start](const QByteArray& known) {
        const qsizetype length = std::min(start.size(), known.size());
        return start.left(length) == known.left(length);
    };
    return start.size() <= MaxCopyRequestBytes && (agrees(ComeForward) || agrees(EditPrefix));
}

CopyRequest ReadCopyRequest(const QByteArray& line) {
    if (line == ComeForward) return {CopyRequest::Kind::ComeForward, {}};
    if (line.size() > MaxCopyRequestBytes || !line.startsWith(EditPrefix) || !line.endsWith('\n'))
        return {};
    const QByteArray encoded = line.mid(EditPrefix.size(), line.size() - EditPrefix.size() - 1);
    if (encoded.contains('\n')) return {};
    const QByteArray path = QByteArray::fromPercentEncoding(encoded);
    // Only an absolute path is taken: the running copy's working folder is not the asker's.
    if (!path.startsWith('/') || path.contains('\0')) return {};
    // A name whose bytes no text holds would reach a file of a look-alike name instead.
    const QString name = QFile::decodeName(path);
    if (QFile::encodeName(name) != path) return {};
    return {CopyRequest::Kind::Edit, name};
}

} // namespace grelk
