#include "flow/game.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Whole scripted games, every call the game makes on its ports written down in order and
// compared with the recorded trace in tests/fixtures/traces. Any change in what the game
// paints, plays, shows, asks, stores or draws, or in the order of those, shows here.
// GRELK_RECORD_TRACES=1 writes the traces anew (after a change meant to alter them).

namespace grelk {
namespace {

using testing::LevelText;
using testing::TempFolder;

class Trace {
public:
    explicit Trace(std::string folderText) : folder(std::move(folderText)) {}
    void Add(std::string line) {
        // The temporary folder differs from run to run.
        for (auto at = line.find(folder); at != std::string::npos; at = line.find(folder))
            line.replace(at, folder.size(), "<folder>");
        for (auto at = line.find('\n'); at != std::string::npos; at = line.find('\n'))
            line.replace(at, 1, "\\n");
        Lines.push_back(std::move(line));
    }
    std::vector<std::string> Lines;

private:
    std::string folder;
};

class TracingScreen final : public Screen {
public:
    explicit TracingScreen(Trace& out) : trace(out) {}
    void PaintTile(int image, int x, int y) override {
        trace.Add("paint " + std::to_string(image) + " " + std::to_string(x) + " " +
                  std::to_string(y));
        if (image >= 15 && image <= 18) Head = {x, y};
        if (image == 23) Zimble = {x, y};
    }
    void ClearField() override { trace.Add("clear"); }
    void ShowScore(const QString& text) override { trace.Add("score " + text.toStdString()); }
    void ShowLevel(const QString& text) override { trace.Add("level " + text.toStdString()); }
    void ShowLivesText(const QString& text) override {
        trace.Add("lives text " + text.toStdString());
    }
    void ShowLifeIcon(int index, bool visible) override {
        trace.Add("life icon " + std::to_string(index) + " " + std::to_string(visible));
    }
    void ShowLevelCaption(const QString& caption) override {
        trace.Add("caption " + caption.toStdString());
    }
    void ShowLevelPanel(bool visible) override { trace.Add("panel " + std::to_string(visible)); }
    void SetPauseEnabled(bool enabled) override {
        trace.Add("pause enabled " + std::to_string(enabled));
    }
    void SetPausePressed(bool pressed) override {
        trace.Add("pause pressed " + std::to_string(pressed));
    }
    void ShowPhase(const PhaseChange& change) override {
        trace.Add("phase " + std::to_string(static_cast<int>(change.Phase)) + " waiting " +
                  std::to_string(change.WaitingForStart) + " head row " +
                  std::to_string(change.HeadRow));
    }
    bool HoldCrash(int x, int y) override {
        trace.Add("hold crash " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(HoldsCrashes));
        return HoldsCrashes;
    }
    void ShowMessage(const QString& text) override { trace.Add("message " + text.toStdString()); }
    QString EnterName(int rank) override {
        QString name = QStringLiteral("Player %1").arg(++names);
        trace.Add("name entry " + std::to_string(rank) + " typed " + name.toStdString());
        return name;
    }

    bool HoldsCrashes = false;
    GridPoint Head;
    GridPoint Zimble;

private:
    Trace& trace;
    int names = 0;
};

class TracingTimer final : public GameTimer {
public:
    explicit TracingTimer(Trace& out) : trace(out) {}
    void SetEnabled(bool enabled) override {
        on = enabled;
        trace.Add("timer " + std::string(enabled ? "on" : "off"));
    }
    bool Enabled() const override { return on; }
    void SetInterval(int milliseconds) override {
        ms = milliseconds;
        trace.Add("interval " + std::to_string(milliseconds));
    }
    int Interval() const override { return ms; }

private:
    Trace& trace;
    bool on = false;
    int ms = 0;
};

class TracingSounds final : public Sounds {
public:
    explicit TracingSounds(Trace& out) : trace(out) {}
    bool MixInit() override {
        trace.Add("mix init");
        return true;
    }
    void MixLoadWave(const std::string& file, int slot) override {
        trace.Add("mix load " + std::to_string(slot) + " " + file);
    }
    void MixPlay(int slot, int loops) override {
        trace.Add("mix play " + std::to_string(slot) + " " + std::to_string(loops));
    }
    void MixCloseAll() override { trace.Add("mix close"); }

private:
    Trace& trace;
};

// Numbers from a fixed generator, after any scripted ones; the seed the game asks for is the
// time of day, so it is noted but not used.
class TracingRandom final : public Random {
public:
    explicit TracingRandom(Trace& out) : trace(out) {}
    void Seed(unsigned) override { trace.Add("seed"); }
    float Next() override {
        float value = 0;
        if (!Script.empty()) {
            value = Script.front();
            Script.pop_front();
        } else {
            value = static_cast<float>(engine() >> 8) * 0x1.0p-24f;
        }
        std::ostringstream text;
        text << "draw " << value;
        trace.Add(text.str());
        return value;
    }
    std::deque<float> Script;

private:
    Trace& trace;
    std::mt19937 engine{20240611};
};

class TracingStore final : public ScoreStore {
public:
    explicit TracingStore(Trace& out) : trace(out) {}
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override {
        std::string line = "store read";
        StoreContents contents;
        for (const StoreKey& key : keys) {
            line += " [" + (key.Section + '/' + key.Key).toStdString() + "]";
            const auto found = Values.find({key.Section, key.Key});
            contents.Values.push_back(found == Values.end() ? QString() : found->second);
        }
        contents.Fault = Fault;
        trace.Add(line + (Fault.isEmpty() ? "" : " fault " + Fault.toStdString()));
        return contents;
    }
    QString WriteAll(const std::vector<StoreValue>& values) override {
        std::string line = "store write";
        for (const StoreValue& value : values)
            line +=
                " [" + (value.Section + '/' + value.Key + '=' + value.Value).toStdString() + "]";
        trace.Add(line + (WriteFailure.isEmpty() ? "" : " fails"));
        if (!WriteFailure.isEmpty()) return WriteFailure;
        for (const StoreValue& value : values)
            Values[{value.Section, value.Key}] = value.Value;
        Fault.clear();
        return {};
    }
    StoreCopy KeepCopy() override {
        trace.Add("store copy");
        return {true, QStringLiteral("the copy")};
    }
    std::map<std::pair<QString, QString>, QString> Values;
    QString Fault;
    QString WriteFailure;

private:
    Trace& trace;
};

// A game over tracing ports, its level files in a folder of its own.
struct TracedGame {
    TracedGame()
        : trace(folder.Path().string()), screen(trace), timer(trace), sounds(trace), random(trace),
          store(trace), game(screen, timer, sounds, random, store, folder.Path()) {}

    // What the player does, and what the window passes on.
    void Do(const std::string& what, const std::function<void()>& action) {
        trace.Add("> " + what);
        action();
    }
    void Key(KeyCommand key, const char* name) {
        Do(std::string("key ") + name, [&] { game.KeyDown(key); });
    }
    void Tick() {
        Do("tick", [&] { game.Tick(); });
    }
    // The toolbar's Pause button, clicked.
    void PauseClick() {
        Do("pause click", [&] { game.PauseClicked(); });
    }
    void Play(std::string_view script) {
        for (const char step : script) {
            switch (step) {
            case '.':
                Tick();
                break;
            case 'S':
                Key(KeyCommand::Space, "space");
                break;
            case 'U':
                Key(KeyCommand::Up, "up");
                break;
            case 'D':
                Key(KeyCommand::Down, "down");
                break;
            case 'L':
                Key(KeyCommand::Left, "left");
                break;
            case 'R':
                Key(KeyCommand::Right, "right");
                break;
            case 'O':
                Key(KeyCommand::Other, "other");
                break;
            case 'P':
                PauseClick();
                break;
            case 'C':
                Do("crash shown", [&] { game.CrashShown(); });
                break;
            default:
                break;
            }
        }
    }
    void Write(const std::string& name, const std::string& text) { folder.Write(name, text); }

    TempFolder folder;
    Trace trace;
    TracingScreen screen;
    TracingTimer timer;
    TracingSounds sounds;
    TracingRandom random;
    TracingStore store;
    Game game;
};

std::filesystem::path TraceFile(const std::string& name) {
    const char* fixtures = std::getenv("GRELK_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : ".") / "traces" / (name + ".trace");
}

// The trace against its recording, or the recording made anew when asked.
void ExpectRecorded(const std::string& name, const Trace& trace) {
    const auto file = TraceFile(name);
    if (std::getenv("GRELK_RECORD_TRACES") != nullptr) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : trace.Lines)
            out << line << '\n';
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no recorded trace " << file;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    const std::size_t common = std::min(recorded.size(), trace.Lines.size());
    for (std::size_t i = 0; i < common; ++i)
        ASSERT_EQ(trace.Lines[i], recorded[i]) << name << ": first difference at line " << i + 1;
    EXPECT_EQ(trace.Lines.size(), recorded.size()) << name << ": one trace is longer";
}

std::string ShippedLevel(int level) {
    const char* source = std::getenv("GRELK_SOURCE_DIR");
    const auto path = std::filesystem::path(source ? source : ".") / "data" / "levels" /
                      ((level < 10 ? "0" : "") + std::to_string(level) + ".lev");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A closed box with the start at (10, 17) and what `column` holds above it, from row 16 up.
std::string BoxLevel(const std::string& column, int x = 10) {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[17][static_cast<std::size_t>(x)] = 'S';
    for (std::size_t k = 0; k < column.size(); ++k)
        rows[16 - k][static_cast<std::size_t>(x)] = column[k];
    return LevelText(rows);
}

// Hand-made games: every kind of step, hearts, warps, level ends by length and by warp,
// crashes with and without the hold, a faulty level, pause and resume, game over with ranking.
TEST(PortTrace, ScriptedGames) {
    TracedGame t;
    // Level 1: a heart, then a warp straight ahead. Level 2: zimbles enough to end it by length.
    t.Write("01.lev", BoxLevel("..H...W"));
    t.Write("02.lev", BoxLevel("ZZZZZZZZZZZZZZZ", 4));
    // Level 3: a value with no picture and a token that is no number.
    std::string faulty = BoxLevel("", 2);
    faulty.replace(faulty.find("34"), 2, "77");
    faulty.replace(faulty.find(",0,"), 3, ",x,");
    t.Write("03.lev", faulty);
    t.store.Values[{"Names", " 1"}] = "Ada";
    t.store.Values[{"Scores", " 1"}] = "HPW";
    t.Do("init", [&] { t.game.Init(); });
    t.Do("speed 3", [&] {
        t.game.SetSpeedPosition(3);
        t.game.ApplySpeed();
    });
    t.Do("new game", [&] { t.game.NewGame(); });
    // Pause clicks while the panel shows only flip the look; keys before Space; a reverse.
    t.Play(". P P O S D . P . P . . . L . R . U . . . . . .");
    // Level 2: a lost life first (crash held), then eat all the zimbles to the length's end.
    t.screen.HoldsCrashes = true;
    t.Play(". S L . . . . C .");
    t.Play("S . U . . . . . . . . . . . . . . . . . . .");
    // Level 3, faulty: pause during play, Pause and UnPause from dialogs, steer around.
    t.Do("dialog opens", [&] { t.game.Pause(); });
    t.Do("dialog closes", [&] { t.game.UnPause(); });
    t.Play(". S . R . . D . . P . P . L . . . . . . . . . . . .");
    t.Play("U . . . . . . . . . . . . . . . . . . . . . .");
    t.Play("C . S . . . . . . . . . . . . . . . . . . C");
    t.Do("new game again", [&] { t.game.NewGame(); });
    t.screen.HoldsCrashes = false;
    t.store.WriteFailure = "the disk is full";
    t.Play(". S L . . . . . . . . . . S . R . . . . . . . . . . . . .");
    t.Play("S . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    t.Play("S . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    t.Play("S . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    t.Play("S . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    t.store.WriteFailure.clear();
    t.store.Fault = "row 3 cannot be read";
    t.Do("new game", [&] { t.game.NewGame(); });
    t.Play(". S . . . . . . . . . . . . . . . . . .");
    t.Do("ending signal", [&] { t.game.EndBySignal(); });
    ExpectRecorded("scripted_games", t.trace);
}

// Games lost to a hazard straight ahead: ranked, named, saved (a save that fails, then the
// next that works), held crashes let through by a dialog, a level paused while it waits, and
// a running game ended by a signal.
TEST(PortTrace, GamesOverAndSaved) {
    TracedGame t;
    t.Write("01.lev", BoxLevel(".#"));
    t.Do("init", [&] { t.game.Init(); });
    t.store.WriteFailure = "the disk is full";
    t.Do("new game", [&] { t.game.NewGame(); });
    t.Play(". S . . . S . . . S . . . S . . . S . .");
    t.store.WriteFailure.clear();
    t.screen.HoldsCrashes = true;
    t.Do("new game", [&] { t.game.NewGame(); });
    t.Play(". S . . . C . S . .");
    t.Do("dialog opens", [&] { t.game.Pause(); });
    t.Play("S P .");
    t.Do("dialog closes", [&] { t.game.UnPause(); });
    t.Play(". S . . C . S . . . S . . . S . . C");
    t.Do("new game", [&] { t.game.NewGame(); });
    t.Play(". S . .");
    t.Do("new game during the hold", [&] { t.game.NewGame(); });
    t.screen.HoldsCrashes = false;
    t.Write("01.lev", BoxLevel("..."));
    t.Play(". S . U L . . . D");
    t.Do("ending signal", [&] { t.game.EndBySignal(); });
    ExpectRecorded("games_over", t.trace);
}

// A level file that cannot be had: none at all, then one that is a folder during a game.
TEST(PortTrace, LevelsThatCannotBeSetUp) {
    TracedGame t;
    t.Do("init", [&] { t.game.Init(); });
    t.Do("new game", [&] { t.game.NewGame(); });
    t.Play(". S .");
    t.Write("01.lev", BoxLevel("W"));
    std::filesystem::create_directory(t.folder.Path() / "02.lev");
    t.Do("new game", [&] { t.game.NewGame(); });
    t.Play(". S . . .");
    t.Do("close", [&] { t.game.Unload(); });
    ExpectRecorded("levels_not_set_up", t.trace);
}

// Long games on the shipped levels by a player who mostly steers for the zimble, sometimes
// turns at random, pauses now and then; crashes held on screen in every other game.
TEST(PortTrace, LongGamesOnShippedLevels) {
    TracedGame t;
    for (int level = 1; level <= 4; ++level)
        t.Write((level < 10 ? "0" : "") + std::to_string(level) + ".lev", ShippedLevel(level));
    t.Do("init", [&] { t.game.Init(); });
    std::mt19937 player(7);
    int games = 0;
    t.Do("new game", [&] { t.game.NewGame(); });
    for (int step = 0; step < 8000 && games < 10; ++step) {
        const GamePhase phase = t.game.Phase();
        if (phase == GamePhase::Over || phase == GamePhase::Idle) {
            ++games;
            t.screen.HoldsCrashes = games % 2 == 1;
            t.Do("new game", [&] { t.game.NewGame(); });
            continue;
        }
        if (phase == GamePhase::Crashed) {
            t.Play("C");
            continue;
        }
        const unsigned roll = player() % 100;
        if (roll < 2) {
            t.Play("P");
        } else if (roll < 4) {
            t.Do("dialog", [&] {
                t.game.Pause();
                t.game.UnPause();
            });
        } else if (roll < 12) {
            t.Play(std::string(1, "UDLRSO"[player() % 6]));
        } else if (roll < 40) {
            const GridPoint head = t.screen.Head;
            const GridPoint food = t.screen.Zimble;
            if (food.X < head.X)
                t.Play("L");
            else if (food.X > head.X)
                t.Play("R");
            else if (food.Y < head.Y)
                t.Play("U");
            else
                t.Play("D");
        }
        if (phase == GamePhase::WaitingForSpace) t.Play("S");
        t.Play(".");
    }
    t.Do("close", [&] { t.game.Unload(); });
    ExpectRecorded("long_games", t.trace);
}

} // namespace
} // namespace grelk
