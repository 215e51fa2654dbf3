// A line from a peer on the single-copy socket, any bytes: reading it must not crash, an edit
// request names an absolute path without NUL, and what a later copy would send for that path
// reads back as the same path.
#include "app/copy_request.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const grelk::CopyRequest request = grelk::ReadCopyRequest(line);
    if (request.What != grelk::CopyRequest::Kind::None && !grelk::MayBeCopyRequest(line))
        std::abort();
    if (request.What != grelk::CopyRequest::Kind::Edit) return 0;
    if (!request.Path.startsWith(QLatin1Char('/')) || request.Path.contains(QChar(u'\0')))
        std::abort();
    const QByteArray again = grelk::EditLine(request.Path);
    if (again.isEmpty() || grelk::ReadCopyRequest(again).Path != request.Path) std::abort();
    return 0;
}
