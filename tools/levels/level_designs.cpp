/*
 * Builds families of symmetric level layouts by running through parameters. Each family function
 * loops over a small grid of settings, draws one LevelShape per setting and appends it with its
 * family name and a name made from those settings. Makers() ties each family name to its function
 * in a static table: DesignFamilies lists that table and DesignsOf runs one entry of it. Several
 * functions draw a single quarter, with coordinates up to 9, through SetMirrored or SetTurned. The
 * others draw whole figures with Set, using Last - v for the opposite side.
 */
#include "tools/levels/level_designs.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace grelk {

namespace {

// The highest cell index on either axis; Last - v is the cell mirrored across the centre.
constexpr int Last = LevelShape::Size - 1;

// Twice the distance from the centre line, so the centre between cells 9 and 10 is whole.
int Off(int v) {
    // Example when Last is 19: Off(9) and Off(10) are both 1 and Off(0) is 19. Every result is
    // then odd, so the sum of two Offs is always even.
    return std::abs(2 * v - Last);
}

// Joins the parameters with dashes, so {1, 6, 2} gives "1-6-2". Bool arguments become 0 or 1, so
// each name records the loop values that built its shape.
std::string Name(std::initializer_list<int> values) {
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : "-") + std::to_string(v);
    return text;
}

// Pillars on a square grid, one cell (studs) or two by two.
void Pillars(std::vector<LevelDesign>& out) {
    // Two sizes, four steps and four starts make 32 designs. The bound x + size - 1 <= 9 keeps
    // each pillar in the quarter; size 1, step 6, first 2 puts studs at 2 and 8 on each axis.
    for (int size : {1, 2})
        for (int step : {6, 5, 4, 3})
            for (int first : {2, 3, 4, 5}) {
                LevelShape shape;
                for (int x = first; x + size - 1 <= 9; x += step)
                    for (int y = first; y + size - 1 <= 9; y += step)
                        for (int d = 0; d < size * size; ++d)
                            shape.SetMirrored(x + d % size, y + d / size,
                                              size == 1 ? Part::Stud : Part::Solid);
                out.push_back({"pillars", Name({size, step, first}), shape});
            }
}

// Nested rectangles, each with doors, the doors turning a quarter from ring to ring.
void Rings(std::vector<LevelDesign>& out) {
    const int insets[] = {2, 3, 4, 5, 6, 7};
    // Each nonzero six-bit mask picks a set of insets in rising order, so rings is never empty and
    // rings.back() is the innermost ring.
    for (int mask = 1; mask < 1 << 6; ++mask) {
        std::vector<int> rings;
        for (int i = 0; i < 6; ++i)
            if (mask & (1 << i)) rings.push_back(insets[i]);
        for (int thick : {1, 2}) {
            bool spaced = true;
            // Neighbouring rings must start at least 2 + thick apart, which leaves two free lines
            // between them. Mask 9 picks insets 2 and 5, a gap of 3: kept for thick 1, dropped for
            // thick 2, which needs 4.
            for (std::size_t i = 1; i < rings.size(); ++i)
                spaced = spaced && rings[i] - rings[i - 1] >= 2 + thick;
            // The last line of the innermost ring may not go past 8.
            if (!spaced || rings.back() + thick - 1 > 8) continue;
            for (int door : {2, 4})
                for (bool allSides : {false, true}) {
                    LevelShape shape;
                    for (std::size_t k = 0; k < rings.size(); ++k) {
                        // Even rings are Solid with doors at top and bottom, odd rings Accent with
                        // doors at left and right. The doors therefore turn a quarter from ring to
                        // ring, unless allSides opens all four sides.
                        const Part part = k % 2 ? Part::Accent : Part::Solid;
                        const bool upDown = allSides || k % 2 == 0;
                        const bool leftRight = allSides || k % 2 == 1;
                        for (int r = rings[k]; r < rings[k] + thick; ++r) {
                            for (int i = r; i <= Last - r; ++i) {
                                shape.Set(i, r, part);
                                shape.Set(i, Last - r, part);
                                shape.Set(r, i, part);
                                shape.Set(Last - r, i, part);
                            }
                            // Door 2 clears cells 9 and 10, and door 4 clears cells 8 to 11.
                            for (int i = 10 - door / 2; i <= 9 + door / 2; ++i) {
                                if (upDown) {
                                    shape.Clear(i, r);
                                    shape.Clear(i, Last - r);
                                }
                                if (leftRight) {
                                    shape.Clear(r, i);
                                    shape.Clear(Last - r, i);
                                }
                            }
                        }
                    }
                    out.push_back({"rings", Name({mask, thick, door, allSides}), shape});
                }
        }
    }
}

// A plus through the middle, with small figures in the four quarters.
void Crosses(std::vector<LevelDesign>& out) {
    for (int width : {2, 4})
        for (int arm = 2; arm <= 8; ++arm)
            for (int quarter = 0; quarter < 5; ++quarter)
                for (int centre : {4, 5}) {
                    LevelShape shape;
                    // near..far is the central band, 9..10 for width 2 and 8..11 for width 4. The
                    // arms run from 10 - arm to 9 + arm.
                    const int near = 10 - width / 2;
                    const int far = 9 + width / 2;
                    shape.Fill(near, 10 - arm, far, 9 + arm, Part::Solid);
                    shape.Fill(10 - arm, near, 9 + arm, far, Part::Solid);
                    // Quarters 0 to 2 draw a plus of reach 0 (a single cell), 1 or 2. Quarters 3
                    // and 4 draw an X of reach 1 or 2.
                    const int reach = quarter <= 2 ? quarter : quarter - 2;
                    for (int k = -reach; k <= reach; ++k) {
                        if (quarter <= 2) {
                            shape.SetMirrored(centre + k, centre, Part::Accent);
                            shape.SetMirrored(centre, centre + k, Part::Accent);
                        } else {
                            shape.SetMirrored(centre + k, centre + k, Part::Accent);
                            shape.SetMirrored(centre + k, centre - k, Part::Accent);
                        }
                    }
                    out.push_back({"crosses", Name({width, arm, quarter, centre}), shape});
                }
}

// Diagonals from the corners towards the middle: whole, thick or dashed.
void Diagonals(std::vector<LevelDesign>& out) {
    for (int from : {2, 3, 4})
        for (int to = from + 2; to <= 8; ++to)
            for (int style = 0; style < 3; ++style)
                for (bool inner : {false, true}) {
                    LevelShape shape;
                    for (int i = from; i <= to; ++i) {
                        // Style 2 skips every third cell; starting from 2, it leaves out 4 and 7.
                        if (style == 2 && (i - from) % 3 == 2) continue;
                        shape.SetMirrored(i, i, Part::Solid);
                        // Style 1 doubles the line with the neighbouring cell one column over.
                        if (style == 1) shape.SetMirrored(i + 1, i, Part::Solid);
                    }
                    // An arrowhead where each diagonal stops short of the middle.
                    if (inner)
                        for (int j = 1; j <= 2; ++j) {
                            shape.SetMirrored(to + j, to - j, Part::Accent);
                            shape.SetMirrored(to - j, to + j, Part::Accent);
                        }
                    out.push_back({"diagonals", Name({from, to, style, inner}), shape});
                }
}

// Rooms parted by thin walls, with a door in every stretch of wall.
void Rooms(std::vector<LevelDesign>& out) {
    for (int at : {4, 5, 6, 7})
        for (int axes = 0; axes < 3; ++axes)
            for (int wide : {0, 1}) {
                LevelShape shape;
                // axes 0 gives column walls only, axes 1 row walls only, and axes 2 both.
                const bool columns = axes != 1;
                const bool rows = axes != 0;
                // Walls stand at lines[1] and lines[2] and run from 1 to Last - 1. lines[0] and
                // lines[3] are the borders that bound the stretches.
                std::vector<int> lines{0, at, Last - at, Last};
                for (int k = 1; k <= 2; ++k)
                    for (int i = 1; i < Last; ++i) {
                        if (columns) shape.Set(lines[static_cast<std::size_t>(k)], i, Part::Fence);
                        if (rows) shape.Set(i, lines[static_cast<std::size_t>(k)], Part::Fence);
                    }
                // The door of a stretch sits in its middle, as wide as the stretch allows.
                const auto crossings = rows ? lines : std::vector<int>{0, Last};
                const auto across = columns ? lines : std::vector<int>{0, Last};
                for (int k = 1; k <= 2; ++k) {
                    const int line = lines[static_cast<std::size_t>(k)];
                    const auto doors = [&](const std::vector<int>& ends, bool vertical) {
                        for (std::size_t s = 0; s + 1 < ends.size(); ++s) {
                            const int lo = ends[s] + 1;
                            const int hi = ends[s + 1] - 1;
                            const int length = hi - lo + 1;
                            // An odd stretch gets an odd door and an even stretch an even one, so
                            // the door centres exactly. If the door would leave less than one wall
                            // cell on each side, it shrinks to 1 or 2 cells. With Last 19, at 4
                            // and both axes, stretch 1..3 opens only cell 2, and stretch 5..14
                            // opens cells 9 and 10.
                            int width = length % 2 ? 3 : 2;
                            if (wide) width += 2;
                            if (width > length - 2) width = length % 2 ? 1 : 2;
                            const int start = lo + (length - width) / 2;
                            for (int i = start; i < start + width; ++i)
                                vertical ? shape.Clear(line, i) : shape.Clear(i, line);
                        }
                    };
                    if (columns) doors(crossings, true);
                    if (rows) doors(across, false);
                }
                out.push_back({"rooms", Name({at, axes, wide}), shape});
            }
}

// Concentric diamonds, opened where they cross the middle lines or the diagonals.
void Diamonds(std::vector<LevelDesign>& out) {
    // These are values of Off(x) + Off(y), which is twice the Manhattan distance from the centre,
    // so the diamonds sit at distances 4, 7, 10 and 13.
    const int sizes[] = {8, 14, 20, 26};
    for (int mask = 1; mask < 1 << 4; ++mask)
        for (bool thick : {false, true})
            for (bool diagonalDoors : {false, true}) {
                LevelShape shape;
                int ring = 0;
                for (int i = 0; i < 4; ++i) {
                    if (!(mask & (1 << i))) continue;
                    // ring counts only the diamonds actually drawn, so Solid and Accent alternate
                    // along those rather than by index.
                    const Part part = ring++ % 2 ? Part::Accent : Part::Solid;
                    // The loops skip the border cells 0 and Last.
                    for (int y = 1; y < Last; ++y)
                        for (int x = 1; x < Last; ++x) {
                            const int d = Off(x) + Off(y);
                            // thick also draws the next line outwards, where d is two higher.
                            if (d != sizes[i] && !(thick && d == sizes[i] + 2)) continue;
                            // Diagonal doors open cells where Off(x) and Off(y) differ by at most
                            // 2. Otherwise the doors are the middle two columns and rows, where
                            // Off is at most 1.
                            const bool door = diagonalDoors ? std::abs(Off(x) - Off(y)) <= 2
                                                            : Off(x) <= 1 || Off(y) <= 1;
                            if (!door) shape.Set(x, y, part);
                        }
                }
                out.push_back({"diamonds", Name({mask, thick, diagonalDoors}), shape});
            }
}

// Rows of staggered bricks.
void Bricks(std::vector<LevelDesign>& out) {
    for (int length : {2, 3, 4})
        for (int gap : {2, 3})
            for (int rowStep : {3, 4})
                for (int firstRow : {2, 3}) {
                    LevelShape shape;
                    int k = 0;
                    // k counts the rows, so alternate rows switch part and shift right by half of
                    // length + gap. For length 3 and gap 2, odd rows start at 4 instead of 2.
                    for (int y = firstRow; y <= 8; y += rowStep, ++k) {
                        const Part part = k % 2 ? Part::Accent : Part::Solid;
                        for (int x = 2 + (k % 2) * (length + gap) / 2; x + length - 1 <= 8;
                             x += length + gap)
                            for (int i = 0; i < length; ++i)
                                shape.SetMirrored(x + i, y, part);
                    }
                    out.push_back({"bricks", Name({length, gap, rowStep, firstRow}), shape});
                }
}

// Circles around the middle, opened on the middle lines or on the diagonals.
void Circles(std::vector<LevelDesign>& out) {
    // Each band keeps the cells whose distance from the centre lies within 0.5 of its radius.
    const double radii[] = {2.5, 4.5, 5.5, 7.5};
    for (int mask = 1; mask < 1 << 4; ++mask) {
        // Masks holding both 4.5 and 5.5 are skipped, because their bands, 4 to 5 and 5 to 6,
        // would touch with no gap. That leaves 11 masks, or 44 designs.
        if ((mask & 2) && (mask & 4)) continue;
        for (bool diagonalDoors : {false, true})
            for (bool studs : {false, true}) {
                LevelShape shape;
                int ring = 0;
                for (int i = 0; i < 4; ++i) {
                    if (!(mask & (1 << i))) continue;
                    // With studs, the odd rings among those drawn become Stud instead of Accent.
                    const Part part = studs && ring % 2 ? Part::Stud
                                      : ring % 2        ? Part::Accent
                                                        : Part::Solid;
                    ++ring;
                    for (int y = 1; y < Last; ++y)
                        for (int x = 1; x < Last; ++x) {
                            // Halving Off turns it into the distance in cells from the centre
                            // point.
                            const double r = std::hypot(Off(x) / 2.0, Off(y) / 2.0);
                            if (std::abs(r - radii[i]) >= 0.5) continue;
                            const bool door = diagonalDoors ? std::abs(Off(x) - Off(y)) <= 2
                                                            : Off(x) <= 1 || Off(y) <= 1;
                            if (!door) shape.Set(x, y, part);
                        }
                }
                out.push_back({"circles", Name({mask, diagonalDoors, studs}), shape});
            }
    }
}

// A walled box in each quarter, its door facing the middle or the edge.
void Boxes(std::vector<LevelDesign>& out) {
    for (int at : {2, 3, 4})
        for (int size : {4, 5, 6})
            for (int door = 0; door < 2; ++door)
                for (bool core : {false, true}) {
                    // Boxes whose far side would go past 8 are dropped before drawing.
                    if (at + size - 1 > 8) continue;
                    LevelShape shape;
                    const int far = at + size - 1;
                    for (int i = at; i <= far; ++i) {
                        shape.SetMirrored(i, at, Part::Fence);
                        shape.SetMirrored(i, far, Part::Fence);
                        shape.SetMirrored(at, i, Part::Fence);
                        shape.SetMirrored(far, i, Part::Fence);
                    }
                    // The door takes the middle 2 cells of an even side or the middle 3 of an odd
                    // side and keeps the corners. At 2 with size 5, the walls run from 2 to 6 and
                    // cells 3 to 5 open.
                    const int mid = at + (size - 2) / 2;
                    // door 1 opens the side at at, nearer the edge; door 0 opens the side at far,
                    // facing the middle.
                    const int side = door ? at : far;
                    for (int i = mid; i < mid + 2 + (size % 2); ++i)
                        shape.SetMirrored(side, i, Part::Open);
                    // core adds a solid four by four block over cells 8 to 11, the centre.
                    if (core) shape.Fill(8, 8, 11, 11, Part::Solid);
                    out.push_back({"boxes", Name({at, size, door, core}), shape});
                }
}

// Teeth from the top and the bottom edge by turns: the worm weaves between them.
void Combs(std::vector<LevelDesign>& out) {
    const std::vector<std::vector<int>> columnSets = {{3, 6}, {3, 7}, {4, 7}, {3, 6, 9}, {4, 8}};
    for (std::size_t set = 0; set < columnSets.size(); ++set)
        for (int length = 6; length <= 15; ++length)
            for (int thick : {1, 2}) {
                LevelShape shape;
                const auto& columns = columnSets[set];
                for (std::size_t k = 0; k < columns.size(); ++k) {
                    // Even teeth hang from the top as Solid, odd teeth rise from the bottom as
                    // Accent. Each tooth is copied to Last - column - t.
                    const bool fromTop = k % 2 == 0;
                    const Part part = fromTop ? Part::Solid : Part::Accent;
                    for (int i = 0; i < length; ++i)
                        for (int t = 0; t < thick; ++t) {
                            const int y = fromTop ? 1 + i : Last - 1 - i;
                            shape.Set(columns[k] + t, y, part);
                            shape.Set(Last - columns[k] - t, y, part);
                        }
                }
                // The name holds the index into columnSets rather than the columns themselves.
                out.push_back({"combs", Name({static_cast<int>(set), length, thick}), shape});
            }
}

// Four hooked arms turning about the middle, like a pinwheel.
void Pinwheels(std::vector<LevelDesign>& out) {
    for (int column = 4; column <= 8; ++column)
        for (int down = 3; down <= 9; ++down)
            for (int hook = 0; hook <= 6; hook += 2) {
                LevelShape shape;
                // Each arm is a column from row 1 down to row down, then a hook of hook cells to
                // its right along that row. hook 0 leaves a straight bar.
                for (int y = 1; y <= down; ++y)
                    shape.SetTurned(column, y, Part::Solid);
                for (int x = column + 1; x <= column + hook; ++x)
                    shape.SetTurned(x, down, Part::Accent);
                out.push_back({"pinwheels", Name({column, down, hook}), shape});
            }
}

// Fields of mines two cells apart, as a ring, a square or a cross.
void Minefields(std::vector<LevelDesign>& out) {
    for (int first : {2, 3})
        for (int region = 0; region < 5; ++region)
            for (int reach = 0; reach < 4; ++reach) {
                LevelShape shape;
                for (int x = first; x <= 8; x += 2)
                    for (int y = first; y <= 8; y += 2) {
                        // outer is 0 for mines on the grid's outermost ring and rises by one for
                        // each ring inwards.
                        const int outer = std::min(x, y) - first; // 0 at the outer ring
                        // Region 0 keeps the outer reach + 1 rings and region 1 the rings from 3 -
                        // reach inwards. Region 2 keeps bands near the middle lines, region 3
                        // every other mine as a checkerboard, and region 4 all mines. reach
                        // matters only in regions 0 to 2.
                        const bool keep = region == 0   ? outer <= reach
                                          : region == 1 ? outer >= 3 - reach
                                          : region == 2 ? (x >= 8 - 2 * reach || y >= 8 - 2 * reach)
                                          : region == 3 ? (x + y) % 4 == (2 * first) % 4
                                                        : true;
                        if (keep) shape.SetMirrored(x, y, Part::Stud);
                    }
                out.push_back({"minefields", Name({first, region, reach}), shape});
            }
}

using Maker = std::function<void(std::vector<LevelDesign>&)>;

// The table is built on the first call. Its order is the order DesignFamilies reports.
const std::vector<std::pair<std::string, Maker>>& Makers() {
    static const std::vector<std::pair<std::string, Maker>> makers = {
        {"pillars", Pillars}, {"rings", Rings},         {"crosses", Crosses},
        {"rooms", Rooms},     {"diamonds", Diamonds},   {"bricks", Bricks},
        {"circles", Circles}, {"boxes", Boxes},         {"diagonals", Diagonals},
        {"combs", Combs},     {"pinwheels", Pinwheels}, {"minefields", Minefields},
    };
    return makers;
}

} // namespace

std::vector<std::string> DesignFamilies() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers())
        names.push_back(name);
    return names;
}

// Runs each maker whose name matches the family; an unknown family gives an empty list.
std::vector<LevelDesign> DesignsOf(const std::string& family) {
    std::vector<LevelDesign> out;
    for (const auto& [name, maker] : Makers())
        if (name == family) maker(out);
    return out;
}

} // namespace grelk
