#pragma once

#include "world/score_sender.h"

#include <QString>
#include <QStringList>

#include <string>

namespace grelk {

// Where the client module may lie, first found first: beside the program (the build), then in
// the installed modules' folder. Asks the application, so it is called on the window's thread.
QStringList SenderModuleFiles();

// SendScore through the client module, loaded at the first call from the first of `moduleFiles`
// that loads, and kept loaded. A program that links the client itself (the tests) uses it as it
// is. A module that cannot be loaded fails the sending, and says so. Blocks, like SendScore.
SentScore SendScoreThroughModule(const QStringList& moduleFiles, const QString& address,
                                 const std::string& replayText, const SendLimits& limits);

} // namespace grelk
