#pragma once

#include "common/ports.h"
#include "playfield/board.h"
#include "playfield/level_file.h"
#include "playfield/worm.h"

#include <cstdint>

namespace grelk {

// What the head would step onto at the next movement step.
struct StepAhead {
    GridPoint Target;
    // Past the storage there is no cell: the step is a crash, as into a hazard.
    bool InStorage = false;
    std::int32_t Found = 0;
};

// The play field: the board, the worm on it and the cells of the zimble, the heart and the
// warp. It lays out a level, places food with the numbers it draws and paints every change;
// what a step means to the game (score, lives, sounds, phase) is the game's business.
class Field {
public:
    Field(TilePainter& painter, Random& random);

    // Paints picture `image` into cell (x, y) and stores what the cell then holds.
    void MakeBlock(std::int32_t image, std::int32_t x, std::int32_t y);
    // Lays out a parsed level: the whole storage cleared and painted, the worm standing upwards
    // on the start marker (the top-left corner without one). Returns the start.
    GridPoint LayOut(const ParsedLevel& level);
    // A zimble on an empty cell; a heart now and then while `lives` is short of the most, a
    // warp now and then below the last level.
    void MakeZimble(std::int32_t lives, std::int32_t level);

    // A movement step comes in two halves, so the game can act on what the head meets before
    // anything more is painted: what lies ahead, then the head moved on and the tail brought
    // after it (or left where it is, when the worm grows).
    StepAhead Ahead() const;
    void Advance(GridPoint target, bool grow);

    // The worm turns to `wanted` unless that is straight back into its body.
    bool Turn(Heading wanted);
    // Space sets a level's worm off upwards.
    void FaceUp() { worm.Heading = Heading::Up; }

    const WormState& Worm() const { return worm; }
    void SetWorm(const WormState& state) { worm = state; }
    // Takes over a board laid out and played elsewhere, with where its zimble, heart and warp
    // are; nothing is painted.
    void SetBoard(const grelk::Board& laidOut, GridPoint zimble, GridPoint heart, GridPoint warp) {
        board = laidOut;
        zimblePos = zimble;
        heartPos = heart;
        warpPos = warp;
    }
    const grelk::Board& Board() const { return board; }
    GridPoint ZimblePos() const { return zimblePos; }
    GridPoint HeartPos() const { return heartPos; }
    GridPoint WarpPos() const { return warpPos; }

private:
    bool SearchEmptyCell(GridPoint& pos);
    bool AnyEmptyFieldCell() const;

    TilePainter& painter;
    Random& random;
    grelk::Board board;
    WormState worm;
    GridPoint zimblePos;
    GridPoint heartPos;
    GridPoint warpPos;
};

} // namespace grelk
