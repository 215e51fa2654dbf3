#pragma once

#include <QLoggingCategory>

// One line per game event, for people diagnosing a problem; off unless
// QT_LOGGING_RULES="grelk.game.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcGame)
