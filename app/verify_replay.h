#pragma once

#include <QString>

#include <cstdio>
#include <filesystem>

namespace grelk {

// grelk --verify: reads the replay `file`, plays its game again with no window, no sound and
// no store. Returns 0 when the game ends as recorded, printing how on `out` ("score 1230,
// level 7, game over, Ann"); 1 when it does not, 2 when the file cannot be read or is not a
// replay, with why on `err`. A practice game's levels come from
// `levelsFolder` when it is given, else from the folder it was recorded with.
int VerifyReplay(const QString& file, const QString& levelsFolder,
                 const std::filesystem::path& programFolder, std::FILE* out, std::FILE* err);

} // namespace grelk
