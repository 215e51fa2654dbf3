#pragma once

#include <string_view>

namespace grelk {

// The few words of the world list's page in one language.
struct PageWords {
    // As the page's lang attribute and Content-Language name it.
    std::string_view Code;
    std::string_view Title;
    std::string_view Name;
    std::string_view Score;
    std::string_view Level;
    std::string_view Received;
    std::string_view Replay;
    // The link to download one replay.
    std::string_view ReplayLink;
    std::string_view NoScores;
    std::string_view Checked;
};

// The page's words in the visitor's language where the game has it, from an Accept-Language
// header (the most preferred language the game speaks, a region falling back to its language);
// English otherwise.
const PageWords& PageWordsFor(std::string_view acceptLanguage);

} // namespace grelk
