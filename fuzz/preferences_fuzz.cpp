// A preferences file of any bytes: the parser must not crash, every value it gives is in range,
// and what it gives is written and read back unchanged.
#include "preferences/preferences.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const grelk::ParsedPreferences parsed =
        grelk::ParsePreferences(std::string_view(reinterpret_cast<const char*>(data), size));
    const grelk::Preferences& values = parsed.Values;
    if (values.Volume < 0 || values.Volume > grelk::Preferences::MaxVolume) std::abort();
    if (!parsed.Fault.empty() && !(values == grelk::Preferences{})) std::abort();
    const grelk::ParsedPreferences again =
        grelk::ParsePreferences(grelk::FormatPreferences(values));
    if (!again.Fault.empty() || !(again.Values.Volume == values.Volume) ||
        again.Values.Muted != values.Muted || again.Values.Steering != values.Steering)
        std::abort();
    if (values.Steering == grelk::SteeringSet::Chosen && again.Values.Chosen != values.Chosen)
        std::abort();
    // A level folder is an absolute path, and every byte of it survives the file.
    if (!values.LevelFolder.empty() && values.LevelFolder.front() != '/') std::abort();
    if (again.Values.LevelFolder != values.LevelFolder) std::abort();
    return 0;
}
