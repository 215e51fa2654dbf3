/*
 * Checks how the worm moves on the box level, both one step at a time and along whole scripts. The
 * tests cover the body piece left behind the head, the tail turning on the piece ahead of it,
 * eating a zimble, crashes and the ticks spent waiting for the start. Scripts go through Play: "S"
 * starts the level, the letters L, D, R and U press turns, and each '.' runs one tick, which moves
 * the worm one cell. Results are compared as text pictures from BoardPicture, where '#' is a
 * hazard, '.' is empty, 'Z' is a zimble, "^v<>" are heads, "UDLR" are tails and "-|abcd" are body
 * pieces.
 */
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoardPicture;
using testing::FixtureText;
using testing::GameRig;
using testing::Joined;
using testing::Play;

// The box level: a closed border of hazards, the worm's head at (10, 12) and its tail at
// (10, 16). The level's own zimble goes to (3, 3), out of the way.
void StartBox(GameRig& rig) {
    rig.Folder.Write("01.lev", FixtureText("play/box.lev"));
    // Only one zimble is queued, for the level's own placement. Tests that need another one queue
    // it themselves.
    rig.Rand.PushPlainZimble(3, 3);
    rig.TheGame.NewGame();
}

bool IsWormChar(char c) {
    // Every head, body and tail character counts, while '#', '.' and 'Z' do not.
    return std::string("-|abcd^v<>UDLR").find(c) != std::string::npos;
}

// The worm's record agrees with the picture: head and tail tiles where the record puts them,
// and as many worm tiles as its length.
void ExpectRecordMatchesBoard(const Game& game) {
    // The head and tail coordinates index straight into the picture, so both must lie within its
    // rows and columns.
    const std::vector<std::string> picture = BoardPicture(game);
    int cells = 0;
    for (const std::string& row : picture)
        for (char c : row)
            cells += IsWormChar(c) ? 1 : 0;
    // The number of worm characters must equal the recorded length. A stray or missing worm tile
    // therefore shows up even when the head and tail are right.
    EXPECT_EQ(cells, game.Worm().Length);
    const char head = picture[static_cast<std::size_t>(game.Worm().HeadY)]
                             [static_cast<std::size_t>(game.Worm().HeadX)];
    const char tail = picture[static_cast<std::size_t>(game.Worm().TailY)]
                             [static_cast<std::size_t>(game.Worm().TailX)];
    EXPECT_NE(std::string("^v<>").find(head), std::string::npos) << head;
    EXPECT_NE(std::string("UDLR").find(tail), std::string::npos) << tail;
}

// Each case gives a script, the length the worm must have after it, and the whole twenty-row
// picture expected at the end.
struct ScriptCase {
    const char* Name;
    // Where the level's own zimble goes; the one placed when it is eaten goes to (3, 3).
    int ZimbleX, ZimbleY;
    const char* Script;
    int Length;
    std::vector<std::string> Expected;
};

// In StraightRunUp, "S ..." takes three steps. The head moves from (10, 12) to (10, 9) and the
// tail from row 16 to row 13, which is where the picture shows '^' and 'U'. In GrowthAfterAZimble,
// the second step eats the zimble at (10, 10), so the worm ends one cell longer, at 6.
const ScriptCase ScriptCases[] = {
    {"StraightRunUp",
     3,
     3,
     "S ...",
     5,
     {
         "####################", "#..................#", "#..................#",
         "#..Z...............#", "#..................#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#.........^........#", "#.........|........#", "#.........|........#",
         "#.........|........#", "#.........U........#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#..................#", "####################",
     }},
    {"CornersLeftDownRightMidLoop",
     3,
     3,
     "S .. L .. D .. R .",
     5,
     {
         "####################", "#..................#", "#..................#",
         "#..Z...............#", "#..................#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#..................#", "#.......aL.........#", "#.......|..........#",
         "#.......c>.........#", "#..................#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#..................#", "####################",
     }},
    {"FullLoopRightDownLeftUp",
     3,
     3,
     "S .. R .. D .. L .. U ..",
     5,
     {
         "####################", "#..................#", "#..................#",
         "#..Z...............#", "#..................#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#..................#", "#.........^........#", "#.........|........#",
         "#.........c-L......#", "#..................#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#..................#", "####################",
     }},
    // The level's zimble lies two cells ahead; eating it grows the worm by one and the next
    // zimble goes to (3, 3).
    {"GrowthAfterAZimble",
     10,
     10,
     "S .. L .. D .",
     6,
     {
         "####################", "#..................#", "#..................#",
         "#..Z...............#", "#..................#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#..................#", "#.......a-b........#", "#.......v.|........#",
         "#.........U........#", "#..................#", "#..................#",
         "#..................#", "#..................#", "#..................#",
         "#..................#", "####################",
     }},
};

// Lets gtest print a case by its name instead of its raw contents.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.Name;
}

class ScriptedMovement : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedMovement, LeavesTheExpectedBoard) {
    const ScriptCase& c = GetParam();
    GameRig rig;
    rig.Folder.Write("01.lev", FixtureText("play/box.lev"));
    // The queue order matters: the first cell goes to the level's zimble and the second to the
    // zimble placed after it is eaten.
    rig.Rand.PushPlainZimble(c.ZimbleX, c.ZimbleY);
    rig.Rand.PushPlainZimble(3, 3);
    rig.TheGame.NewGame();
    Play(rig.TheGame, c.Script);

    EXPECT_EQ(Joined(BoardPicture(rig.TheGame)), Joined(c.Expected));
    EXPECT_EQ(rig.TheGame.Worm().Length, c.Length);
    ExpectRecordMatchesBoard(rig.TheGame);
    // Lives stay at their starting 5 because none of the scripts crashes. Every script ends with a
    // tick, and a step frees the latch.
    EXPECT_EQ(rig.TheGame.Lives(), 5);
    EXPECT_FALSE(rig.TheGame.KeyLatch());
}

INSTANTIATE_TEST_SUITE_P(BoxLevel, ScriptedMovement, ::testing::ValuesIn(ScriptCases),
                         [](const auto& param) { return std::string(param.param.Name); });

// One entry for each pair of the current heading and the previous one. The piece is what one step
// leaves in the old head cell.
struct BodyPieceCase {
    grelk::Heading Heading;
    grelk::Heading LastHeading;
    // 0 where nothing is painted and the old head tile stays.
    std::int32_t Piece;
};

constexpr Heading Up = Heading::Up, Down = Heading::Down, Left = Heading::Left,
                  Right = Heading::Right;

// The four opposite pairs (Up and Down, Left and Right) give 0. The four pairs of equal headings
// give a straight piece, and the eight remaining pairs give corners.
const BodyPieceCase BodyPieces[] = {
    {Up, Up, TileBodyVertical},
    {Up, Down, 0},
    {Up, Left, TileCornerUpRight},
    {Up, Right, TileCornerUpLeft},
    {Down, Up, 0},
    {Down, Down, TileBodyVertical},
    {Down, Left, TileCornerRightDown},
    {Down, Right, TileCornerLeftDown},
    {Left, Up, TileCornerLeftDown},
    {Left, Down, TileCornerUpLeft},
    {Left, Left, TileBodyHorizontal},
    {Left, Right, 0},
    {Right, Up, TileCornerRightDown},
    {Right, Down, TileCornerUpRight},
    {Right, Left, 0},
    {Right, Right, TileBodyHorizontal},
};

// The table is indexed by the heading's integer value, so Up, Down, Left and Right must convert to
// 1 through 4; slot 0 is unused.
constexpr std::int32_t HeadTiles[] = {0, TileHeadUp, TileHeadDown, TileHeadLeft, TileHeadRight};

TEST(MovementStep, PaintsTheBodyPieceChosenByHeadingAndLastHeading) {
    for (const BodyPieceCase& c : BodyPieces) {
        SCOPED_TRACE(::testing::Message()
                     << "Heading " << c.Heading << ", LastHeading " << c.LastHeading);
        GameRig rig;
        StartBox(rig);
        Game& game = rig.TheGame;
        Play(game, "S");
        // A head alone in open ground, so every heading has an empty cell ahead; a growth
        // step keeps the tail out of it.
        testing::SetUp(game).Head(5, 5).Heading(c.Heading).LastHeading(c.LastHeading).GrowCount(1);
        // Puts a head-up tile at (5, 5) by hand, so a case with no body piece can be recognised by
        // that tile remaining.
        testing::Procedures(game).MakeBlock(TileHeadUp, 5, 5);
        game.Tick();

        const std::int32_t left = c.Piece == 0 ? TileHeadUp : c.Piece;
        EXPECT_EQ(game.Board().At(5, 5), left);
        EXPECT_EQ(rig.Screen.Painted(5, 5), left);
        // StepFrom gives the neighbouring cell in the heading's direction; the new head must be
        // there, showing the head tile for that heading.
        const GridPoint head = StepFrom(c.Heading, {5, 5});
        EXPECT_EQ(game.Worm().HeadX, head.X);
        EXPECT_EQ(game.Worm().HeadY, head.Y);
        EXPECT_EQ(game.Board().At(head), HeadTiles[static_cast<int>(c.Heading)]);
        // After the step, the previous heading is updated to the heading just taken.
        EXPECT_EQ(game.Worm().LastHeading, c.Heading);
    }
}

struct TailCase {
    Heading TailHeading;
    std::int32_t Ahead; // body code in the cell ahead of the tail
    // The new tail heading and tile; 0 where there is no entry and the tail runs straight on.
    Heading NewHeading;
    std::int32_t Tile;
};

// For each tail heading, three of the six codes ahead give a new heading and three do not. For
// example, a tail heading Up with code 3 ahead turns Right and takes TileTailRight, while with
// code 1 ahead it keeps heading Up and the cell keeps code 1.
const TailCase TailCases[] = {
    {Up, 1, Heading::None, 0},        {Up, 2, Up, TileTailUp},
    {Up, 3, Right, TileTailRight},    {Up, 4, Left, TileTailLeft},
    {Up, 5, Heading::None, 0},        {Up, 6, Heading::None, 0},
    {Down, 1, Heading::None, 0},      {Down, 2, Down, TileTailDown},
    {Down, 3, Heading::None, 0},      {Down, 4, Heading::None, 0},
    {Down, 5, Right, TileTailRight},  {Down, 6, Left, TileTailLeft},
    {Left, 1, Left, TileTailLeft},    {Left, 2, Heading::None, 0},
    {Left, 3, Down, TileTailDown},    {Left, 4, Heading::None, 0},
    {Left, 5, Up, TileTailUp},        {Left, 6, Heading::None, 0},
    {Right, 1, Right, TileTailRight}, {Right, 2, Heading::None, 0},
    {Right, 3, Heading::None, 0},     {Right, 4, Down, TileTailDown},
    {Right, 5, Heading::None, 0},     {Right, 6, Up, TileTailUp},
};

TEST(MovementStep, TurnsTheTailByTheBodyPieceAhead) {
    for (const TailCase& c : TailCases) {
        SCOPED_TRACE(::testing::Message()
                     << "TailHeading " << c.TailHeading << ", ahead " << c.Ahead);
        GameRig rig;
        StartBox(rig);
        Game& game = rig.TheGame;
        Play(game, "S");
        // A tail alone in open ground with the piece ahead of it; the head runs up elsewhere.
        testing::SetUp(game).Tail(5, 5).TailHeading(c.TailHeading);
        testing::Procedures(game).MakeBlock(TileTailUp, 5, 5);
        const auto [ax, ay] = StepFrom(c.TailHeading, {5, 5});
        testing::Procedures(game).MakeBlock(c.Ahead, ax, ay);
        game.Tick();

        // The old tail cell is emptied and painted blank, and the tail moves into the cell ahead
        // in every case.
        EXPECT_EQ(game.Board().At(5, 5), TileEmpty);
        EXPECT_EQ(rig.Screen.Painted(5, 5), TileBlank);
        EXPECT_EQ(game.Worm().TailX, ax);
        EXPECT_EQ(game.Worm().TailY, ay);
        const std::int32_t ahead = game.Board().At(ax, ay);
        // Where there is no entry, neither the tail heading nor the code in the cell ahead
        // changes, and no tail tile is painted.
        if (c.NewHeading == Heading::None) {
            EXPECT_EQ(game.Worm().TailHeading, c.TailHeading);
            EXPECT_EQ(ahead, c.Ahead);
        } else {
            EXPECT_EQ(game.Worm().TailHeading, c.NewHeading);
            EXPECT_EQ(ahead, c.Tile);
            EXPECT_EQ(rig.Screen.Painted(ax, ay), c.Tile);
        }
    }
}

TEST(MovementStep, EatingAZimbleAddsTheSliderRowsPointsToTheScoreTextAndGrows) {
    struct Case {
        int Position;
        std::int64_t Before;
        const char* After;
    };
    // Points of the slider's row (5, 10, 20) on the score so far.
    const Case cases[] = {{1, 0, "5"}, {2, 35, "45"}, {3, 0, "20"}, {3, 40, "60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.Position << ", score " << c.Before);
        GameRig rig;
        Game& game = rig.TheGame;
        rig.Folder.Write("01.lev", FixtureText("play/box.lev"));
        // The level's zimble lies one cell above the head at (10, 12), so the first tick eats it;
        // the replacement goes to (4, 7).
        rig.Rand.PushPlainZimble(10, 11);
        rig.Rand.PushPlainZimble(4, 7);
        game.NewGame();
        // The slider is set after NewGame and before the step that scores.
        game.SetSpeedPosition(c.Position);
        testing::SetUp(game).Score(c.Before);
        Play(game, "S");
        // Clearing the record after Space leaves only the sound of the eating tick to check.
        rig.Sound.ForgetCalls();
        game.Tick();

        EXPECT_EQ(game.ScoreText(), c.After);
        EXPECT_EQ(rig.Screen.Score, c.After);
        EXPECT_EQ(rig.Sound.Calls, std::vector<std::string>{"play 2 0"});
        EXPECT_EQ(game.Board().At(4, 7), TileZimble);
        EXPECT_EQ(game.Board().At(10, 11), TileHeadUp);
        // One cell longer, the tail where it was.
        EXPECT_EQ(game.Worm().Length, 6);
        EXPECT_EQ(game.Worm().TailY, 16);
        EXPECT_EQ(game.Board().At(10, 16), TileTailUp);
        // The growth is used up in the same step, so no growth is owed afterwards.
        EXPECT_EQ(game.GrowCount(), 0);
    }
}

TEST(MovementStep, HeadIntoTheTailsCellCrashesAndKeepsTheHeadThere) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", FixtureText("play/box.lev"));
    // A zimble straight ahead makes the worm six long, so it can close a ring of 2 x 3.
    rig.Rand.PushPlainZimble(10, 11);
    rig.Rand.PushPlainZimble(3, 3);
    game.NewGame();
    testing::SetUp(game).Lives(1);
    // Trace: eating at (10, 11) keeps the tail at row 16 for that step. The three steps that
    // follow move the tail up to (10, 13), while the head goes left to (9, 11) and then down to
    // (9, 13).
    Play(game, "S . L . D ..");
    ASSERT_EQ(game.Worm().TailX, 10);
    ASSERT_EQ(game.Worm().TailY, 13);
    // Turning right sends the head into (10, 13), the tail's cell. With a single life left, that
    // crash ends the game.
    Play(game, "R .");

    EXPECT_EQ(game.Lives(), 0);
    EXPECT_FALSE(game.Playing());
    EXPECT_EQ(rig.Sound.Played().back(), SoundDeath);
    const std::vector<std::string> expected = {
        "####################", "#..................#", "#..................#",
        "#..Z...............#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#........ab........#",
        "#........|U........#", "#........c>........#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "####################",
    };
    // The head-right tile stays drawn in the cell where the head crashed.
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(expected));
}

TEST(MovementStep, WaitingTicksShowTheLevelPanelAndMoveNothing) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    const std::vector<std::string> before = BoardPicture(game);
    // The pause control starts enabled and pressed, so the test shows that waiting ticks turn both
    // off.
    rig.Screen.PauseEnabled = true;
    rig.Screen.PausePressed = true;
    Play(game, "...");

    EXPECT_TRUE(rig.Screen.PanelVisible);
    EXPECT_FALSE(rig.Screen.PauseEnabled);
    EXPECT_FALSE(rig.Screen.PausePressed);
    // Ticks before Space move nothing, and the level keeps waiting.
    EXPECT_EQ(BoardPicture(game), before);
    EXPECT_TRUE(game.WaitingForStart());

    Play(game, "S .");
    EXPECT_FALSE(rig.Screen.PanelVisible);
    EXPECT_TRUE(rig.Screen.PauseEnabled);
    // One tick after Space moves the head up from row 12 to row 11, and the panel is hidden again.
    EXPECT_EQ(game.Worm().HeadY, 11);
}

TEST(MovementStep, RunsOffTheTopOfTheStorageIntoACrash) {
    GameRig rig;
    Game& game = rig.TheGame;
    // No border: the worm starts at row 1 and the second step would leave the storage.
    std::vector<std::string> rows(20, std::string(20, '.'));
    rows[1][4] = 'S';
    rig.Folder.Write("01.lev", testing::LevelText(rows));
    rig.Rand.PushPlainZimble(15, 15);
    game.NewGame();
    // The head starts on row 1, so one step puts it on row 0.
    Play(game, "S .");
    ASSERT_EQ(game.Worm().HeadY, 0);
    // Queues the zimble for the reloaded level that follows the crash.
    rig.Rand.PushPlainZimble(15, 15);
    Play(game, ".");

    // Leaving the storage costs one of five lives. The level is laid out again and waits, with the
    // head back on its start at row 1.
    EXPECT_EQ(game.Lives(), 4);
    EXPECT_EQ(rig.Sound.Played().back(), SoundDeath);
    EXPECT_TRUE(game.WaitingForStart());
    EXPECT_EQ(game.Worm().HeadY, 1);
}

} // namespace
} // namespace grelk
