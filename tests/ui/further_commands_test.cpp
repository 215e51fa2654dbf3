#include "app/game_assembly.h"
#include "preferences/live_preferences.h"
#include "preferences/preferences_store.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"
#include "ui/paused_card.h"
#include "ui/play_field.h"
#include "ui/shortcuts_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace grelk {
namespace {

// Runs `act` on the next modal dialog as soon as it shows.
void WhenModal(QObject* context, std::function<void(QDialog&)> act) {
    auto* poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, context, [poll, act = std::move(act)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start();
}

struct Commands : ::testing::Test, testing::GameWindow {
    Commands() { Activate(); }
    ~Commands() override {
        if (Menu()->isVisible()) Menu()->hide();
    }
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;
    QMenu* Menu() { return window.Commands().Menu(); }
    void StartMoving() {
        // A closed dialog gives the window back its activation, and with it its keys.
        Activate();
        GameWindow::StartMoving();
    }
    QAction* Entry(const QString& text) {
        for (QAction* action : Menu()->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
};

TEST_F(Commands, TheMenuHoldsEveryCommandWithItsKeys) {
    const struct {
        const char* text;
        QList<QKeySequence> keys;
    } entries[] = {
        {"New Game", {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}},
        {"Pause", {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
        {"Options", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"Top Scores", {QKeySequence(Qt::CTRL | Qt::Key_H)}},
        {"Instructions", {QKeySequence(Qt::Key_F1)}},
        {"About", {QKeySequence(Qt::CTRL | Qt::Key_I)}},
        {"Exit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {"Preferences…", {QKeySequence(Qt::CTRL | Qt::Key_Comma)}},
        {"Mute", {QKeySequence(Qt::CTRL | Qt::Key_M)}},
        {"Zoom In",
         {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)}},
        {"Zoom Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"Actual Size", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"Full Screen", {QKeySequence(Qt::Key_F11)}},
        {"Keyboard Shortcuts", {QKeySequence(Qt::CTRL | Qt::Key_Question)}},
    };
    for (const auto& e : entries) {
        QAction* action = Entry(QString::fromUtf8(e.text));
        ASSERT_NE(action, nullptr) << e.text;
        EXPECT_EQ(action->shortcuts(), e.keys) << e.text;
        // No command takes a key that steers or plays the move sound.
        for (const QKeySequence& key : e.keys) {
            if (key[0].keyboardModifiers() != Qt::NoModifier) continue;
            const Qt::Key bare = key[0].key();
            EXPECT_TRUE(bare == Qt::Key_P ||
                        (bare > Qt::Key_Escape && bare != Qt::Key_Return && bare != Qt::Key_Enter))
                << e.text;
        }
    }
    EXPECT_TRUE(Entry(QStringLiteral("Mute"))->isCheckable());
    EXPECT_TRUE(Entry(QStringLiteral("Full Screen"))->isCheckable());
    // The toolbar's own buttons are the menu's entries: one state, one look.
    EXPECT_EQ(Entry(QStringLiteral("Pause")),
              window.findChild<QToolButton*>(QStringLiteral("Pause"))->defaultAction());
    EXPECT_EQ(window.size(), QSize(603, 475));
}

TEST_F(Commands, TheMenuOpensFromAnywhereOverTheWindowAndPausesAMovingGame) {
    const struct {
        const char* how;
        std::function<void(MainWindow&)> open;
    } ways[] = {
        {"right button over the field",
         [](MainWindow& w) {
             QWidget* field = w.findChild<QWidget*>(QStringLiteral("picGame"));
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30),
                                     field->mapToGlobal(QPoint(30, 30)));
             QCoreApplication::sendEvent(field, &event);
         }},
        {"right button over the score box",
         [](MainWindow& w) {
             QWidget* box = w.findChild<QLineEdit*>(QStringLiteral("txtScore"));
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                     box->mapToGlobal(QPoint(5, 5)));
             QCoreApplication::sendEvent(box, &event);
         }},
        {"Menu key", [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_Menu); }},
        {"Shift+F10", [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier); }},
    };
    StartMoving();
    for (const auto& way : ways) {
        way.open(window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Menu()->isVisible(); })) << way.how;
        EXPECT_EQ(TheGame().Phase(), GamePhase::Paused) << way.how;
        Menu()->hide();
        // Resumed as ever, with the Pause button.
        QTest::keyClick(&window, Qt::Key_P);
        EXPECT_EQ(TheGame().Phase(), GamePhase::Running) << way.how;
    }
}

TEST_F(Commands, EveryDialogHasAKeyAndOpeningOnePausesAMovingGame) {
    const struct {
        Qt::Key key;
        const char* dialog;
    } keys[] = {
        {Qt::Key_O, "frmOptions"},
        {Qt::Key_H, "frmTopScores"},
        {Qt::Key_I, "frmAbout"},
        {Qt::Key_Comma, "frmPreferences"},
    };
    for (const auto& k : keys) {
        StartMoving();
        QString opened;
        GamePhase during = GamePhase::Idle;
        WhenModal(&window, [&](QDialog& dialog) {
            opened = dialog.objectName();
            during = TheGame().Phase();
            // The top-ten table closes only with OK.
            dialog.accept();
        });
        QTest::keyClick(&window, k.key, Qt::ControlModifier);
        EXPECT_EQ(opened, QLatin1String(k.dialog));
        EXPECT_EQ(during, GamePhase::Paused) << k.dialog;
        EXPECT_EQ(TheGame().Phase(), GamePhase::Paused) << k.dialog;
    }
}

TEST_F(Commands, MuteIsKeptAndShownInTheMenuChangingNothingInTheGame) {
    QTemporaryDir home;
    PreferencesStore kept(home.filePath(QStringLiteral("preferences.conf")));
    window.Preferences().KeepIn(&kept);
    StartMoving();
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window.Preferences().Values().Muted);
    EXPECT_TRUE(Entry(QStringLiteral("Mute"))->isChecked());
    EXPECT_TRUE(kept.Load().Values.Muted);
    // The game still asks for its sounds in the same order; the mixer keeps them quiet.
    sounds.ForgetCalls();
    QTest::keyClick(Field(), Qt::Key_Left);
    EXPECT_EQ(sounds.Played(), std::vector<int>{SoundMove});
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(kept.Load().Values.Muted);
    EXPECT_FALSE(Entry(QStringLiteral("Mute"))->isChecked());
    // A save that chose no zoom keeps none, so a later start may still pick one.
    QFile file(kept.FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("zoom=")) << kept.FileName().toStdString();
}

// Until the menu of further commands has been opened once, a card over the lower part of the
// title picture, clear of its lettering, says where it is; never over a game.
TEST_F(Commands, AHintCardNamesTheMenuUntilItHasBeenOpenedOnce) {
    QTemporaryDir home;
    PreferencesStore kept(home.filePath(QStringLiteral("preferences.conf")));
    window.Preferences().KeepIn(&kept);
    auto* hint = window.findChild<PausedCard*>(QStringLiteral("picHint"));
    ASSERT_NE(hint, nullptr);
    // It comes just after the window's first picture.
    EXPECT_TRUE(QTest::qWaitFor([hint] { return hint->isVisible(); }));
    EXPECT_EQ(hint->Hint(), QStringLiteral("Right-click, the Menu key or Shift+F10 for more: "
                                           "preferences, zoom, full screen, the level editor. "
                                           "Ctrl+? lists every key."));
    // The title's lettering ends at row 220 of the field; the card lies below it, inside.
    EXPECT_GT(hint->geometry().top(), 220);
    EXPECT_TRUE(QRect(2, 2, 400, 400).contains(hint->geometry()));

    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")), Qt::LeftButton);
    EXPECT_FALSE(hint->isVisible()) << "a game is never covered";
    EXPECT_FALSE(kept.Load().Values.MenuFound);

    QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Menu()->isVisible(); }));
    Menu()->hide();
    EXPECT_TRUE(window.Preferences().Values().MenuFound);
    EXPECT_TRUE(kept.Load().Values.MenuFound);

    // The next start remembers it.
    testing::TempFolder otherFolder;
    GameAssembly next{sounds, random, store, otherFolder.Path()};
    next.Window().Preferences().KeepIn(&kept);
    next.Window().Load();
    next.Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.Window()));
    EXPECT_FALSE(next.Window().findChild<PausedCard*>(QStringLiteral("picHint"))->isVisible());
}

// Keyboard Shortcuts lists every command that has keys, from the commands themselves, and the
// steering keys in use; opening it pauses a moving game like any dialog.
TEST_F(Commands, TheShortcutsWindowListsEveryKeyInUse) {
    auto values = window.Preferences().Values();
    values.Steering = SteeringSet::Wasd;
    window.Preferences().Set(values);
    StartMoving();
    QStringList rows;
    GamePhase during = GamePhase::Idle;
    WhenModal(&window, [&](QDialog& dialog) {
        during = TheGame().Phase();
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frmShortcuts"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Keyboard Shortcuts"));
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstShortcuts"));
        for (int section = 0; list && section < list->topLevelItemCount(); ++section)
            for (int row = 0; row < list->topLevelItem(section)->childCount(); ++row) {
                const QTreeWidgetItem* item = list->topLevelItem(section)->child(row);
                rows << item->text(0) + QLatin1Char('=') + item->text(1);
            }
        dialog.reject();
    });
    QTest::keyClick(&window, Qt::Key_Question, Qt::ControlModifier);
    EXPECT_EQ(during, GamePhase::Paused);
    // Every key of the window, each once.
    for (const QAction* action : window.actions()) {
        if (action->shortcuts().isEmpty()) continue;
        const QString keys = ShortcutsWindow::KeysOf(*action);
        EXPECT_EQ(std::count_if(
                      rows.begin(), rows.end(),
                      [&](const QString& row) { return row.endsWith(QLatin1Char('=') + keys); }),
                  1)
            << keys.toStdString() << "\n"
            << rows.join(QLatin1Char('\n')).toStdString();
    }
    for (const char* row : {"Options=Ctrl+O", "Preferences=Ctrl+,", "Level Editor=Ctrl+E",
                            "Further Commands=Menu, Shift+F10", "Steer up=Up, W",
                            "Steer left=Left, A", "Start a waiting level=Space",
                            "Pause or go on=Space, P", "Take over as a practice game=Ctrl+T"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row;
}

// Mute (and the zoom keys, through the same call) kept a choice silently even when it could not be
// saved.
TEST_F(Commands, MuteAndZoomSayWhenTheirChoiceCannotBeKeptOnce) {
    QTemporaryDir home;
    // A file where the folder should be: nothing can be written under it.
    QFile blocker(home.filePath(QStringLiteral("grelk")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferencesStore kept(home.filePath(QStringLiteral("grelk/preferences.conf")));
    window.Preferences().KeepIn(&kept);
    std::vector<QString> told;
    const auto answer = [&] {
        WhenModal(&window, [&](QDialog& dialog) {
            told.push_back(dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text());
            dialog.accept();
        });
    };
    answer();
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains(QStringLiteral("could not be kept for the next start")))
        << told[0].toStdString();
    EXPECT_TRUE(window.Preferences().Values().Muted);
    // The same failure again is not told again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_FALSE(window.Preferences().Values().Muted);
    // Once saving works again, a new failure is told again.
    ASSERT_TRUE(QFile::remove(home.filePath(QStringLiteral("grelk"))));
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(kept.Load().Values.Muted);
    ASSERT_TRUE(QDir(home.filePath(QStringLiteral("grelk"))).removeRecursively());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    answer();
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(Commands, ThePreferencesDialogIsHeardAtOnceKeptOnOkAndUndoneOnCancel) {
    QTemporaryDir home;
    PreferencesStore kept(home.filePath(QStringLiteral("preferences.conf")));
    window.Preferences().KeepIn(&kept);
    window.PadName = [] { return QStringLiteral("Test Pad"); };
    std::vector<int> heard;
    QObject::connect(&window.Preferences(), &LivePreferences::Changed, &window,
                     [&](const Preferences& values) { heard.push_back(values.Volume); });
    QString padShown;
    WhenModal(&window, [&](QDialog& dialog) {
        padShown = dialog.findChild<QLabel*>(QStringLiteral("lblGamepad"))->text();
        dialog.findChild<QSlider*>(QStringLiteral("sldVolume"))->setValue(30);
        dialog.reject();
    });
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(padShown, QStringLiteral("Test Pad"));
    EXPECT_EQ(heard, (std::vector<int>{30, 100}));
    EXPECT_EQ(window.Preferences().Values().Volume, 100);
    EXPECT_FALSE(QFile::exists(kept.FileName()));

    window.PadName = nullptr;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WhenModal(&window, [&](QDialog& dialog) {
        padShown = dialog.findChild<QLabel*>(QStringLiteral("lblGamepad"))->text();
        dialog.findChild<QSlider*>(QStringLiteral("sldVolume"))->setValue(45);
        dialog.findChild<QCheckBox*>(QStringLiteral("chkMute"))->setChecked(true);
        dialog.accept();
    });
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(padShown, QStringLiteral("No gamepad"));
    EXPECT_EQ(window.Preferences().Values().Volume, 45);
    EXPECT_TRUE(Entry(QStringLiteral("Mute"))->isChecked());
    // Kept for the next start.
    LivePreferences next;
    next.KeepIn(&kept);
    EXPECT_EQ(next.Values().Volume, 45);
    EXPECT_TRUE(next.Values().Muted);
}

// The world top ten's address shows the link's server until the player types another; only a
// typed one is kept, and one the game could not send to is refused before it is kept.
TEST_F(Commands, TheWorldAddressIsKeptOnlyOnceThePlayerTypesAnother) {
    QTemporaryDir home;
    PreferencesStore kept(home.filePath(QStringLiteral("preferences.conf")));
    window.Preferences().KeepIn(&kept);
    const auto withDialog = [&](const std::function<void(QDialog&, QLineEdit&)>& act) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        WhenModal(&window, [&](QDialog& dialog) {
            act(dialog, *dialog.findChild<QLineEdit*>(QStringLiteral("txtWorldAddress")));
        });
        QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    };
    const auto fileText = [&] {
        QFile file(kept.FileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QString shown;
    withDialog([&](QDialog& dialog, QLineEdit& address) {
        shown = address.text();
        dialog.accept();
    });
    EXPECT_EQ(shown, QStringLiteral("https://grelk.example/api/scores"));
    EXPECT_EQ(window.Preferences().Values().WorldAddress, "");
    EXPECT_FALSE(fileText().contains(QStringLiteral("[world]"))) << fileText().toStdString();

    // A password in the address is refused in words, and the dialog stays open.
    bool stillOpen = false;
    QString refusal;
    withDialog([&](QDialog& dialog, QLineEdit& address) {
        address.setText(QStringLiteral("https://ann:secret@scores.example.org/api/scores"));
        auto* poll = new QTimer(&dialog);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, &dialog, [&, poll] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                poll->stop();
                refusal = box->text();
                box->accept();
            }
        });
        poll->start();
        dialog.accept();
        stillOpen = dialog.isVisible();
        address.setText(QStringLiteral("http://127.0.0.1:8080"));
        dialog.accept();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(refusal.contains(QStringLiteral("password"))) << refusal.toStdString();
    EXPECT_EQ(window.Preferences().Values().WorldAddress, "http://127.0.0.1:8080");
    EXPECT_TRUE(fileText().contains(QStringLiteral("[world]\naddress=http://127.0.0.1:8080\n")));

    // Back to the link's server: nothing of it is kept.
    withDialog([&](QDialog& dialog, QLineEdit& address) {
        shown = address.text();
        address.setText(QStringLiteral("https://grelk.example/api/scores"));
        dialog.accept();
    });
    EXPECT_EQ(shown, QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(window.Preferences().Values().WorldAddress, "");
    EXPECT_FALSE(fileText().contains(QStringLiteral("[world]")));
}

TEST_F(Commands, TheSecondQuickTurnIsOffUntilTickedInTheKeysSectionAndReachesTheGame) {
    QTemporaryDir home;
    PreferencesStore kept(home.filePath(QStringLiteral("preferences.conf")));
    window.Preferences().KeepIn(&kept);
    EXPECT_FALSE(window.TheGame().KeepQuickTurn());
    struct Case {
        const char* Name;
        bool Tick;
        bool Accept;
        bool After;
    };
    const Case cases[] = {
        {"ticked, then Cancel", true, false, false},
        {"ticked, then OK", true, true, true},
        {"unticked, then OK", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        bool inKeys = false;
        WhenModal(&window, [&](QDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkQuickTurn"));
            inKeys = box->parent()->objectName() == QStringLiteral("fraKeys");
            EXPECT_EQ(box->text(), QStringLiteral("Keep a second quick turn for the next step"));
            box->setChecked(c.Tick);
            if (c.Accept)
                dialog.accept();
            else
                dialog.reject();
        });
        QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_TRUE(inKeys);
        EXPECT_EQ(window.Preferences().Values().KeepQuickTurn, c.After);
        EXPECT_EQ(window.TheGame().KeepQuickTurn(), c.After);
        LivePreferences next;
        next.KeepIn(&kept);
        EXPECT_EQ(next.Values().KeepQuickTurn, c.After) << "kept for the next start";
    }
}

} // namespace
} // namespace grelk
