#pragma once

#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "ui/main_window.h"
#include "ui/play_field.h"

#include <QString>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace grelk::testing {

// What every test of the game's window starts from: the main window over the fakes, the
// game's levels in a temporary folder (`firstLevel` as 01.lev), loaded, shown and exposed.
// `beforeLoad` runs on the window first (a zoom, a preferences file). A fixture derives from it
// and from ::testing::Test.
class GameWindow {
public:
    explicit GameWindow(const std::string& firstLevel = OpenLevelText(),
                        const std::function<void(MainWindow&)>& beforeLoad = {}) {
        folder.Write("01.lev", firstLevel);
        if (beforeLoad) beforeLoad(window);
        window.Load();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Makes the window the active one, as the player's click would: its keys reach it.
    void Activate() {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The window's child named `name`; the test fails when there is none.
    template <typename T = QWidget> T* Find(const QString& name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QToolButton* Button(const QString& caption) { return Find<QToolButton>(caption); }
    PlayField* Field() { return Find<PlayField>(QStringLiteral("picGame")); }
    Game& TheGame() { return window.TheGame(); }
    // A new game started with Space, its first step taken: the worm moves.
    void StartMoving() {
        QTest::mouseClick(Button(QStringLiteral("New Game")), Qt::LeftButton);
        TheGame().Tick();
        QTest::keyClick(Field(), Qt::Key_Space);
        TheGame().Tick();
        ASSERT_EQ(TheGame().Phase(), GamePhase::Running);
    }

    TempFolder folder;
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
};

} // namespace grelk::testing
