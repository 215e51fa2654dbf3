#include "world/sender_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QUrl>

#include <mutex>

// Set only in a program that links the client itself.
extern "C" __attribute__((weak)) void grelk_send_score(const QString* address,
                                                       const std::string* replayText,
                                                       const grelk::SendLimits* limits,
                                                       grelk::SentScore* result);

namespace grelk {

namespace {

Q_LOGGING_CATEGORY(lcSender, "grelk.world", QtWarningMsg)

// The module's file name; CMakeLists.txt gives it as the grelk_world_sender target's.
constexpr QLatin1StringView ModuleName{"grelk-world-sender.so"};

// The entry, once looked for; null when no module loads. Sends run one at a time, but the lock
// keeps a second program-wide caller safe too.
SendScoreEntry* Entry(const QStringList& moduleFiles) {
    static std::mutex guard;
    static SendScoreEntry* entry = nullptr;
    static bool tried = false;
    const std::lock_guard lock(guard);
    if (tried) return entry;
    tried = true;
    for (const QString& file : moduleFiles) {
        // Never unloaded: OpenSSL keeps its state until the program ends.
        QLibrary module(file);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        entry = reinterpret_cast<SendScoreEntry*>(module.resolve(SendScoreEntryName));
        if (entry != nullptr) return entry;
        qCWarning(lcSender) << "the sending module" << file
                            << "cannot be used:" << module.errorString();
    }
    return nullptr;
}

} // namespace

QStringList SenderModuleFiles() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QLatin1Char('/') + ModuleName,
            programFolder + QLatin1Char('/') + QLatin1StringView(GRELK_MODULES_FROM_BINDIR) +
                QLatin1Char('/') + ModuleName};
}

SentScore SendScoreThroughModule(const QStringList& moduleFiles, const QString& address,
                                 const std::string& replayText, const SendLimits& limits) {
    SendScoreEntry* entry = grelk_send_score != nullptr ? grelk_send_score : Entry(moduleFiles);
    if (entry == nullptr)
        return {SendOutcome::Failed,
                QCoreApplication::translate("ScoreSender", "The score could not be sent to %1.")
                    .arg(QUrl(address).host()),
                {}};
    SentScore result;
    entry(&address, &replayText, &limits, &result);
    return result;
}

} // namespace grelk
