#include "app/world_commands.h"

#include "app/replay_files.h"
#include "flow/game.h"
#include "preferences/live_preferences.h"
#include "preferences/world_address.h"
#include "replay/replay_text.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"
#include "ui/web_link.h"
#include "world/score_sending.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace grelk {

WorldCommands::WorldCommands(MainWindow& mainWindow, Game& theGame)
    : QObject(&mainWindow), window(mainWindow), game(theGame), sending(new ScoreSending(this)) {
    Confirm = [](QWidget* parent, const QString& question) {
        QMessageBox box(QMessageBox::Question, parent->windowTitle(), question, QMessageBox::Cancel,
                        parent);
        box.setTextFormat(Qt::PlainText);
        QPushButton* send = box.addButton(tr("Send"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == send;
    };
    Tell = [](QWidget* parent, const QString& text, bool offerRetry) {
        QMessageBox box(offerRetry ? QMessageBox::Warning : QMessageBox::Information,
                        parent->windowTitle(), text, QMessageBox::Close, parent);
        // The server's words are shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        QPushButton* again =
            offerRetry ? box.addButton(tr("Try Again"), QMessageBox::AcceptRole) : nullptr;
        box.exec();
        return again != nullptr && box.clickedButton() == again;
    };
    connect(sending, &ScoreSending::Finished, this, &WorldCommands::Arrived);
    connect(&window, &MainWindow::PhaseShown, this, [this](GamePhase shown) {
        phase = shown;
        if (waiting && shown != GamePhase::Running && shown != GamePhase::Crashed &&
            shown != GamePhase::LevelEnded) {
            const SentScore result = *waiting;
            waiting.reset();
            // Told once the game's own call that changed the phase has returned.
            QTimer::singleShot(0, this, [this, result] { ShowResult(result); });
        }
    });
    window.Commands().AddLast(EndCommand::SendToWorldTopTen, tr("Send to the World Top Ten…"), {},
                              [this] { Send(); });
}

QString WorldCommands::Address() const {
    return ScoresAddressToUse(QString::fromStdString(window.Preferences().Values().WorldAddress),
                              ScoresAddressOn(PublisherAddress));
}

bool WorldCommands::Sending() const {
    return sending->Busy();
}

void WorldCommands::Send() {
    // A moving game stops first, as for the toolbar's dialogs.
    game.Pause();
    if (sending->Busy()) {
        Tell(&window, tr("A score is on its way to the world top ten already."), false);
        return;
    }
    // A score that could not be sent before goes first; it is kept until it is sent.
    ReplayFileRead read = ReadReplayFile(UnsentReplayPath());
    sentFromKept = read.Bytes && ParseReplay(*read.Bytes).Replay;
    // A kept copy that no longer reads is of no use to anyone, and must not block the last game.
    if (read.Bytes && !sentFromKept) RemoveReplayFile(UnsentReplayPath());
    if (!sentFromKept) read = ReadReplayFile(LastGameReplayPath());
    if (!read.Bytes) {
        Tell(&window,
             tr("There is no game to send yet: the world top ten takes a game that entered the "
                "top ten, once it has ended."),
             false);
        return;
    }
    const ReplayRead parsed = ParseReplay(*read.Bytes);
    if (!parsed.Replay) {
        Tell(&window, tr("The last game's replay cannot be read, so it cannot be sent."), false);
        return;
    }
    const Replay& replay = *parsed.Replay;
    if (!replay.LevelFolder.empty()) {
        Tell(&window,
             tr("The last game was played on other levels than the game's own, so it cannot go "
                "to the world top ten."),
             false);
        return;
    }
    if (replay.Name.empty()) {
        Tell(&window,
             tr("The last game did not enter the top ten, so there is nothing to send to the "
                "world top ten."),
             false);
        return;
    }
    const QString question =
        tr("Send this score to the world top ten?\n\nName: %1\nScore: %2\nAddress: %3\n\nThe "
           "game's replay is sent, so the server can play it again to check the score. Nothing "
           "else is sent.")
            .arg(QString::fromStdString(replay.Name))
            .arg(replay.Result.Score)
            .arg(Address());
    if (!Confirm(&window, question)) return;
    sent = *read.Bytes;
    Start();
}

void WorldCommands::Start() {
    sending->Send(Address(), sent, Limits);
}

void WorldCommands::Arrived(const SentScore& arrived) {
    SentScore result = arrived;
    if (result.Outcome == SendOutcome::Kept || result.Outcome == SendOutcome::Refused) {
        // Sent, or read and turned down for good: the copy kept aside has done its work, and
        // must not stand in the way of the next game's.
        if (sentFromKept) RemoveReplayFile(UnsentReplayPath());
        sentFromKept = false;
    } else if (!sentFromKept) {
        // Kept aside, so the next game's replay does not replace it.
        const QString why = WriteReplayFile(UnsentReplayPath(), sent);
        if (why.isEmpty())
            sentFromKept = true;
        else
            result.Words += QLatin1String("\n\n") + why;
    }
    // Play is never broken into: the answer waits while the worm moves.
    if (phase == GamePhase::Running || phase == GamePhase::Crashed ||
        phase == GamePhase::LevelEnded) {
        waiting = result;
        return;
    }
    ShowResult(result);
}

void WorldCommands::ShowResult(const SentScore& result) {
    game.Pause();
    if (result.Outcome == SendOutcome::Kept) {
        Tell(&window, result.Words + QLatin1String("\n\n") + tr("Its page: %1").arg(result.Page),
             false);
        Q_EMIT Told(result);
        return;
    }
    if (result.Outcome == SendOutcome::Refused) {
        Tell(&window, tr("The score was not sent.\n\n%1").arg(result.Words), false);
        Q_EMIT Told(result);
        return;
    }
    // The replay could not be kept aside when sentFromKept is false: the words say why.
    const QString text =
        sentFromKept ? tr("The score was not sent.\n\n%1\n\nThe replay is kept: \"Send to the "
                          "World Top Ten…\" in the menu sends it again.")
                           .arg(result.Words)
                     : tr("The score was not sent.\n\n%1").arg(result.Words);
    const bool again = Tell(&window, text, true);
    Q_EMIT Told(result);
    if (again) Start();
}

} // namespace grelk
