// A line from a peer on the single-copy socket, any bytes: reading it must not crash, an edit
// or watch request names an absolute path without NUL, and what a later copy would send for
// that path reads back as the same request.
#include "app/copy_request.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const grelk::CopyRequest request = grelk::ReadCopyRequest(line);
    if (request.What != grelk::CopyRequest::Kind::None && !grelk::MayBeCopyRequest(line))
        std::abort();
    const bool edit = request.What == grelk::CopyRequest::Kind::Edit;
    if (!edit && request.What != grelk::CopyRequest::Kind::Watch) return 0;
    if (!request.Path.startsWith(QLatin1Char('/')) || request.Path.contains(QChar(u'\0')))
        std::abort();
    const QByteArray again = edit ? grelk::EditLine(request.Path) : grelk::WatchLine(request.Path);
    const grelk::CopyRequest back = grelk::ReadCopyRequest(again);
    if (again.isEmpty() || back.Path != request.Path || back.What != request.What) std::abort();
    return 0;
}
