#pragma once

#include "server/page_language.h"
#include "server/score_database.h"

#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// Text made safe to stand in HTML, between tags or in a quoted attribute.
std::string HtmlEscaped(std::string_view text);

// The page the main window's link opens: the ten best, plain HTML and CSS, no script, readable
// on a phone, in the words given (English unless told).
std::string TopPage(const std::vector<StoredScore>& best,
                    const PageWords& words = PageWordsFor({}));

// The ten best as JSON: name, score, level, received (ISO 8601, UTC) and id.
std::string TopJson(const std::vector<StoredScore>& best);

// A time in seconds since 1970 as the page and the JSON show it: 2026-12-14T16:58:12Z.
std::string IsoTime(std::int64_t seconds);

} // namespace grelk
