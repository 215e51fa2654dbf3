#pragma once

#include "common/ports.h"

#include <QtGlobal>

#include <filesystem>
#include <functional>
#include <memory>

class QObject;

namespace grelk {

class Game;

// A game put together for a window by the app layer: the Game over the window's screen, its
// timer, and the player's keys and quick-turn setting. The windows steer it; they never build one.
class SteeredGame {
public:
    virtual ~SteeredGame() = default;
    virtual Game& TheGame() = 0;
    // A key pressed over the field: steers as the player's preferences say.
    virtual void KeyPressed(int key, quint32 scanCode) = 0;
};

// Builds a practice game over `screen`, its timer a child of `owner`, that plays the levels of
// `folder` and never touches the top-ten table. The app layer hands one to the level editor.
using PracticeGameMaker = std::function<std::unique_ptr<SteeredGame>(
    Screen& screen, QObject& owner, const std::filesystem::path& folder)>;

} // namespace grelk
