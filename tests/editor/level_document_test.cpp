#include "editor/level_document.h"

#include "levels/wall_joins.h"
#include "playfield/tiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using grelk::LevelDocument;

std::filesystem::path SourceDir() {
    return std::getenv("GRELK_SOURCE_DIR");
}

QString ShippedLevel(int level) {
    return QString::fromStdString(
        (SourceDir() / "data" / "levels" / grelk::LevelFileName(level)).string());
}

std::string Bytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<QString> Lines(const std::vector<grelk::LevelProblem>& problems) {
    std::vector<QString> lines;
    lines.reserve(problems.size());
    for (const auto& problem : problems)
        lines.push_back(grelk::ProblemLine("f", problem));
    return lines;
}

std::vector<QString> Lines(const std::vector<grelk::CheckedProblem>& problems) {
    std::vector<QString> lines;
    lines.reserve(problems.size());
    for (const auto& checked : problems)
        lines.push_back(grelk::ProblemLine("f", checked.Problem));
    return lines;
}

// A level with nothing inside the border and no start: the canvas for drawing tests.
LevelDocument Blank() {
    LevelDocument document;
    document.Erase(LevelDocument::NewStartX, LevelDocument::NewStartY);
    return document;
}

TEST(LevelDocument, NewLevelIsClosedWithTheStartWhereShippedLevelsPutItAndPassesTheChecker) {
    const LevelDocument document;
    EXPECT_TRUE(document.Faults().empty()) << Lines(document.Faults()).front().toStdString();
    EXPECT_EQ(document.Start(), 14 * 20 + 10);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.FilePath().isEmpty());
    for (int i = 0; i < 20; ++i)
        for (auto [x, y] : {std::pair{i, 0}, {i, 19}, {0, i}, {19, i}})
            EXPECT_EQ(document.At(x, y), LevelDocument::NewBorder) << x << "," << y;
    // Most shipped levels start the worm in the same cell.
    int same = 0;
    for (int level = 1; level <= 99; ++level) {
        LevelDocument shipped;
        ASSERT_TRUE(shipped.Open(ShippedLevel(level)));
        same += shipped.Start() == document.Start();
    }
    EXPECT_GT(same, 49);
}

TEST(LevelDocument, PaintingAndErasingChangeOneCell) {
    struct Case {
        std::int32_t Code;
        int X, Y;
    };
    const Case cases[] = {{25, 3, 3},
                          {grelk::TileZimble, 5, 6},
                          {grelk::TileHeart, 1, 1},
                          {grelk::TileWarp, 18, 18},
                          {7, 2, 9},
                          {24, 0, 0},
                          {grelk::TileEmpty, 19, 5}};
    for (const Case& c : cases) {
        LevelDocument document;
        const std::string before = document.Text();
        document.Paint(c.X, c.Y, c.Code);
        EXPECT_EQ(document.At(c.X, c.Y), c.Code);
        EXPECT_TRUE(document.IsModified());
        int changed = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                changed += LevelDocument().At(x, y) != document.At(x, y);
        EXPECT_EQ(changed, 1) << c.Code;
        document.Erase(c.X, c.Y);
        EXPECT_EQ(document.At(c.X, c.Y), grelk::TileEmpty);
    }
}

TEST(LevelDocument, TheStartMarkerIsOneALevelAndPlacingItMovesIt) {
    LevelDocument document;
    document.Paint(4, 4, grelk::StartMarker);
    EXPECT_EQ(document.Start(), 4 * 20 + 4);
    EXPECT_EQ(document.At(10, 14), grelk::TileEmpty);
    const std::string text = document.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '-'), 1);

    // A file with two markers opens with both, and its fault; placing one mends it.
    LevelDocument two;
    ASSERT_TRUE(two.Open(QString::fromStdString(std::string(std::getenv("GRELK_FIXTURES")) +
                                                "/levels/two_starts.lev")));
    ASSERT_EQ(two.Faults().size(), 1u);
    EXPECT_EQ(two.Faults()[0].Cells, std::vector<int>{3 * 20 + 15});
    two.Paint(9, 12, grelk::StartMarker);
    EXPECT_TRUE(two.Faults().empty());
    EXPECT_EQ(two.At(15, 3), grelk::TileEmpty);
}

// The brush draws walls as the level maker does: edges lit towards the middle of the field,
// corners, and posts at the ends and at every joint.
TEST(LevelDocument, TheWallBrushJoinsPiecesAsTheLevelMakerDoes) {
    LevelDocument document = Blank();
    document.SetPost(31);
    const auto line = [&](int x0, int y0, int x1, int y1) {
        document.BeginStroke();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                document.PaintWall(x, y);
        document.EndStroke();
    };
    line(3, 3, 8, 3);     // top of a box in the upper half
    line(3, 3, 3, 6);     // its left side
    line(8, 3, 8, 6);     // its right side
    line(3, 6, 8, 6);     // its bottom
    line(5, 6, 5, 8);     // a stalk down from the bottom: a joint, and an end
    line(12, 15, 16, 15); // a lone fence in the lower right
    line(13, 12, 13, 14); // meeting it from above

    struct Expected {
        int X, Y;
        std::int32_t Code;
    };
    const Expected expected[] = {
        {3, 3, 11},   {8, 3, 12},  {3, 6, 13},   {8, 6, 14}, // corners
        {5, 3, 8},    {4, 6, 8},                             // edges in the upper half: lit below
        {3, 4, 10},   {8, 5, 10},                            // edges in the left half: lit right
        {5, 6, 31},                                          // the joint with the stalk: a post
        {5, 7, 10},   {5, 8, 31},                            // the stalk and its end
        {12, 15, 31}, {14, 15, 7}, {16, 15, 31},             // lower half: lit above; two ends
        {13, 15, 31}, {13, 13, 9}, {13, 12, 31},             // the joint; right half: lit left
    };
    for (const Expected& e : expected)
        EXPECT_EQ(document.At(e.X, e.Y), e.Code) << e.X << "," << e.Y;

    // Taking a cell out of a wall re-joins its neighbours: the stalk's joint is an edge again.
    document.Erase(5, 7);
    EXPECT_EQ(document.At(5, 6), 8);
    EXPECT_EQ(document.At(5, 8), 31);
}

// The level maker joins a whole field's walls at once; the brush joins them a cell at a time as
// they are drawn. Drawn anew on a blank level, the walls of every shipped level come out with
// every wall piece the level maker gave them, and every cell as the whole-field join has it.
TEST(LevelDocument, TheShippedWallsDrawnAgainWithTheBrushComeOutAsTheLevelMakerJoinedThem) {
    int pieces = 0;
    for (int level = 1; level <= 99; ++level) {
        LevelDocument shipped;
        ASSERT_TRUE(shipped.Open(ShippedLevel(level)));
        LevelDocument drawn = Blank();
        // Row by row, then column by column, so runs are drawn across each other.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (shipped.IsWall(x, y) && (x + y) % 2 == 0) drawn.PaintWall(x, y);
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                if (shipped.IsWall(x, y)) drawn.PaintWall(x, y);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                if (!shipped.IsWall(x, y)) continue;
                const auto wall = [&](int u, int v) { return shipped.IsWall(u, v); };
                const std::int32_t whole = grelk::WallPiece(
                    {wall(x - 1, y), wall(x + 1, y), wall(x, y - 1), wall(x, y + 1)}, x, y,
                    drawn.Post());
                EXPECT_EQ(drawn.At(x, y), whole)
                    << grelk::LevelFileName(level) << " " << x << "," << y;
                if (grelk::IsWallPiece(shipped.At(x, y))) {
                    EXPECT_EQ(drawn.At(x, y), shipped.At(x, y))
                        << grelk::LevelFileName(level) << " " << x << "," << y;
                    ++pieces;
                }
            }
    }
    EXPECT_GT(pieces, 400); // 492 wall pieces in the shipped set
}

// Dragging the brush along a wall that is there already changes none of it.
TEST(LevelDocument, BrushingOverTheShippedWallsChangesNothing) {
    int wallCells = 0;
    for (int level = 1; level <= 99; ++level) {
        LevelDocument document;
        ASSERT_TRUE(document.Open(ShippedLevel(level)));
        const std::string before = document.Text();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (document.IsWall(x, y)) {
                    document.PaintWall(x, y);
                    ++wallCells;
                }
        EXPECT_EQ(document.Text(), before) << grelk::LevelFileName(level);
        EXPECT_FALSE(document.IsModified()) << grelk::LevelFileName(level);
    }
    EXPECT_GT(wallCells, 500);
}

TEST(LevelDocument, UndoAndRedoEveryChangeBackToTheOpenedFile) {
    LevelDocument document;
    ASSERT_TRUE(document.Open(ShippedLevel(7)));
    const std::string opened = document.Text();
    std::vector<std::string> states{opened};
    document.Paint(2, 2, 25);
    states.push_back(document.Text());
    document.BeginStroke(); // one drag, one step
    for (int x = 3; x <= 6; ++x)
        document.PaintWall(x, 4);
    document.EndStroke();
    states.push_back(document.Text());
    document.Paint(5, 5, grelk::StartMarker);
    states.push_back(document.Text());
    document.Erase(0, 0);
    states.push_back(document.Text());

    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(document.CanUndo());
        document.Undo();
        EXPECT_EQ(document.Text(), states[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.Text(), opened);
    for (std::size_t i = 1; i < states.size(); ++i) {
        document.Redo();
        EXPECT_EQ(document.Text(), states[i]) << i;
    }
    EXPECT_FALSE(document.CanRedo());

    // A change after an undo drops what could be redone.
    document.Undo();
    document.Paint(1, 1, 28);
    EXPECT_FALSE(document.CanRedo());
    EXPECT_EQ(document.At(1, 1), 28);
}

TEST(LevelDocument, ModifiedFollowsTheSavedStateThroughUndo) {
    QTemporaryDir folder;
    LevelDocument document;
    document.Paint(3, 3, 25);
    ASSERT_TRUE(document.SaveAs(folder.filePath(QStringLiteral("a.lev"))));
    EXPECT_FALSE(document.IsModified());
    document.Paint(4, 4, 25);
    EXPECT_TRUE(document.IsModified());
    document.Undo();
    EXPECT_FALSE(document.IsModified());
    document.Undo();
    EXPECT_TRUE(document.IsModified());
    // Once the saved state cannot be redone, nothing is the saved state again.
    document.Paint(5, 5, 25);
    document.Undo();
    EXPECT_TRUE(document.IsModified());
}

TEST(LevelDocument, EveryShippedLevelOpensAndSavesByteForByte) {
    QTemporaryDir folder;
    for (int level = 1; level <= 99; ++level) {
        const std::string original = Bytes(ShippedLevel(level));
        LevelDocument document;
        ASSERT_TRUE(document.Open(ShippedLevel(level)));
        const QString copy = folder.filePath(QStringLiteral("copy.lev"));
        ASSERT_TRUE(document.SaveAs(copy));
        EXPECT_EQ(Bytes(copy), original) << level;
        // Written from the cells, not kept from the file: a change undone by hand writes the same.
        const std::int32_t value = document.At(0, 0);
        document.Paint(0, 0, value == 25 ? 28 : 25);
        document.Paint(0, 0, value);
        EXPECT_EQ(document.Text(), original) << level;
        ASSERT_TRUE(document.Save());
        EXPECT_EQ(Bytes(copy), original) << level;
    }
}

// The editor's faults are levelcheck's, word for word, on every file it may be given.
TEST(LevelDocument, FaultsAreTheCheckersOnShippedLevelsAndHostileFiles) {
    std::vector<QString> files;
    for (int level = 1; level <= 99; ++level)
        files.push_back(ShippedLevel(level));
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(std::getenv("GRELK_FIXTURES")) / "levels"))
        files.push_back(QString::fromStdString(entry.path().string()));
    for (const QString& file : files) {
        LevelDocument document;
        ASSERT_TRUE(document.Open(file)) << file.toStdString();
        const auto checked = grelk::CheckLevelFile(file.toStdString());
        EXPECT_EQ(Lines(document.Faults()), Lines(checked)) << file.toStdString();
        // A change elsewhere keeps the file's faults that it does not mend.
        document.Paint(1, 1, document.At(1, 1) == 25 ? 28 : 25);
        document.Undo();
        document.Redo();
        const auto after = Lines(document.Faults());
        for (const auto& problem : checked) {
            if (problem.Row == 2 && problem.Column == 2) continue;
            if (problem.What.contains(QStringLiteral("free cell")) ||
                problem.What.contains(QStringLiteral("dead end")))
                continue; // the room to move changes with the cell
            EXPECT_NE(std::find(after.begin(), after.end(), grelk::ProblemLine("f", problem)),
                      after.end())
                << file.toStdString() << ": " << problem.What.toStdString();
        }
    }
}

TEST(LevelDocument, FaultsFollowTheDrawingAndNameTheirCells) {
    LevelDocument document;
    document.Erase(0, 5);
    document.Erase(0, 6);
    ASSERT_EQ(document.Faults().size(), 1u);
    EXPECT_EQ(document.Faults()[0].Problem.Where, "rows 6 to 7, column 1");
    EXPECT_EQ(document.Faults()[0].Cells, (std::vector<int>{5 * 20, 6 * 20}));
    document.Paint(0, 5, 25);
    document.PaintWall(0, 6);
    EXPECT_TRUE(document.Faults().empty());
    // A pocket: its fault covers all its cells.
    document.BeginStroke();
    for (auto [x, y] : {std::pair{2, 1}, {2, 2}, {1, 3}, {2, 3}})
        document.Paint(x, y, 25);
    document.EndStroke();
    ASSERT_EQ(document.Faults().size(), 1u);
    EXPECT_EQ(document.Faults()[0].Cells, (std::vector<int>{21, 41}));
}

TEST(LevelDocument, AFileWithFaultsOpensWithThemAndAnUnreadableOneIsRefusedInWords) {
    const std::string fixtures = std::string(std::getenv("GRELK_FIXTURES")) + "/levels/";
    LevelDocument shortFile;
    ASSERT_TRUE(shortFile.Open(QString::fromStdString(fixtures + "short.lev")));
    ASSERT_FALSE(shortFile.Faults().empty());
    EXPECT_EQ(shortFile.Faults().back().Cells.size(), 16u); // the numbers the file lacks
    // Painting the last cell writes the field whole.
    shortFile.Paint(19, 19, 34);
    for (const auto& fault : shortFile.Faults())
        EXPECT_FALSE(fault.Problem.What.contains(QStringLiteral("the file ends")));

    LevelDocument notNumber;
    ASSERT_TRUE(notNumber.Open(QString::fromStdString(fixtures + "not_number.lev")));
    notNumber.Paint(1, 1, 25); // the "x" stays what it was until it is painted over
    ASSERT_FALSE(notNumber.Faults().empty());
    EXPECT_TRUE(notNumber.Faults()[0].Problem.What.contains(QStringLiteral("\"x\"")));
    notNumber.Paint(6, 4, 0);
    EXPECT_TRUE(notNumber.Faults().empty()) << Lines(notNumber.Faults()).front().toStdString();

    // A token longer than the reader keeps, whose kept start is all digits, still reads as 0
    // once the level is written from its cells.
    QTemporaryDir folder;
    const QString longToken = folder.filePath(QStringLiteral("long.lev"));
    {
        LevelDocument plain;
        std::string text = plain.Text();
        text.replace(text.find("34"), 2, std::string(45, '7') + "x");
        std::ofstream(longToken.toStdString(), std::ios::binary) << text;
    }
    LevelDocument longOne;
    ASSERT_TRUE(longOne.Open(longToken));
    longOne.Paint(3, 3, 25);
    const grelk::ParsedLevel written = grelk::ParseLevel(longOne.Text());
    EXPECT_EQ(written.Values[0], 0);
    ASSERT_FALSE(written.Faults.empty());
    EXPECT_EQ(written.Faults[0].What, grelk::LevelFault::Kind::NotWholeNumber);

    struct Refused {
        std::string File;
        std::string Words;
    };
    const Refused refused[] = {
        {fixtures + "missing.lev", "cannot be read: there is no such file"},
        {fixtures, "cannot be read: it is a folder, not a file"},
        {"/dev/null", "cannot be read: it is not a plain file"},
    };
    for (const Refused& r : refused) {
        LevelDocument document;
        document.Paint(2, 2, 25);
        QString error;
        EXPECT_FALSE(document.Open(QString::fromStdString(r.File), &error)) << r.File;
        EXPECT_EQ(error.toStdString(), r.Words);
        EXPECT_EQ(document.At(2, 2), 25) << "the level in hand stays";
    }
}

TEST(LevelDocument, AFailedSaveKeepsTheChangesAndTheOldFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.lev"));
    LevelDocument document;
    ASSERT_TRUE(document.SaveAs(file));
    const std::string saved = Bytes(file);
    document.Paint(3, 3, 25);
    QString error;
    EXPECT_FALSE(document.SaveAs(folder.filePath(QStringLiteral("no/such/folder.lev")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(document.FilePath(), file);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Bytes(file), saved);
    // A file in the way of the save's rename is replaced whole.
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(Bytes(file), document.Text());
    LevelDocument none;
    EXPECT_FALSE(none.Save(&error));
}

} // namespace
