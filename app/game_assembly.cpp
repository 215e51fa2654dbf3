/*
 * Builds playable games from their parts. AssembledGame owns a QtGameTimer whose ticks call
 * Game::Tick, the Game itself, and a connection that keeps the quick-turn and position-sound
 * settings in step with LivePreferences. GameAssembly puts one game over the main window, which
 * serves as screen, timer owner and preference source, and adds LevelCommands. PracticeGames gives
 * the level editor a maker of PracticeGame objects, each an AssembledGame over its own random
 * generator and a score store that keeps nothing. Carry and TakeOver move a game, its field
 * pictures and any held moment to a window built anew.
 */
#include "app/game_assembly.h"

#include "app/level_commands.h"
#include "flow/random_generator.h"
#include "preferences/live_preferences.h"
#include "ui/steering_keys.h"

namespace grelk {

namespace {

// A practice game's table: empty, and nothing is ever kept.
class NoScoreStore final : public ScoreStore {
public:
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override {
        // Every read gets one empty text per key asked for, so the table always reads as empty.
        return {std::vector<QString>(keys.size()), {}, false};
    }
    QString WriteAll(const std::vector<StoreValue>& /*values*/) override { return {}; }
    StoreCopy KeepCopy() override { return {}; }
};

class PracticeGame final : public SteeredGame {
public:
    PracticeGame(Screen& screen, QObject& owner, Sounds& sounds,
                 const std::filesystem::path& folder, const LivePreferences& preferences)
        : played(screen, owner, sounds, random, store, folder, preferences) {
        // The game is pointed at folder right after it is built, before anything can start it.
        played.TheGame().PlayLevelsFrom(folder);
    }
    Game& TheGame() override { return played.TheGame(); }
    void KeyPressed(int key, quint32 scanCode) override { played.KeyPressed(key, scanCode); }

private:
    // Declared before played, so random and store are built before the AssembledGame that takes
    // references to them, and destroyed after it.
    RandomGenerator random;
    NoScoreStore store;
    AssembledGame played;
};

} // namespace

// Members are built in declaration order: the timer comes before game, which takes it by
// reference. The tick lambda names game, but timeouts only arrive from the event loop, after
// construction has finished.
AssembledGame::AssembledGame(Screen& screen, QObject& owner, Sounds& sounds, Random& random,
                             ScoreStore& store, std::filesystem::path programFolder,
                             const LivePreferences& livePreferences)
    : preferences(livePreferences), timer(owner, [this] { game.Tick(); }),
      game(screen, timer, sounds, random, store, std::move(programFolder)) {
    // The second quick turn is kept, and the position sounds heard, as the preferences in force
    // say, wherever a worm is steered.
    game.SetKeepQuickTurn(preferences.Values().KeepQuickTurn);
    game.SetPositionSounds(preferences.Values().PositionSounds);
    // This connection has no context object, so the destructor must cut it; otherwise a later
    // Changed would call into a destroyed game.
    quickTurn = QObject::connect(&preferences, &LivePreferences::Changed,
                                 [this](const Preferences& values) {
                                     game.SetKeepQuickTurn(values.KeepQuickTurn);
                                     game.SetPositionSounds(values.PositionSounds);
                                 });
}

AssembledGame::~AssembledGame() {
    QObject::disconnect(quickTurn);
}

void AssembledGame::KeyPressed(int key, quint32 scanCode) {
    // Keys are mapped through the preferences in force at each press, so a changed binding applies
    // at once.
    game.KeyDown(SteeringCommandFor(preferences.Values(), key, scanCode));
}

PracticeGameMaker PracticeGames(Sounds& sounds, const LivePreferences& preferences) {
    // Captures sounds and preferences by reference, so both must outlive the maker and every game
    // it makes.
    return [&sounds, &preferences](Screen& screen, QObject& owner,
                                   const std::filesystem::path& folder) {
        return std::make_unique<PracticeGame>(screen, owner, sounds, folder, preferences);
    };
}

GameAssembly::GameAssembly(Sounds& sounds, Random& random, ScoreStore& store,
                           std::filesystem::path programFolder)
    : played(window, window, sounds, random, store, std::move(programFolder),
             window.Preferences()) {
    window.Attach(played);
    levels = new LevelCommands(window, played.TheGame(), sounds);
}

CarriedPlay GameAssembly::Carry() {
    return {TheGame().Carry(), window.Field().Pictures(), window.HeldAtZoom()};
}

bool GameAssembly::TakeOver(const CarriedPlay& carried) {
    // If the game refuses the carried state, the field and the held moment are left untouched.
    if (!TheGame().TakeOver(carried.Game)) return false;
    window.Field().PaintAgain(carried.Pictures);
    window.HoldOn(carried.Held);
    return true;
}

} // namespace grelk
