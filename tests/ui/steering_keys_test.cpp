/*
 * Checks how keys become steering commands: SteeringCommandFor maps a key and scan code under each
 * preference set, RefusalFor gives the reason a key cannot be chosen, and the game window and
 * KeyChooser are driven with synthetic press and release pairs. Steering builds the preferences
 * each case needs. The window tests set the preference before starting the worm and pressing keys,
 * and the sounds heard while starting are forgotten so that only those from the presses are
 * compared.
 */
#include "app/game_assembly.h"
#include "preferences/live_preferences.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "ui/key_chooser.h"
#include "ui/main_window.h"
#include "ui/play_field.h"
#include "ui/steering_keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace grelk {
namespace {

// Only the steering set is filled in; the chosen set also gets I, K, J, L with scan codes 31, 45,
// 44, 46 in the order up, down, left, right, the same order the window test presses them.
Preferences Steering(SteeringSet set) {
    Preferences values;
    values.Steering = set;
    if (set == SteeringSet::Chosen)
        values.Chosen = {{{31, Qt::Key_I}, {45, Qt::Key_K}, {44, Qt::Key_J}, {46, Qt::Key_L}}};
    return values;
}

// A nonzero scan code decides by place: under Wasd, scan 25 means Up whatever key it carries, and
// W at scan 52 is Other. With scan 0 the key itself decides, so W is Up and Z is Other. Under
// Chosen, É at scan 44 is Left because J was chosen at 44, and L with scan 0 still gives Right.
TEST(SteeringKeys, PresetsGoByPlaceWhereTheKeyboardTellsItElseByKey) {
    using K = KeyCommand;
    const struct {
        SteeringSet set;
        int key;
        quint32 scan;
        KeyCommand command;
    } cases[] = {
        // The cursor keys and Space whatever the set.
        {SteeringSet::CursorOnly, Qt::Key_Left, 113, K::Left},
        {SteeringSet::Wasd, Qt::Key_Space, 65, K::Space},
        {SteeringSet::Hjkl, Qt::Key_Down, 0, K::Down},
        // By default every other key is only a key.
        {SteeringSet::CursorOnly, Qt::Key_W, 25, K::Other},
        {SteeringSet::CursorOnly, Qt::Key_H, 0, K::Other},
        // W A S D by place: on AZERTY the keys there are Z Q S D.
        {SteeringSet::Wasd, Qt::Key_Z, 25, K::Up},
        {SteeringSet::Wasd, Qt::Key_Q, 38, K::Left},
        {SteeringSet::Wasd, Qt::Key_S, 39, K::Down},
        {SteeringSet::Wasd, Qt::Key_D, 40, K::Right},
        {SteeringSet::Wasd, Qt::Key_W, 52, K::Other},
        // Without a scan code (offscreen, synthetic events) by the key itself.
        {SteeringSet::Wasd, Qt::Key_W, 0, K::Up},
        {SteeringSet::Wasd, Qt::Key_A, 0, K::Left},
        {SteeringSet::Wasd, Qt::Key_Z, 0, K::Other},
        {SteeringSet::Hjkl, Qt::Key_H, 43, K::Left},
        {SteeringSet::Hjkl, Qt::Key_J, 44, K::Down},
        {SteeringSet::Hjkl, Qt::Key_K, 0, K::Up},
        {SteeringSet::Hjkl, Qt::Key_L, 0, K::Right},
        {SteeringSet::Hjkl, Qt::Key_W, 25, K::Other},
        // Chosen keys by place too, or by key where the choice knew no place.
        {SteeringSet::Chosen, Qt::Key_I, 31, K::Up},
        {SteeringSet::Chosen, Qt::Key_Eacute, 44, K::Left},
        {SteeringSet::Chosen, Qt::Key_L, 0, K::Right},
        {SteeringSet::Chosen, Qt::Key_W, 25, K::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SteeringCommandFor(Steering(c.set), c.key, c.scan), c.command)
            << static_cast<int>(c.set) << " key " << c.key << " scan " << c.scan;
}

TEST(SteeringKeys, AKeyThatAlreadyHasAJobIsRefusedWithAWordWhy) {
    const QList<QKeySequence> taken{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_F1),
                                    QKeySequence(Qt::CTRL | Qt::Key_I)};
    const struct {
        int key;
        const char* because;
    } cases[] = {
        {Qt::Key_Space, "Space starts"},
        {Qt::Key_Left, "cursor keys"},
        {Qt::Key_P, "key of a command"},
        {Qt::Key_F1, "key of a command"},
        {Qt::Key_Shift, "changes other"},
        {Qt::Key_Tab, "Tab moves"},
        {Qt::Key_I, nullptr},
        {Qt::Key_Return, nullptr},
    };
    for (const auto& c : cases) {
        const QString refusal = RefusalFor(c.key, taken);
        if (c.because == nullptr)
            EXPECT_TRUE(refusal.isEmpty()) << c.key;
        else
            EXPECT_TRUE(refusal.contains(QLatin1String(c.because))) << refusal.toStdString();
    }
}

// Sends the press and then its release straight to the widget with the given native scan code, 0
// meaning none. sendEvent delivers synchronously, so effects can be checked on the next line.
void Press(QWidget* target, int key, quint32 scan) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, scan, 0, 0);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, scan, 0, 0);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

// Forgets the sounds of starting so each test compares only those made by its own key presses.
struct Steer : ::testing::Test, testing::GameWindow {
    void StartMoving() {
        GameWindow::StartMoving();
        sounds.ForgetCalls();
    }
};

// Moving up: down is a refused reversal (sound, latch free), left is taken (sound, latch
// taken), right then finds the latch taken (silent); after a step, up is taken again.
TEST_F(Steer, AChosenKeyActsExactlyAsTheCursorKeyOfItsHeading) {
    struct Keys {
        const char* set;
        SteeringSet steering;
        std::array<std::pair<int, quint32>, 4> upDownLeftRight;
    };
    const Keys sets[] = {
        {"cursor keys",
         SteeringSet::CursorOnly,
         {{{Qt::Key_Up, 111}, {Qt::Key_Down, 116}, {Qt::Key_Left, 113}, {Qt::Key_Right, 114}}}},
        {"W A S D on AZERTY",
         SteeringSet::Wasd,
         {{{Qt::Key_Z, 25}, {Qt::Key_S, 39}, {Qt::Key_Q, 38}, {Qt::Key_D, 40}}}},
        {"H J K L without places",
         SteeringSet::Hjkl,
         {{{Qt::Key_K, 0}, {Qt::Key_J, 0}, {Qt::Key_H, 0}, {Qt::Key_L, 0}}}},
        {"chosen",
         SteeringSet::Chosen,
         {{{Qt::Key_I, 31}, {Qt::Key_K, 45}, {Qt::Key_J, 44}, {Qt::Key_L, 46}}}},
    };
    // Each round sets the preference before StartMoving, and the first check expects the worm to
    // head up right after it.
    for (const Keys& keys : sets) {
        window.Preferences().Set(Steering(keys.steering));
        StartMoving();
        const auto [up, down, left, right] = keys.upDownLeftRight;
        Press(Field(), down.first, down.second);
        EXPECT_EQ(TheGame().Worm().Heading, Heading::Up) << keys.set;
        EXPECT_FALSE(TheGame().KeyLatch()) << keys.set;
        Press(Field(), left.first, left.second);
        Press(Field(), right.first, right.second);
        EXPECT_EQ(TheGame().Worm().Heading, Heading::Left) << keys.set;
        EXPECT_TRUE(TheGame().KeyLatch()) << keys.set;
        EXPECT_EQ(sounds.Played(), (std::vector<int>{SoundMove, SoundMove})) << keys.set;
        // The tick frees the latch so the next key is taken; up is then no reversal, since the
        // worm now heads left.
        TheGame().Tick();
        Press(Field(), up.first, up.second);
        EXPECT_EQ(TheGame().Worm().Heading, Heading::Up) << keys.set;
    }
}

// With default preferences, A at scan 38 and H with no scan are plain keys: the heading and the
// latch stay as they were, yet each press still plays a move sound.
TEST_F(Steer, WithNoPreferenceSetOnlyTheCursorKeysSteer) {
    StartMoving();
    for (const auto& [key, scan] : {std::pair{Qt::Key_A, 38u}, std::pair{Qt::Key_H, 0u}}) {
        Press(Field(), key, scan);
        EXPECT_EQ(TheGame().Worm().Heading, Heading::Up);
        EXPECT_FALSE(TheGame().KeyLatch());
    }
    EXPECT_EQ(sounds.Played(), (std::vector<int>{SoundMove, SoundMove}));
}

TEST(KeyChooser, AsksForFourKeysRefusingThoseThatHaveAJob) {
    KeyChooser chooser({QKeySequence(Qt::Key_P)}, nullptr);
    chooser.show();
    auto* refusal = chooser.findChild<QLabel*>(QStringLiteral("lblRefusal"));
    const struct {
        int key;
        quint32 scan;
        bool refused;
    } presses[] = {
        {Qt::Key_Space, 65, true}, {Qt::Key_I, 31, false},      {Qt::Key_P, 33, true},
        {Qt::Key_I, 31, true},     {Qt::Key_Tab, 23, true},     {Qt::Key_K, 45, false},
        {Qt::Key_J, 0, false},     {Qt::Key_Eacute, 46, false},
    };
    for (const auto& p : presses) {
        ASSERT_TRUE(chooser.isVisible());
        Press(&chooser, p.key, p.scan);
        EXPECT_EQ(!refusal->text().isEmpty(), p.refused) << p.key;
    }
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.Keys(),
              (std::array<ChosenKey, SteeringHeadings>{
                  {{31, Qt::Key_I}, {45, Qt::Key_K}, {0, Qt::Key_J}, {46, Qt::Key_Eacute}}}));
}

// Esc after one chosen key closes the dialog as rejected.
TEST(KeyChooser, EscGivesUp) {
    KeyChooser chooser({}, nullptr);
    chooser.show();
    Press(&chooser, Qt::Key_I, 31);
    QTest::keyClick(&chooser, Qt::Key_Escape);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
}

} // namespace
} // namespace grelk
