// The installed game: what `cmake --install` lays out under a prefix, that the desktop's
// validators accept its entry and metadata, and that the game started from elsewhere, even
// through a symlink, finds its levels.

#include "tests/support/fakes.h"
#include "world/sender_module.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace grelk {
namespace {

namespace fs = std::filesystem;

const QString AppId = QStringLiteral(GRELK_APP_ID);

struct Outcome {
    int exitCode = -1;
    QString output;
};

Outcome RunProgram(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                   const QString& folder = {}) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    // A group of its own, so a program that overstays goes with everything it started:
    // xvfb-run leaves its X server, its script and the game behind when only it is killed.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) {
        if (process.processId() > 0) ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished();
        run.output = QStringLiteral("did not finish: ") + program;
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

QString ReadText(const fs::path& path) {
    QFile file(Q(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// One install into a fresh prefix, shared by the tests below.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = new testing::TempFolder();
        install = RunProgram(QStringLiteral(GRELK_CMAKE),
                             {QStringLiteral("--install"), QStringLiteral(GRELK_BUILD_DIR),
                              QStringLiteral("--prefix"), Q(prefix->Path())});
    }
    static void TearDownTestSuite() {
        delete prefix;
        prefix = nullptr;
    }
    void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.output.toStdString(); }
    static fs::path Root() { return prefix->Path(); }

    static testing::TempFolder* prefix;
    static Outcome install;
};
testing::TempFolder* Installed::prefix = nullptr;
Outcome Installed::install;

std::vector<std::string> ExpectedFiles() {
    std::vector<std::string> files{"games/grelk",
                                   "share/applications/" + AppId.toStdString() + ".desktop",
                                   "share/metainfo/" + AppId.toStdString() + ".metainfo.xml",
                                   "share/man/man6/grelk.6.gz", "share/doc/grelk/copyright"};
    for (int level = 1; level <= 99; ++level)
        files.push_back(QStringLiteral("share/games/grelk/%1.lev")
                            .arg(level, 2, 10, QLatin1Char('0'))
                            .toStdString());
    for (const char* sound : {"move", "death", "zimble", "heart", "level", "tick"})
        files.push_back(std::string("share/games/grelk/") + sound + ".wav");
    return files;
}

TEST_F(Installed, HoldsTheGameItsLevelsSoundsDesktopEntryMetadataAndManualPage) {
    for (const std::string& file : ExpectedFiles())
        EXPECT_TRUE(fs::is_regular_file(Root() / file)) << file << " is missing";
    const auto perms = fs::status(Root() / "games/grelk").permissions();
    EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none);
}

// The game loads the module that sends scores from where the install put it, seen from its
// own folder; the module's answer to an address it cannot send to shows it ran, where a module
// that did not load would only say the score could not be sent.
TEST_F(Installed, TheScoreSendingModuleLoadsFromWhereTheGameLooks) {
    const fs::path module = Root() / "games" / GRELK_MODULES_FROM_BINDIR / "grelk-world-sender.so";
    ASSERT_TRUE(fs::is_regular_file(module)) << module << " is missing";
    const SentScore answer =
        SendScoreThroughModule({Q(module)}, QStringLiteral("ftp://example.org/"), "", {});
    EXPECT_EQ(answer.Outcome, SendOutcome::Failed);
    EXPECT_TRUE(answer.Words.contains(QStringLiteral("is not a web address")))
        << answer.Words.toStdString();
}

TEST_F(Installed, HasAnIconAtEverySizeTheHicolorThemeLooksFor) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const fs::path icon = Root() / QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png")
                                           .arg(size)
                                           .arg(AppId)
                                           .toStdString();
        const QImage image(Q(icon));
        ASSERT_FALSE(image.isNull()) << icon;
        EXPECT_EQ(image.size(), QSize(size, size)) << icon;
        EXPECT_TRUE(image.hasAlphaChannel()) << icon;
    }
}

// The menu starts the game by its full path: /usr/games is not on root's PATH.
TEST_F(Installed, DesktopEntryStartsTheInstalledGameWithItsIcon) {
    const QString entry =
        ReadText(Root() / ("share/applications/" + AppId.toStdString() + ".desktop"));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=") + Q(Root() / "games/grelk") + '\n'))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=") + AppId + '\n')) << entry.toStdString();
}

TEST_F(Installed, MetadataNamesThisVersionAsTheNewestRelease) {
    const QString metainfo =
        ReadText(Root() / ("share/metainfo/" + AppId.toStdString() + ".metainfo.xml"));
    const QRegularExpressionMatch newest =
        QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\"")).match(metainfo);
    ASSERT_TRUE(newest.hasMatch());
    EXPECT_EQ(newest.captured(1), QStringLiteral(GRELK_VERSION));
}

// The menu entry and the software centre's page in each translated language; the name stays.
TEST_F(Installed, DesktopEntryAndMetadataSpeakEveryTranslatedLanguage) {
    const QString entry =
        ReadText(Root() / ("share/applications/" + AppId.toStdString() + ".desktop"));
    const QString metainfo =
        ReadText(Root() / ("share/metainfo/" + AppId.toStdString() + ".metainfo.xml"));
    for (const char* language : {"de", "fr"}) {
        for (const char* key : {"GenericName", "Comment", "Keywords"})
            EXPECT_TRUE(entry.contains(
                QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), QLatin1String(language))))
                << key << "[" << language << "]";
        for (const char* tag : {"summary", "p", "caption"})
            EXPECT_TRUE(metainfo.contains(QStringLiteral("<%1 xml:lang=\"%2\">")
                                              .arg(QLatin1String(tag), QLatin1String(language))))
                << tag << " " << language;
        // Where AppStream finds the languages the metainfo's Qt translation names.
        EXPECT_TRUE(fs::is_regular_file(Root() / "share/games/grelk/translations" /
                                        (std::string("grelk_") + language + ".qm")))
            << language;
    }
    EXPECT_FALSE(entry.contains(QStringLiteral("\nName["))) << entry.toStdString();
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<translation type=\"qt\">grelk</translation>")));
}

TEST_F(Installed, DesktopEntryAndMetadataValidate) {
    const Outcome desktop =
        RunProgram(QStringLiteral("desktop-file-validate"),
                   {Q(Root() / ("share/applications/" + AppId.toStdString() + ".desktop"))});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    EXPECT_TRUE(desktop.output.trimmed().isEmpty()) << desktop.output.toStdString();
    const Outcome metainfo =
        RunProgram(QStringLiteral("appstreamcli"),
                   {QStringLiteral("validate"), QStringLiteral("--no-net"),
                    Q(Root() / ("share/metainfo/" + AppId.toStdString() + ".metainfo.xml"))});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
}

struct Start {
    const char* name;
    bool throughSymlink;
};

class InstalledGame : public Installed, public ::testing::WithParamInterface<Start> {};

// In a virtual display: start the game from an unrelated folder, click New Game, and read
// from its log which level file it set up.
TEST_P(InstalledGame, StartedFromAnotherFolderLoadsLevelOne) {
    testing::TempFolder elsewhere;
    testing::TempFolder home;
    fs::permissions(home.Path(), fs::perms::owner_all, fs::perm_options::replace);
    fs::path game = Root() / "games/grelk";
    if (GetParam().throughSymlink) {
        fs::create_directories(elsewhere.Path() / "bin");
        fs::create_symlink(game, elsewhere.Path() / "bin/grelk");
        game = elsewhere.Path() / "bin/grelk";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(name), Q(home.Path()));
    const Outcome run =
        RunProgram(QStringLiteral("xvfb-run"),
                   {QStringLiteral("-a"), QStringLiteral(GRELK_NEW_GAME_SCRIPT), Q(game)}, env,
                   Q(elsewhere.Path()));
    const QString levelOne = Q(fs::canonical(Root() / "share/games/grelk/01.lev"));
    EXPECT_TRUE(run.output.contains(QStringLiteral("level 1 loaded from ") + levelOne))
        << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, InstalledGame,
                         ::testing::Values(Start{"Directly", false},
                                           Start{"ThroughASymlink", true}),
                         [](const ::testing::TestParamInfo<Start>& start) {
                             return std::string(start.param.name);
                         });

// A package build stages a stripped install under DESTDIR; the entry still names the final
// path.
TEST(StagedInstall, LandsUnderDestdirAndNamesTheFinalPaths) {
    testing::TempFolder stage;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), Q(stage.Path()));
    const Outcome run =
        RunProgram(QStringLiteral(GRELK_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(GRELK_BUILD_DIR),
                    QStringLiteral("--prefix"), QStringLiteral("/usr"), QStringLiteral("--strip")},
                   env);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(fs::is_regular_file(stage.Path() / "usr/games/grelk"));
    EXPECT_TRUE(fs::is_regular_file(stage.Path() / "usr/share/games/grelk/99.lev"));
    const QString entry =
        ReadText(stage.Path() / ("usr/share/applications/" + AppId.toStdString() + ".desktop"));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=/usr/games/grelk\n"))) << entry.toStdString();
}

} // namespace
} // namespace grelk
