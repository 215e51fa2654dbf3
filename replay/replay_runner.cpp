/*
 * Plays a recorded game again through the real Game, with ports that draw, sound, time and store
 * nothing, and checks it against the recording. ReplayRunner owns a Parts, which builds the Game
 * over those ports and sets itself as the game's recorder, so the game's Started, Stepping,
 * LevelRead and Ended calls come back into Parts. Run checks the level files, sets the game up
 * from the replay's seed and carried state, then alternates Tick with applying the commands due at
 * the current step count, while Stepping compares each step with the recorded checkpoints. Only
 * the first difference is kept, and it stops the run; a game that reaches its end has its ending
 * compared with the recorded one.
 */
#include "replay/replay_runner.h"

#include "flow/game.h"
#include "flow/random_generator.h"
#include "playfield/level_file.h"
#include "replay/replay_feed.h"
#include "replay/replay_recorder.h"
#include "replay/replay_text.h"

#include <algorithm>
#include <utility>

namespace grelk {

namespace {

// The screen of a game nobody sees: it holds a crash or a level end exactly where the recorded
// game's screen did, and types the recorded name.
class UnseenScreen final : public Screen {
public:
    // Set by Parts to TakeHeld, so the game holds a crash or a level end only at a step where the
    // recording has a held command, and each hold answered yes uses up that command.
    std::function<bool()> Holds;
    // Copied from the replay's name, which may be empty.
    std::string Name;

    void PaintTile(int, int, int) override {}
    void ClearField() override {}
    void ShowScore(const QString&) override {}
    void ShowLevel(const QString&) override {}
    void ShowLivesText(const QString&) override {}
    void ShowLifeIcon(int, bool) override {}
    void ShowLevelCaption(const QString&) override {}
    void ShowLevelPanel(bool) override {}
    void SetPauseEnabled(bool) override {}
    void SetPausePressed(bool) override {}
    // Both holds are answered the same way, since the recording's held command does not say which
    // of the two it was.
    bool HoldCrash(int, int) override { return Holds(); }
    bool HoldLevelEnd(int) override { return Holds(); }
    void ShowMessage(const QString&) override {}
    // The recorded name is UTF-8, as the replay file keeps it.
    QString EnterName(int) override { return QString::fromStdString(Name); }
};

// Keeps the enabled flag and interval the game sets and never fires; the runner moves the game on
// by calling Tick itself.
class StillTimer final : public GameTimer {
public:
    void SetEnabled(bool on) override { enabled = on; }
    bool Enabled() const override { return enabled; }
    void SetInterval(int milliseconds) override { interval = milliseconds; }
    int Interval() const override { return interval; }

private:
    bool enabled = false;
    int interval = 0;
};

class SilentSounds final : public Sounds {
public:
    // Reports that no mixer could be set up; every other sound call does nothing.
    bool MixInit() override { return false; }
    void MixLoadWave(const std::string&, int) override {}
    void MixPlay(int, int) override {}
    void MixCloseAll() override {}
};

// A table that is always empty and never kept: a replay touches no player's scores.
class NoStore final : public ScoreStore {
public:
    // One empty value for each key asked for, so the game finds nothing stored and no real scores
    // are read.
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override {
        return {std::vector<QString>(keys.size()), {}, false};
    }
    QString WriteAll(const std::vector<StoreValue>&) override { return {}; }
    StoreCopy KeepCopy() override { return {}; }
};

// Text for a difference message, e.g. "score 120, level 3, lives 2, length 7, head at (4, 9)".
std::string Describe(const ReplayCheckpoint& c) {
    return "score " + std::to_string(c.Score) + ", level " + std::to_string(c.Level) + ", lives " +
           std::to_string(c.Lives) + ", length " + std::to_string(c.Length) + ", head at (" +
           std::to_string(c.HeadX) + ", " + std::to_string(c.HeadY) + ")";
}

// Keeps the ending's hyphen ("game-over"), unlike ResultLine, which turns it into a space.
std::string Describe(const GameResult& r) {
    return "score " + std::to_string(r.Score) + ", level " + std::to_string(r.Level) + ", lives " +
           std::to_string(r.Lives) + ", " + std::string(EndingWord(r.Ending));
}

} // namespace

// Reads each level the recording names from `folder` and compares its hash; the first file that
// cannot be read or differs ends the search, and files in the folder the recording never names are
// not looked at.
std::string LevelFilesDifference(const Replay& replay, const std::filesystem::path& folder) {
    for (const ReplayLevel& level : replay.Levels) {
        const TextRead read = ReadLevelText(folder / level.File);
        if (!read.Text)
            return "the level file " + level.File + " cannot be read from " + folder.string() + ".";
        if (LevelHash(*read.Text) != level.Hash)
            return "the level file " + level.File + " in " + folder.string() +
                   " differs from the one recorded.";
    }
    return {};
}

// Example: score 1230, level 7, a game-over ending and name "Ann" give "score 1230, level 7, game
// over, Ann"; an empty name adds nothing.
std::string ResultLine(const GameResult& result, const std::string& name) {
    std::string ending(EndingWord(result.Ending));
    for (char& c : ending)
        if (c == '-') c = ' ';
    std::string line = "score " + std::to_string(result.Score) + ", level " +
                       std::to_string(result.Level) + ", " + ending;
    if (!name.empty()) line += ", " + name;
    return line;
}

// The game run, its ports, and the checks made as it runs.
struct ReplayRunner::Parts final : GameRecorder {
    // The ports and programFolder are declared before game, so they are built before the Game that
    // is handed references to them; reordering the members would hand it unbuilt objects.
    Parts(const Replay& recorded, std::filesystem::path program,
          std::optional<std::filesystem::path> folder)
        : replay(recorded), programFolder(std::move(program)), levelFolder(std::move(folder)),
          game(screen, timer, sounds, generator, store, programFolder) {
        // The game's own levels are the program folder's; only a practice game's folder can be
        // stood in for.
        if (replay.LevelFolder.empty())
            levelFolder.reset();
        else if (!levelFolder)
            levelFolder = replay.LevelFolder;
        // The lambda keeps `this`, so Parts must stay where it is built; ReplayRunner holds it
        // through a unique_ptr and cannot be copied.
        screen.Name = replay.Name;
        screen.Holds = [this] { return TakeHeld(); };
    }

    // A reference: the Replay given to ReplayRunner must outlive it.
    const Replay& replay;
    std::filesystem::path programFolder;
    std::optional<std::filesystem::path> levelFolder;
    UnseenScreen screen;
    StillTimer timer;
    SilentSounds sounds;
    RandomGenerator generator;
    NoStore store;
    Game game;
    // Set through ReplayRunner::OnStep; empty means nobody is told.
    std::function<void(std::uint32_t, const Game&)> onStep;

    // Index of the first recorded command not yet used, shared by ApplyDue and TakeHeld so a held
    // command the screen takes is never also applied.
    std::size_t nextEvent = 0;
    std::size_t nextCheckpoint = 0;
    // How many times Stepping has run; commands and checkpoints whose Step equals it belong to the
    // present moment.
    std::uint32_t steps = 0;
    bool started = false;
    bool ended = false;
    GameResult result;
    std::string difference;
    // The score, level and lives seen at the previous step, so a change the recording has no
    // checkpoint for is caught.
    bool seen = false;
    std::int64_t lastScore = 0;
    std::int32_t lastLevel = 0;
    std::int32_t lastLives = 0;

    bool Failed() const { return !difference.empty(); }
    // Only the first difference is kept; later ones follow from it.
    void Fail(std::uint32_t step, const std::string& why) {
        if (!Failed()) difference = "step " + std::to_string(step) + ": " + why;
    }

    // The recorded game's screen held what this step brought: this one holds it too.
    bool TakeHeld() {
        // Only a held command that is next in order and due at this very step counts; one due
        // later is left for its step.
        if (nextEvent < replay.Events.size() && replay.Events[nextEvent].Step == steps &&
            replay.Events[nextEvent].Command == GameCommand::Held) {
            ++nextEvent;
            return true;
        }
        return false;
    }

    void Started(const GameStart&) override { started = true; }

    // Compares before counting the step. Example: a checkpoint at step 40 with score 50 fails if
    // the game has score 60 at step 40; a score change at step 41 with no checkpoint there also
    // fails. The first call always counts as a change, so a recording must have a checkpoint at
    // its first step.
    void Stepping(const Game& played) override {
        if (ended) return;
        const ReplayCheckpoint now = CheckpointOf(played, steps);
        const bool changed =
            !seen || now.Score != lastScore || now.Level != lastLevel || now.Lives != lastLives;
        seen = true;
        lastScore = now.Score;
        lastLevel = now.Level;
        lastLives = now.Lives;
        // Told before the step is checked or counted, with the count of steps already made.
        if (onStep) onStep(steps, played);
        const auto& checkpoints = replay.Checkpoints;
        if (nextCheckpoint < checkpoints.size() && checkpoints[nextCheckpoint].Step == steps) {
            if (checkpoints[nextCheckpoint] != now)
                Fail(steps, "the game has " + Describe(now) + "; the recording has " +
                                Describe(checkpoints[nextCheckpoint]) + ".");
            ++nextCheckpoint;
        } else if (changed) {
            Fail(steps, "the game has " + Describe(now) +
                            "; the recording has no change of score, level or lives here.");
        }
        ++steps;
    }

    // The commands come from the recording, so there is nothing to note.
    void Command(GameCommand, std::int32_t) override {}

    // Matched by file name alone against the recorded levels; the first recorded entry with that
    // name decides whether the text's hash agrees.
    void LevelRead(std::int32_t level, const std::filesystem::path& file,
                   std::string_view text) override {
        if (ended) return;
        const std::string name = file.filename().string();
        for (const ReplayLevel& recorded : replay.Levels)
            if (recorded.File == name) {
                if (recorded.Hash != LevelHash(text))
                    Fail(steps, "the level file " + name + " differs from the one recorded.");
                return;
            }
        Fail(steps, "level " + std::to_string(level) + " is played from " + name +
                        ", which the recording never played.");
    }

    void NameEntered(const QString&) override {}

    // Only the first ending is kept; later calls change nothing.
    void Ended(const GameResult& how) override {
        if (ended) return;
        ended = true;
        result = how;
    }

    // A held command reaching here means the screen did not ask to hold at this step, so the game
    // has no crash or level end where the recording has one.
    void Apply(const ReplayEvent& event) {
        if (event.Command == GameCommand::Held)
            return Fail(steps, "the recording holds a crash or a level end here; the game has "
                               "none.");
        ApplyReplayCommand(game, timer, event);
    }

    // A dialog the ending itself opened (the name entry, a message) covered the window while
    // the game was ending; it is all a recording may hold after the game's end.
    bool OnlyDialogsLeft() const {
        // True when every command left is a dialog cover at the final step count; with none left
        // it is true too.
        return std::all_of(replay.Events.begin() + static_cast<std::ptrdiff_t>(nextEvent),
                           replay.Events.end(), [this](const ReplayEvent& event) {
                               return event.Step == steps &&
                                      event.Command == GameCommand::CoveredByDialog;
                           });
    }

    // The commands recorded after the steps so far.
    void ApplyDue() {
        // Applies, in recorded order, every command due at the present step count, and stops as
        // soon as the game ends or a difference is found.
        while (!ended && !Failed() && nextEvent < replay.Events.size() &&
               replay.Events[nextEvent].Step == steps)
            Apply(replay.Events[nextEvent++]);
    }

    // The level files the recording names, as they are in the folder now.
    void CheckLevelFiles() {
        // A practice game's folder, when there is one, else the program folder; a difference here
        // is reported at step 0, before any game code runs.
        const std::string why =
            LevelFilesDifference(replay, levelFolder ? *levelFolder : programFolder);
        if (!why.empty()) Fail(0, why);
    }

    // Runs at most once per Parts: the counters and indexes are never reset.
    ReplayCheck Run() {
        ReplayCheck check;
        // A cut-short replay is refused before anything is read or played.
        if (replay.CutShort) {
            check.Difference = "the replay was cut short at step " +
                               std::to_string(replay.CutShortAt) +
                               ": it can be watched but not checked.";
            return check;
        }
        CheckLevelFiles();
        if (!Failed()) {
            // The game starts from the recorded seed, draw count, speed, quick-turn and carried
            // state, so its random draws and setup repeat the recorded game's.
            game.SetUpFrom({replay.Seed, replay.Draws, replay.Interval, replay.SpeedPosition,
                            replay.KeepQuickTurn, levelFolder, replay.CarriedLives,
                            replay.CarriedGrowth, replay.CarriedPlaying, replay.CarriedPanel,
                            replay.CarriedDialog});
            game.SetRecorder(this);
            // A game the viewer took over from a replay is practice from its start.
            if (replay.TakenOver) game.PlayNextAs(Practice::TakenOver);
            game.NewGame();
            // `started` false means the game never reported its start to this recorder.
            if (!started || game.Phase() == GamePhase::Idle)
                Fail(0, "the first level cannot be set up.");
        }
        // Commands recorded at step 0 come before the first Tick.
        if (!Failed()) ApplyDue();
        // `steps` grows only in Stepping, so the loop ends when the recorded step count is
        // reached, the game ends or a difference is found.
        while (!ended && !Failed() && steps < replay.Steps) {
            game.Tick();
            ApplyDue();
        }
        // Checked in this order: the game must have ended, at the recorded step count, with only
        // dialog covers left, and with the recorded result.
        if (!Failed()) {
            if (!ended)
                Fail(steps, "the game goes on where the recording ends.");
            else if (steps < replay.Steps)
                Fail(steps, "the game ends here; the recording goes on to step " +
                                std::to_string(replay.Steps) + ".");
            else if (!OnlyDialogsLeft())
                Fail(steps, "the game ends before the recording's last commands.");
            else if (result != replay.Result)
                Fail(steps, "the game ends with " + Describe(result) + "; the recording with " +
                                Describe(replay.Result) + ".");
        }
        // Detached so the game reports nothing more into this object after the run.
        game.SetRecorder(nullptr);
        check.Matches = !Failed();
        check.Difference = difference;
        check.Result = result;
        check.Steps = steps;
        return check;
    }
};

ReplayRunner::ReplayRunner(const Replay& replay, std::filesystem::path programFolder,
                           std::optional<std::filesystem::path> levelFolder)
    : parts(std::make_unique<Parts>(replay, std::move(programFolder), std::move(levelFolder))) {}

// Defined here, where Parts is a complete type, as unique_ptr needs for its deleter.
ReplayRunner::~ReplayRunner() = default;

// Must be set before Run for the steps to be seen.
void ReplayRunner::OnStep(std::function<void(std::uint32_t, const Game&)> told) {
    parts->onStep = std::move(told);
}

ReplayCheck ReplayRunner::Run() {
    return parts->Run();
}

} // namespace grelk
