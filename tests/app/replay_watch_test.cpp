#include "app/game_assembly.h"
#include "app/replay_commands.h"
#include "app/replay_files.h"
#include "app/replay_watch.h"
#include "app/world_commands.h"
#include "flow/random_generator.h"
#include "replay/replay_recorder.h"
#include "replay/replay_runner.h"
#include "replay/replay_text.h"
#include "tests/support/fakes.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace grelk {
namespace {

std::filesystem::path Fixtures() {
    const char* fixtures = std::getenv("GRELK_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "replays";
}

std::filesystem::path ShippedLevels() {
    const char* source = std::getenv("GRELK_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "data" / "levels";
}

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers every modal window that opens while it lives with `answer`, keeping the texts of
// the message boxes among them.
class ModalAnswer {
public:
    explicit ModalAnswer(QMessageBox::StandardButton answer) {
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            Seen << box->text();
            if (QAbstractButton* button = box->button(answer)) button->click();
        });
        timer.start(10);
    }
    QStringList Seen;

private:
    QTimer timer;
};

// The main window of a run, on the game's own levels with the run's own random numbers, its
// games recorded as the game records them.
struct Watching : ::testing::Test {
    Watching() {
        qputenv("XDG_DATA_HOME", data.Path().string().c_str());
        qputenv("XDG_CONFIG_HOME", data.Path().string().c_str());
        assembly.Window().Load();
        assembly.TheGame().SetRecorder(&recorder);
        recorder.OnEnded([this](const Replay& replay) { kept = replay; });
        commands.Tell = [this](QWidget*, const QString& text) { told << text; };
        assembly.Window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&assembly.Window()));
        // The menu's keys reach an active window only.
        assembly.Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&assembly.Window()));
    }

    Game& TheGame() { return assembly.TheGame(); }
    ReplayWatch& Watch() { return commands.Watcher(); }
    QWidget* Field() { return assembly.Window().findChild<QWidget*>(QStringLiteral("picGame")); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Field(), static_cast<Qt::Key>(key), modifiers);
    }
    // Beats of the viewer's pace, as the window's own timers end the holds on screen.
    void PlayOn(int beats) {
        for (int beat = 0; beat < beats && Watch().Watching() && !Watch().AtEnd(); ++beat) {
            TheGame().CrashShown();
            TheGame().LevelEndShown();
            Watch().StepOnce();
        }
    }
    QString Title() { return assembly.Window().windowTitle(); }

    testing::TempFolder data;
    testing::RecordingSounds sounds;
    RandomGenerator random;
    testing::MemoryScoreStore store;
    ReplayRecorder recorder;
    std::optional<Replay> kept;
    GameAssembly assembly{sounds, random, store, ShippedLevels()};
    ReplayCommands commands{assembly, &recorder};
    QStringList told;
};

// A recorded game watched in the window plays to its recorded end, step for step: the viewer's
// keys pause, step and set the pace; the game is never ranked, asks no name, saves nothing and
// leaves the last game's replay alone; Escape goes back to the title picture.
TEST_F(Watching, TheLastGameIsWatchedToItsRecordedEndAndChangesNothing) {
    const std::filesystem::path last = LastGameReplayPath().toStdString();
    // With none kept yet, the player is told so.
    Key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("There is no game to watch yet")) << told[0].toStdString();
    EXPECT_FALSE(Watch().Watching());

    const std::string recorded = Bytes(Fixtures() / "run_game_1_game-over.grelk-replay");
    ASSERT_TRUE(WriteReplayFile(LastGameReplayPath(), recorded).isEmpty());
    Key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(Watch().Watching()) << told.join('\n').toStdString();
    EXPECT_TRUE(Title().contains(QStringLiteral("×1"))) << Title().toStdString();
    // The recorded Space came before the first step.
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);

    // The keys are the viewer's: Space pauses, 2 and 4 set the pace, Right steps once.
    Key(Qt::Key_Space);
    EXPECT_TRUE(Watch().Paused());
    EXPECT_TRUE(Title().contains(QStringLiteral("paused")));
    Key(Qt::Key_2);
    EXPECT_TRUE(Title().contains(QStringLiteral("×2")));
    Key(Qt::Key_4);
    EXPECT_EQ(Watch().Speed(), 4);
    EXPECT_TRUE(Title().contains(QStringLiteral("×4")));
    for (int press = 0; press < 20; ++press)
        Key(Qt::Key_Right);
    EXPECT_GT(Watch().Steps(), 10U);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);
    // The Pause button is the viewer's too, and no key steers the watched worm.
    QTest::keyClick(Field(), Qt::Key_P);
    EXPECT_FALSE(Watch().Paused());
    QTest::keyClick(Field(), Qt::Key_P);
    EXPECT_TRUE(Watch().Paused());
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);

    PlayOn(5000);
    ASSERT_TRUE(Watch().AtEnd());
    EXPECT_EQ(Watch().Steps(), 1570U);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Over);
    EXPECT_EQ(TheGame().Score(), 1140);
    EXPECT_EQ(TheGame().CurrentLevel(), 10);
    EXPECT_EQ(TheGame().NewRank(), 0);
    EXPECT_EQ(store.Writes, 0);
    EXPECT_FALSE(kept.has_value());
    EXPECT_EQ(Bytes(last), recorded);

    Key(Qt::Key_Escape);
    EXPECT_FALSE(Watch().Watching());
    EXPECT_EQ(TheGame().Phase(), GamePhase::Idle);
    EXPECT_EQ(Title(), QStringLiteral("Grelk!"));
    EXPECT_EQ(TheGame().Recorder(), &recorder);
    EXPECT_TRUE(TheGame().Ranked());
    // The game is the player's again, ranked and recorded as ever.
    QTest::mouseClick(assembly.Window().findChild<QToolButton*>(QStringLiteral("New Game")),
                      Qt::LeftButton);
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    EXPECT_TRUE(recorder.InProgress());
    EXPECT_TRUE(told.size() == 1) << told.join('\n').toStdString();
}

// A crash held while a dialog covered the window ended only as the dialog closed: watched, the
// window's own hold stands for the recorded one, and the dialog's closing still ends it.
TEST_F(Watching, ACrashHeldUnderADialogIsWatchedThrough) {
    TheGame().NewGame();
    TheGame().KeyDown(KeyCommand::Space);
    TheGame().SetCoveredByDialog(true);
    for (int tick = 0; tick < 100 && TheGame().Phase() != GamePhase::Crashed; ++tick)
        TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Crashed);
    TheGame().CrashShown();
    EXPECT_EQ(TheGame().Phase(), GamePhase::Crashed);
    TheGame().SetCoveredByDialog(false);
    ASSERT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    TheGame().KeyDown(KeyCommand::Space);
    for (int tick = 0; tick < 5; ++tick)
        TheGame().Tick();
    TheGame().NewGame();
    ASSERT_TRUE(kept.has_value());
    const Replay recorded = *kept;
    const QString file = Text(data.Path() / "covered.grelk-replay");
    ASSERT_TRUE(WriteReplayFile(file, ReplayText(recorded)).isEmpty());

    {
        // The game New Game began is given up for the watching.
        ModalAnswer yes(QMessageBox::Yes);
        Watch().Watch(file);
    }
    ASSERT_TRUE(Watch().Watching()) << told.join('\n').toStdString();
    Key(Qt::Key_Space);
    PlayOn(500);
    EXPECT_TRUE(Watch().AtEnd());
    EXPECT_EQ(Watch().Steps(), recorded.Steps);
    EXPECT_EQ(TheGame().Score(), recorded.Result.Score);
    EXPECT_EQ(TheGame().Lives(), recorded.Result.Lives);
}

// Watching during a game in play asks first, as New Game does; New Game during watching ends
// the watching and starts a game as ever.
TEST_F(Watching, AGameInPlayIsEndedOnlyIfThePlayerAgrees) {
    const QString replay = Text(Fixtures() / "closed_with_the_window.grelk-replay");
    TheGame().NewGame();
    TheGame().KeyDown(KeyCommand::Space);
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Running);
    {
        ModalAnswer no(QMessageBox::No);
        Watch().Watch(replay);
        EXPECT_EQ(no.Seen, QStringList{QStringLiteral("End this game and start a new one?")});
    }
    EXPECT_FALSE(Watch().Watching());
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
    {
        ModalAnswer yes(QMessageBox::Yes);
        Watch().Watch(replay);
        EXPECT_EQ(yes.Seen.size(), 1);
    }
    ASSERT_TRUE(Watch().Watching());
    // The game given up was kept as the last game, ended by a new game.
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->Result.Ending, GameEnding::NewGame);

    QTest::mouseClick(assembly.Window().findChild<QToolButton*>(QStringLiteral("New Game")),
                      Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Watch().Watching(); }));
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    EXPECT_TRUE(TheGame().Ranked());
    EXPECT_TRUE(recorder.InProgress());
}

// Ctrl+T turns the watched game into a practice game the player steers from that step: it is
// never ranked, and its replay, marked taken over, plays again to the same end.
TEST_F(Watching, ATakenOverGameIsSteeredAsPracticeAndItsReplayChecks) {
    Watch().Watch(Text(Fixtures() / "run_game_1_game-over.grelk-replay"));
    ASSERT_TRUE(Watch().Watching());
    Key(Qt::Key_Space);
    PlayOn(300);
    const std::uint32_t at = Watch().Steps();
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Watch().Watching());
    EXPECT_FALSE(TheGame().Watched());
    EXPECT_EQ(TheGame().PracticeKind(), Practice::TakenOver);
    EXPECT_FALSE(TheGame().Ranked());
    EXPECT_EQ(Title(), QStringLiteral("Grelk!"));
    // It waits, paused, for the player.
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
    QTest::mouseClick(assembly.Window().findChild<QToolButton*>(QStringLiteral("Pause")),
                      Qt::LeftButton);
    if (TheGame().Phase() == GamePhase::WaitingForSpace) Key(Qt::Key_Space);
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Running);
    const Heading before = TheGame().Worm().Heading;
    const bool upright = before == Heading::Up || before == Heading::Down;
    Key(upright ? Qt::Key_Left : Qt::Key_Up);
    TheGame().Tick();
    EXPECT_EQ(TheGame().Worm().Heading, upright ? Heading::Left : Heading::Up);

    // Straight on into whatever lies ahead, to the end.
    ModalAnswer ok(QMessageBox::Ok);
    for (int tick = 0; tick < 20000 && TheGame().Phase() != GamePhase::Over; ++tick) {
        TheGame().CrashShown();
        TheGame().LevelEndShown();
        if (TheGame().WaitingForStart()) Key(Qt::Key_Space);
        TheGame().Tick();
    }
    ASSERT_EQ(TheGame().Phase(), GamePhase::Over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ok.Seen.isEmpty(); }));
    EXPECT_EQ(ok.Seen, QStringList{QStringLiteral("Practice game: a game taken over from a "
                                                  "replay does not enter the top-ten table.")});
    EXPECT_EQ(TheGame().NewRank(), 0);
    EXPECT_EQ(store.Writes, 0);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->TakenOver);
    EXPECT_EQ(kept->TakenOverAt, at);
    EXPECT_TRUE(kept->Name.empty());
    const ReplayRead again = ParseReplay(ReplayText(*kept));
    ASSERT_TRUE(again.Replay) << again.Error;
    EXPECT_EQ(*again.Replay, *kept);
    const ReplayCheck check = ReplayRunner(*kept, ShippedLevels()).Run();
    EXPECT_TRUE(check.Matches) << check.Difference;
}

// A replay whose level files are not the ones recorded is refused, naming the file; one from
// another folder asks for it, starting at the recorded path.
TEST_F(Watching, AReplayOfOtherLevelFilesIsRefusedNamingTheFile) {
    testing::TempFolder levels;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedLevels()))
        std::filesystem::copy_file(entry.path(), levels.Path() / entry.path().filename());
    std::ofstream(levels.Path() / "03.lev", std::ios::app) << "\n";
    // The game's own levels, changed.
    {
        testing::RecordingSounds quiet;
        testing::MemoryScoreStore otherStore;
        GameAssembly other{quiet, random, otherStore, levels.Path()};
        other.Window().Load();
        ReplayCommands otherCommands{other, nullptr};
        QStringList otherTold;
        otherCommands.Tell = [&](QWidget*, const QString& text) { otherTold << text; };
        otherCommands.Watcher().Watch(Text(Fixtures() / "run_game_1_game-over.grelk-replay"));
        EXPECT_FALSE(otherCommands.Watcher().Watching());
        ASSERT_EQ(otherTold.size(), 1);
        EXPECT_TRUE(otherTold[0].contains("level file 03.lev") &&
                    otherTold[0].contains("differs from the one recorded"))
            << otherTold[0].toStdString();
    }
    // Another folder, no longer where it was: the player is asked where it is now.
    QStringList starts;
    QString answer = Text(levels.Path());
    Watch().PickFolder = [&](QWidget*, const QString& start) {
        starts << start;
        return answer;
    };
    const QString replay = Text(Fixtures() / "run_game_4_signal.grelk-replay");
    Watch().Watch(replay);
    EXPECT_EQ(starts.size(), 1);
    EXPECT_FALSE(Watch().Watching());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("03.lev")) << told[0].toStdString();
    // Cancelled: nothing is said.
    answer.clear();
    Watch().Watch(replay);
    EXPECT_EQ(told.size(), 1);
    EXPECT_FALSE(Watch().Watching());
    // The right folder: watched.
    answer = Text(ShippedLevels());
    Watch().Watch(replay);
    EXPECT_TRUE(Watch().Watching()) << told.join('\n').toStdString();
    EXPECT_FALSE(TheGame().Ranked());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Watch().Watching());
    EXPECT_FALSE(TheGame().ChosenLevelFolder().has_value());
}

// A file that is no replay is refused in the reader's words, and nothing changes.
TEST_F(Watching, AFileThatIsNoReplayIsRefusedInWords) {
    testing::TempFolder files;
    files.Write("bad.grelk-replay", "grelk-replay 1\nrecorded-by 1\nseed x\n");
    files.Write("newer.grelk-replay", "grelk-replay 99\n");
    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        {"bad.grelk-replay", "line 3: \"seed\" takes whole numbers"},
        {"newer.grelk-replay", "made by a newer version of the game"},
        {"missing.grelk-replay", "there is no such file"},
        {".", "it is a folder"},
    };
    for (const auto& c : cases) {
        told.clear();
        commands.PickReplay = [&](QWidget*, const QString&) { return Text(files.Path() / c.file); };
        commands.OpenReplay();
        EXPECT_FALSE(Watch().Watching()) << c.file;
        ASSERT_EQ(told.size(), 1) << c.file;
        EXPECT_TRUE(told[0].contains(QLatin1String(c.words))) << told[0].toStdString();
    }
}

// "Watch a Top Score…" watches the row the player chooses from the list; Cancel watches nothing.
TEST_F(Watching, ATopScoreChosenFromTheListIsWatched) {
    QString chosen;
    commands.PickTopScore = [&](QWidget*) { return chosen; };
    commands.WatchTopScore();
    EXPECT_FALSE(Watch().Watching());
    chosen = Text(Fixtures() / "run_game_1_game-over.grelk-replay");
    commands.WatchTopScore();
    EXPECT_TRUE(Watch().Watching());
    EXPECT_TRUE(told.isEmpty()) << told.join(", ").toStdString();
}

// The replay commands keep their places at the menu's end, whoever adds commands later.
TEST_F(Watching, TheMenuKeepsItsOrder) {
    // Added after the replay commands, as the run adds it.
    new WorldCommands(assembly.Window(), TheGame());
    QStringList texts;
    for (const QAction* action : assembly.Window().Commands().Menu()->actions())
        if (!action->isSeparator() && !action->text().isEmpty()) texts << action->text();
    const QStringList expected = {
        "Play the Game's Levels",     "Where Am I?",       "Watch the Last Game",
        "Watch a Top Score…",         "Open Replay…",      "Export Replay…",
        "Send to the World Top Ten…", "Keyboard Shortcuts"};
    const qsizetype first = texts.indexOf(expected[0]);
    ASSERT_GE(first, 0) << texts.join(", ").toStdString();
    EXPECT_EQ(texts.mid(first), expected) << texts.join(", ").toStdString();
}

} // namespace
} // namespace grelk
