#pragma once

#include <functional>

class QWidget;

namespace grelk {

// Runs `work` once, just after `window` has first been painted on the screen: work the player
// need not wait for before seeing the window. Should the window never be shown (started
// minimised, say), the work runs after `patienceMs` all the same.
void AfterFirstPaint(QWidget& window, std::function<void()> work, int patienceMs = 1000);

} // namespace grelk
