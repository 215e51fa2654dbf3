#pragma once

#include <filesystem>
#include <string_view>

namespace grelk {

// The folder the game reads its level files and sounds from: the executable's own folder when
// they lie there (a build, or an unpacked copy), else the installed data folder, reached from
// the executable's real folder (symlinks resolved) by `dataFromExecutable`. When neither holds
// them, the executable's folder, so the game names the missing level file there.
std::filesystem::path FindProgramFolder(const std::filesystem::path& executable,
                                        std::string_view dataFromExecutable);

} // namespace grelk
