#pragma once

class QKeyEvent;

namespace grelk {

// The game speaks in the classic virtual key codes: 32 Space, 37 to 40 the cursor keys,
// letters and digits as their upper-case character codes. Keys without a code give 0.
int VirtualKeyCode(int qtKey);
int ShiftState(const QKeyEvent& event);

} // namespace grelk
