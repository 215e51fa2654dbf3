#pragma once

#include <Qt>

namespace grelk {

// A fixed-size tool window without a close, minimise or maximise box.
inline constexpr Qt::WindowFlags ToolDialogFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace grelk
