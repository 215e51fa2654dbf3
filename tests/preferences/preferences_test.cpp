#include "preferences/language.h"
#include "preferences/preferences.h"
#include "preferences/preferences_store.h"
#include "preferences/world_address.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <Qt>

#include <gtest/gtest.h>

namespace grelk {
namespace {

Preferences ChosenIjkl() {
    Preferences values;
    values.Steering = SteeringSet::Chosen;
    values.Chosen = {{{31, Qt::Key_I}, {45, Qt::Key_K}, {44, Qt::Key_J}, {46, Qt::Key_L}}};
    return values;
}

// A language code names a translation file, so only the shapes "de" and "pt_BR" are taken.
TEST(LanguageCode, OnlyTwoOrThreeSmallLettersAndAnOptionalTerritoryAreACode) {
    for (const char* code : {"de", "ast", "pt_BR"})
        EXPECT_TRUE(IsLanguageCode(QString::fromUtf8(code))) << code;
    for (const char* code : {"", "d", "deut", "DE", "pt_br", "pt_BRA", "pt_B", "pt-BR", "_BR",
                             "de_", "../de", "d\xc3\xa9", "de_BR_x"})
        EXPECT_FALSE(IsLanguageCode(QString::fromUtf8(code))) << code;
}

TEST(PreferencesText, EveryValueIsWrittenAndReadBack) {
    Preferences values = ChosenIjkl();
    values.Volume = 35;
    values.Muted = true;
    values.KeepQuickTurn = true;
    values.PositionSounds = true;
    values.Zoom = 3;
    values.ZoomChosen = true;
    values.MenuFound = true;
    const ParsedPreferences parsed = ParsePreferences(FormatPreferences(values));
    EXPECT_EQ(parsed.Fault, "");
    EXPECT_EQ(parsed.Values, values);
    for (const SteeringSet set : {SteeringSet::CursorOnly, SteeringSet::Wasd, SteeringSet::Hjkl}) {
        Preferences preset;
        preset.Steering = set;
        EXPECT_EQ(ParsePreferences(FormatPreferences(preset)).Values, preset);
    }
}

TEST(PreferencesText, AValueOutOfRangeOrMalformedReadsAsItsDefault) {
    struct Case {
        const char* text;
        int volume;
        bool muted;
        SteeringSet steering;
        bool quickTurn = false;
        int zoom = 1;
    };
    const auto cursor = SteeringSet::CursorOnly;
    const Case cases[] = {
        {"", 100, false, cursor},
        {"[sound]\nvolume=0\n", 0, false, cursor},
        {"[sound]\nvolume=101\nmuted=true\n", 100, true, cursor},
        {"[sound]\nvolume=-1\n", 100, false, cursor},
        {"[sound]\nvolume=50%\n", 100, false, cursor},
        {"[sound]\nvolume=\n", 100, false, cursor},
        {"[sound]\nvolume=99999999999999999999\n", 100, false, cursor},
        {"[sound]\nmuted=yes\n", 100, false, cursor},
        {"volume=40\n[keys]\nsteering=wasd\n", 100, false, SteeringSet::Wasd},
        {"[keys]\nsteering=dvorak\n", 100, false, cursor},
        {"[keys]\nsteering = hjkl \r\n", 100, false, SteeringSet::Hjkl},
        // Chosen keys must be four, distinct, and none that always steers or starts.
        {"[keys]\nsteering=chosen\n", 100, false, cursor},
        {"[keys]\nsteering=chosen\nup_key=73\ndown_key=75\nleft_key=74\n", 100, false, cursor},
        {"[keys]\nsteering=chosen\nup_key=73\ndown_key=73\nleft_key=74\nright_key=76\n", 100, false,
         cursor},
        {"[keys]\nsteering=chosen\nup_key=32\ndown_key=75\nleft_key=74\nright_key=76\n", 100, false,
         cursor},
        {"[keys]\nsteering=chosen\nup_key=16777235\ndown_key=75\nleft_key=74\nright_key=76\n", 100,
         false, cursor},
        {"[keys]\nsteering=chosen\nup_key=73\ndown_key=75\nleft_key=74\nright_key=76\n", 100, false,
         SteeringSet::Chosen},
        {"[keys]\nquick_turn=true\n", 100, false, cursor, true},
        {"[keys]\nsteering=wasd\nquick_turn=true\n", 100, false, SteeringSet::Wasd, true},
        {"[keys]\nquick_turn=false\n", 100, false, cursor, false},
        {"[keys]\nquick_turn=yes\n", 100, false, cursor, false},
        {"[keys]\nquick_turn=1\n", 100, false, cursor, false},
        {"[sound]\nquick_turn=true\n", 100, false, cursor, false},
        // Sections and keys of a later version are passed over.
        {"[zoom]\nscale=3\n[sound]\nvolume=7\nequaliser=on\n", 7, false, cursor},
        {"[view]\nzoom=4\n", 100, false, cursor, false, 4},
        {"[view]\nzoom=16\n", 100, false, cursor, false, 16},
        {"[view]\nzoom=0\n", 100, false, cursor, false, 1},
        {"[view]\nzoom=17\n", 100, false, cursor, false, 1},
        {"[view]\nzoom=2.5\n", 100, false, cursor, false, 1},
        {"[view]\nzoom=200%\n", 100, false, cursor, false, 1},
        {"[sound]\nzoom=2\n", 100, false, cursor, false, 1},
    };
    for (const Case& c : cases) {
        const ParsedPreferences parsed = ParsePreferences(c.text);
        EXPECT_EQ(parsed.Fault, "") << c.text;
        EXPECT_EQ(parsed.Values.Volume, c.volume) << c.text;
        EXPECT_EQ(parsed.Values.Muted, c.muted) << c.text;
        EXPECT_EQ(parsed.Values.Steering, c.steering) << c.text;
        EXPECT_EQ(parsed.Values.KeepQuickTurn, c.quickTurn) << c.text;
        EXPECT_EQ(parsed.Values.Zoom, c.zoom) << c.text;
    }
}

TEST(PreferencesText, ZoomAndTheMenuHintAreWrittenOnlyOnceThePlayerActed) {
    // Any save (Mute, say) by a player who never chose a zoom leaves the start free to pick one.
    const std::string untouched = FormatPreferences(Preferences{});
    EXPECT_EQ(untouched.find("zoom="), std::string::npos) << untouched;
    EXPECT_EQ(untouched.find("menu_found"), std::string::npos) << untouched;
    EXPECT_EQ(untouched.find("position_sounds"), std::string::npos) << untouched;
    for (const char* text : {"[sound]\nposition_sounds=yes\n", "[keys]\nposition_sounds=true\n"})
        EXPECT_FALSE(ParsePreferences(text).Values.PositionSounds) << text;
    EXPECT_TRUE(ParsePreferences("[sound]\nposition_sounds=true\n").Values.PositionSounds);
    EXPECT_FALSE(ParsePreferences(untouched).Values.ZoomChosen);
    // 100 % chosen by hand is a choice like any other.
    Preferences chosen;
    chosen.ZoomChosen = true;
    chosen.MenuFound = true;
    const std::string text = FormatPreferences(chosen);
    EXPECT_NE(text.find("[view]\nzoom=1\n"), std::string::npos) << text;
    EXPECT_EQ(ParsePreferences(text).Values, chosen);
    // A malformed zoom is no choice.
    EXPECT_FALSE(ParsePreferences("[view]\nzoom=0\n").Values.ZoomChosen);
    EXPECT_FALSE(ParsePreferences("[hints]\nmenu_found=yes\n").Values.MenuFound);
}

// The world top ten's address: the link's server until the player names another, and only then
// written; an address that could not be sent to, or that would keep a password, reads as unset.
TEST(WorldAddress, TheDefaultIsTheLinksServerAndOnlyATypedAddressIsWritten) {
    EXPECT_EQ(ScoresAddressOn(QStringLiteral("https://grelk.example/top10")),
              QStringLiteral("https://grelk.example/api/scores"));
    EXPECT_EQ(ScoresAddressOn(QStringLiteral("http://example.org:8080/a/b?c#d")),
              QStringLiteral("http://example.org:8080/api/scores"));
    const QString fallback = QStringLiteral("https://grelk.example/api/scores");
    EXPECT_EQ(ScoresAddressToUse({}, fallback), fallback);
    EXPECT_EQ(ScoresAddressToUse(QStringLiteral("http://127.0.0.1:8080"), fallback),
              QStringLiteral("http://127.0.0.1:8080/api/scores"));
    EXPECT_EQ(
        ScoresAddressToUse(QStringLiteral("https://top.example.net/grelk/api/scores"), fallback),
        QStringLiteral("https://top.example.net/grelk/api/scores"));

    const Preferences untouched;
    EXPECT_EQ(FormatPreferences(untouched).find("[world]"), std::string::npos);
    Preferences typed;
    typed.WorldAddress = "http://127.0.0.1:8080/api/scores";
    EXPECT_NE(FormatPreferences(typed).find("[world]\naddress=http://127.0.0.1:8080/api/scores\n"),
              std::string::npos);
    EXPECT_EQ(ParsePreferences(FormatPreferences(typed)).Values, typed);

    for (const char* bad : {"ftp://grelk.example/", "grelk.example", "http://", "http://a b/",
                            "https://ann:secret@grelk.example/api/scores",
                            "http://grelk.example/api/scores?x=1", "file:///etc/passwd"}) {
        EXPECT_FALSE(WorldAddressFault(QString::fromUtf8(bad)).isEmpty()) << bad;
        EXPECT_EQ(
            ParsePreferences(std::string("[world]\naddress=") + bad + "\n").Values.WorldAddress, "")
            << bad;
    }
    for (const char* good : {"http://127.0.0.1:8080", "https://grelk.example/api/scores",
                             "http://[::1]:8080/api/scores"})
        EXPECT_TRUE(WorldAddressFault(QString::fromUtf8(good)).isEmpty()) << good;
}

TEST(PreferencesText, TheLevelFolderKeepsEveryByteOfItsPathOnOneLine) {
    for (const char* folder : {"/home/ana/levels", "/home/ana/my levels ", "/tmp/a=b;#[x]%20",
                               "/tmp/line\nbreak\tand\x7f", "/tmp/Niveaux \xC3\xA9t\xC3\xA9",
                               "/tmp/not utf-8 \xff\xfe"}) {
        SCOPED_TRACE(folder);
        Preferences values;
        values.LevelFolder = folder;
        const std::string text = FormatPreferences(values);
        const ParsedPreferences parsed = ParsePreferences(text);
        EXPECT_EQ(parsed.Fault, "") << text;
        EXPECT_EQ(parsed.Values.LevelFolder, folder);
    }
    // A folder that is not an absolute path reads as the game's own levels.
    for (const char* text : {"[levels]\nfolder=levels\n", "[levels]\nfolder=\n",
                             "[levels]\nfolder=%2Ftmp%00x\n", "[levels]\nfolder=~/levels\n"})
        EXPECT_EQ(ParsePreferences(text).Values.LevelFolder, "") << text;
}

TEST(PreferencesText, ADamagedTextReadsWhollyAsTheDefaults) {
    const std::string tooLarge = "[sound]\nvolume=5\n" + std::string(MaxPreferencesTextBytes, ';');
    const std::string cases[] = {
        "[sound]\nvolume=5\n[keys\n",
        "[sound]\nvolume=5\njust words\n",
        "[sound]\nvolume=5\n=7\n",
        std::string("[sound]\nvolume=5\nmuted=tr\0ue\n", 29),
        "[sound]\nvolume=5\nmuted=\xC3\x28\n",
        tooLarge,
    };
    for (const std::string& text : cases) {
        const ParsedPreferences parsed = ParsePreferences(text);
        EXPECT_NE(parsed.Fault, "") << text.substr(0, 40);
        EXPECT_EQ(parsed.Values, Preferences{}) << text.substr(0, 40);
    }
    // A byte-order mark and comments are no damage.
    EXPECT_EQ(ParsePreferences("\xEF\xBB\xBF; mine\n#too\n[sound]\nvolume=5\n").Values.Volume, 5);
}

struct Store : ::testing::Test {
    QString Path(const char* name) const {
        return QDir(folder.path()).filePath(QLatin1String(name));
    }
    QTemporaryDir folder;
    PreferencesStore store{Path("grelk/preferences.conf")};
};

TEST_F(Store, LivesInItsOwnFileUnderGrelk) {
    EXPECT_TRUE(PreferencesStore().FileName().endsWith(QStringLiteral("/grelk/preferences.conf")));
}

TEST_F(Store, NoFileReadsAsTheDefaultsAndASaveIsReadBack) {
    EXPECT_EQ(store.Load().Values, Preferences{});
    Preferences values = ChosenIjkl();
    values.Volume = 20;
    EXPECT_EQ(store.Save(values), QString());
    EXPECT_EQ(store.Load().Values, values);
    values.Steering = SteeringSet::Wasd;
    EXPECT_EQ(store.Save(values), QString());
    EXPECT_EQ(store.Load().Values.Steering, SteeringSet::Wasd);
    // Nothing but its own file, and no temporary file left behind.
    EXPECT_EQ(QDir(Path("grelk")).entryList(QDir::Files),
              QStringList{QStringLiteral("preferences.conf")});
}

TEST_F(Store, ADamagedFileIsKeptAsideAndReadsAsTheDefaults) {
    QDir().mkpath(Path("grelk"));
    const QByteArray damaged("[sound]\nvolume=5\n[keys\n");
    QFile file(store.FileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    const PreferencesStore::Loaded loaded = store.Load();
    EXPECT_EQ(loaded.Values, Preferences{});
    EXPECT_FALSE(loaded.Fault.isEmpty());
    ASSERT_TRUE(loaded.KeptAside.startsWith(store.FileName() + QStringLiteral(".corrupt-")));
    QFile aside(loaded.KeptAside);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    // The next start finds no damage; a save writes a fresh file beside the copy.
    EXPECT_TRUE(store.Load().KeptAside.isEmpty());
    EXPECT_EQ(store.Save(Preferences{}), QString());
    EXPECT_TRUE(QFile::exists(loaded.KeptAside));
}

// A dotfile manager's link to a damaged file became a plain file: the link itself was moved.
TEST_F(Store, ADamagedFileBehindALinkIsMovedAsideAndTheLinkStays) {
    QDir().mkpath(Path("dotfiles"));
    QDir().mkpath(Path("grelk"));
    const QString target = Path("dotfiles/preferences.conf");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[keys\n");
    file.close();
    ASSERT_TRUE(QFile::link(target, store.FileName()));

    const PreferencesStore::Loaded loaded = store.Load();
    EXPECT_TRUE(loaded.KeptAside.startsWith(target + QStringLiteral(".corrupt-")))
        << loaded.KeptAside.toStdString();
    EXPECT_TRUE(QFileInfo(store.FileName()).isSymLink());
    EXPECT_EQ(store.Save(ChosenIjkl()), QString());
    EXPECT_TRUE(QFileInfo(store.FileName()).isSymLink());
    EXPECT_EQ(store.Load().Values, ChosenIjkl());
    EXPECT_TRUE(QFileInfo(target).isFile());
}

TEST_F(Store, AFailedSaveIsToldInWords) {
    // A plain file where the folder should be: nothing can be written under it.
    QFile blocker(Path("grelk"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_NE(store.Save(Preferences{}), QString());
    EXPECT_EQ(store.Load().Values, Preferences{});
}

} // namespace
} // namespace grelk
