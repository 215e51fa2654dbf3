/*
 * Chooses the game's data folder: the one beside the executable if it holds the first level file,
 * else the installed folder reached from it, else the executable's folder.
 */
#include "app/program_folder.h"

#include <system_error>

namespace grelk {

namespace {

// The first level file being a regular file marks game data; the error_code overload gives false
// instead of throwing.
bool HoldsGameData(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "01.lev", error);
}

} // namespace

std::filesystem::path FindProgramFolder(const std::filesystem::path& executable,
                                        std::string_view dataFromExecutable) {
    std::error_code error;
    // Symlinks resolved where possible; if that fails, plainly absolute.
    std::filesystem::path real = std::filesystem::weakly_canonical(executable, error);
    if (error) real = std::filesystem::absolute(executable, error);
    std::filesystem::path beside = real.parent_path();
    if (HoldsGameData(beside)) return beside;
    std::filesystem::path installed = (beside / dataFromExecutable).lexically_normal();
    if (!dataFromExecutable.empty() && HoldsGameData(installed)) return installed;
    return beside;
}

} // namespace grelk
