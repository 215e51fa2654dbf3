// make_levels: writes the shipped level set, 01.lev to 99.lev, from the designed families.
// Each level takes the next family in turn and, of its layouts, the one whose hazard count
// lies nearest the level's share of a steady climb, never fewer than the level before.
#include "levels/level_check.h"
#include "levels/level_text.h"
#include "levels/wall_joins.h"
#include "tools/levels/level_designs.h"

#include "playfield/tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {

using grelk::LevelShape;
using grelk::Part;

constexpr int LevelCount = 99;
constexpr int Last = LevelShape::Size - 1;
constexpr int FirstHazards = 80;  // the border and four mines
constexpr int FinalHazards = 196; // the border and a little over a third of the inside

struct Palette {
    std::int32_t Border;
    std::int32_t Solid;
    std::int32_t Accent;
};

// Shaded squares: 25 red, 28 orange, 30 yellow, 31 green, 32 blue, 33 magenta, 34 grey.
constexpr std::array<Palette, 13> Palettes = {{
    {34, 32, 30},
    {32, 25, 28},
    {33, 31, 30},
    {25, 28, 30},
    {31, 30, 33},
    {28, 32, 31},
    {30, 33, 25},
    {34, 28, 31},
    {32, 30, 25},
    {33, 34, 32},
    {25, 31, 34},
    {31, 33, 28},
    {28, 34, 30},
}};

constexpr std::int32_t Mine = 24;

using Codes = grelk::LevelValues;

// Filled corners, merged into the border, and short teeth in the middle of each side. A
// start bay, when asked for, clears the two middle columns of the lower half for the worm.
LevelShape Trimmed(LevelShape shape, int corners, int teeth, bool bay) {
    for (int x = 1; x <= corners; ++x)
        for (int y = 1; x + y <= corners + 1; ++y)
            shape.SetMirrored(x, y, Part::Border);
    for (int y = 1; y <= teeth; ++y) {
        shape.SetTurned(9, y, Part::Accent);
        shape.SetTurned(10, y, Part::Accent);
    }
    if (bay) shape.Fill(9, 9, 10, Last - 1, Part::Open);
    return shape;
}

// A thin wall is drawn with the wall pieces, joined as the level editor's wall brush joins them.
std::int32_t WallPiece(const LevelShape& shape, const Palette& palette, int x, int y) {
    const auto wall = [&](int u, int v) { return shape.At(u, v) == Part::Fence; };
    return grelk::WallPiece({wall(x - 1, y), wall(x + 1, y), wall(x, y - 1), wall(x, y + 1)}, x, y,
                            palette.Accent);
}

Codes Paint(const LevelShape& shape, const Palette& palette) {
    Codes codes{};
    for (int y = 0; y <= Last; ++y)
        for (int x = 0; x <= Last; ++x) {
            std::int32_t code = grelk::TileEmpty;
            switch (shape.At(x, y)) {
            case Part::Open:
                break;
            case Part::Border:
                code = palette.Border;
                break;
            case Part::Solid:
                code = palette.Solid;
                break;
            case Part::Accent:
                code = palette.Accent;
                break;
            case Part::Stud:
                code = Mine;
                break;
            case Part::Fence:
                code = WallPiece(shape, palette, x, y);
                break;
            }
            codes[static_cast<std::size_t>(y * LevelShape::Size + x)] = code;
        }
    return codes;
}

// The worm starts low and near the middle, in a clear lane: its five cells and five more
// above its head. The first spot whose level passes every check wins.
std::optional<std::string> WithStart(const LevelShape& shape, const Palette& palette) {
    const Codes painted = Paint(shape, palette);
    for (int y = 14; y >= 6; --y)
        for (int offset = 0; offset < 18; ++offset) {
            const int x = offset % 2 ? 9 - offset / 2 : 10 + offset / 2;
            bool clear = true;
            for (int k = -5; k < grelk::WormCells && clear; ++k)
                clear = shape.IsOpen(x, y + k);
            if (!clear) continue;
            Codes codes = painted;
            codes[static_cast<std::size_t>(y * LevelShape::Size + x)] = grelk::StartMarker;
            std::string text = grelk::LevelText(codes);
            if (grelk::CheckLevelText(text).empty()) return text;
        }
    return std::nullopt;
}

struct Choice {
    int Score = 0;
    int Hazards = 0;
    std::string Family;
    std::string Name;
    std::string Trims;
    LevelShape Shape;
};

int Target(int level) {
    return FirstHazards +
           static_cast<int>(
               std::lround((level - 1) * double(FinalHazards - FirstHazards) / (LevelCount - 1)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_levels FOLDER\nWrites 01.lev to 99.lev into FOLDER.\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto families = grelk::DesignFamilies();
    int previous = 0;
    std::set<std::string> used;
    std::map<std::string, int> uses;
    std::vector<std::string> recent; // families of the last few levels, kept out for a while
    for (int level = 1; level <= LevelCount; ++level) {
        const int target = Target(level);
        const Palette& palette = Palettes[static_cast<std::size_t>(level - 1) % Palettes.size()];
        std::vector<Choice> choices;
        for (const auto& family : families) {
            if (std::find(recent.begin(), recent.end(), family) != recent.end()) continue;
            for (const auto& design : grelk::DesignsOf(family)) {
                // Each layout is shipped once, however it is trimmed.
                const std::string name = family + " " + design.Variant;
                if (used.count(name)) continue;
                for (int corners = 0; corners <= 5; ++corners)
                    for (int teeth = 0; teeth <= 4; ++teeth)
                        for (bool bay : {false, true}) {
                            LevelShape shape = Trimmed(design.Shape, corners, teeth, bay);
                            const int hazards = shape.HazardCells();
                            if (hazards < previous) continue;
                            const int score = std::abs(hazards - target) + 3 * corners + 3 * teeth +
                                              6 * bay + 4 * uses[family];
                            choices.push_back({score, hazards, family, name,
                                               " c" + std::to_string(corners) + " t" +
                                                   std::to_string(teeth) + (bay ? " bay" : ""),
                                               shape});
                        }
            }
        }
        std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
            return a.Score < b.Score || (a.Score == b.Score && a.Hazards < b.Hazards);
        });
        std::optional<std::string> text;
        Choice chosen;
        for (const Choice& choice : choices) {
            if ((text = WithStart(choice.Shape, palette))) {
                chosen = choice;
                break;
            }
        }
        if (!text) {
            std::cerr << "make_levels: no design fits level " << level << '\n';
            return 1;
        }
        const auto path = folder / grelk::LevelFileName(level);
        std::ofstream out(path, std::ios::binary);
        out << *text;
        if (!out) {
            std::cerr << "make_levels: cannot write " << path.string() << '\n';
            return 1;
        }
        previous = chosen.Hazards;
        used.insert(chosen.Name);
        ++uses[chosen.Family];
        recent.push_back(chosen.Family);
        if (recent.size() > 5) recent.erase(recent.begin());
        std::cout << grelk::LevelFileName(level) << "  " << chosen.Hazards << " hazards (aim "
                  << target << ")  " << chosen.Name << chosen.Trims << '\n';
    }
    return 0;
}
