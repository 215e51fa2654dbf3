#include "ui/editor/play_test.h"

#include "common/qt_text.h"
#include "files/safe_file.h"
#include "playfield/level_file.h"
#include "ui/play_field.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace grelk {

namespace {

// The play-test's table: empty, and nothing is ever kept.
class NoScoreStore final : public ScoreStore {
public:
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override {
        return {std::vector<std::string>(keys.size()), {}, false};
    }
    std::string WriteAll(const std::vector<StoreValue>&) override { return {}; }
    StoreCopy KeepCopy() override { return {}; }
};

KeyCommand CommandFor(int key) {
    switch (key) {
    case Qt::Key_Up:
        return KeyCommand::Up;
    case Qt::Key_Down:
        return KeyCommand::Down;
    case Qt::Key_Left:
        return KeyCommand::Left;
    case Qt::Key_Right:
        return KeyCommand::Right;
    case Qt::Key_Space:
        return KeyCommand::Space;
    default:
        return KeyCommand::Other;
    }
}

} // namespace

PlayTest::PlayTest(const TilePictures& pictures, Sounds& borrowed, QWidget* parent)
    : QWidget(parent), sounds(borrowed), noStore(std::make_unique<NoScoreStore>()) {
    setObjectName(QStringLiteral("playTest"));
    field = new PlayField(pictures, this);
    field->setObjectName(QStringLiteral("playTestField"));
    field->setAccessibleName(tr("Play-test field"));
    // The field and its sunken border, as in the main window.
    field->setFixedSize(FieldColumns * CellPixels + 4, FieldRows * CellPixels + 4);
    field->OnKey = [this](QKeyEvent* event) { keyPressEvent(event); };
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("playTestStatus"));
    status->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(field);
    column->addWidget(status);
    column->addStretch(1);
    ticks = new QTimer(this);
    ticks->setObjectName(QStringLiteral("tmrPlayTest"));
    ticks->setTimerType(Qt::PreciseTimer);
    connect(ticks, &QTimer::timeout, this, [this] {
        if (game) game->Tick();
    });
}

PlayTest::~PlayTest() {
    Stop();
}

bool PlayTest::Start(const std::string& levelText, int position, QString* error) {
    Stop();
    // The game reads its levels from a folder: the level as it stands is its only file, so
    // every level after the first wraps round to it.
    // The folder is the user's own, so no one else can swap the level under the game.
    folder = std::make_unique<PrivateFolder>(QStringLiteral("grelk-play-test-"));
    const QString failure =
        folder->Valid()
            ? WriteWholeFile(PathOf(folder->PathTo(QString::fromStdString(LevelFileName(1)))),
                             levelText)
            : folder->Failure();
    if (!failure.isEmpty()) {
        if (error) *error = tr("The level could not be written for the play-test: %1").arg(failure);
        folder.reset();
        return false;
    }
    message.clear();
    over = false;
    const std::filesystem::path path = PathOf(folder->Path());
    game = std::make_unique<Game>(static_cast<Screen&>(*this), static_cast<GameTimer&>(*this),
                                  sounds, random, *noStore, path);
    game->PlayLevelsFrom(path);
    game->Init();
    game->SetSpeedPosition(position);
    game->ApplySpeed();
    game->NewGame();
    field->setFocus();
    ShowStatus();
    return true;
}

void PlayTest::Stop() {
    ticks->stop();
    // Never unloaded: that would close the borrowed sounds' mixer and rank the game.
    game.reset();
    folder.reset();
}

void PlayTest::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F5) {
        if (EndAsked) EndAsked();
        return;
    }
    // A held key is one press, as in the main window.
    if (event->isAutoRepeat() || !game) return;
    game->KeyDown(CommandFor(event->key()));
}

void PlayTest::PaintTile(int image, int x, int y) {
    field->PaintPicture(image, x * CellPixels, y * CellPixels);
}

void PlayTest::ClearField() {
    field->Clear();
}

void PlayTest::ShowScore(std::string_view) {
    ShowStatus();
}

void PlayTest::ShowLevel(std::string_view) {
    // A new level set-up: what was said of the last one is done with.
    message.clear();
    ShowStatus();
}

void PlayTest::ShowLivesText(std::string_view) {}

void PlayTest::ShowLifeIcon(int, bool) {
    ShowStatus();
}

void PlayTest::ShowLevelPanel(bool) {
    ShowStatus();
}

void PlayTest::ShowGameOver(bool isOver) {
    over = isOver;
    ShowStatus();
}

void PlayTest::ShowMessage(std::string_view text) {
    message = ToQString(text);
    ShowStatus();
}

QString PlayTest::StatusText() const {
    if (!game) return {};
    QString text = tr("Play-test: level %1, score %2, lives %3.")
                       .arg(game->CurrentLevel())
                       .arg(ToQString(game->ScoreText()))
                       .arg(game->Lives());
    if (over)
        text += QLatin1Char(' ') + tr("Game over.");
    else if (game->WaitingForStart())
        text += QLatin1Char(' ') + tr("Space starts the worm.");
    text += QLatin1Char(' ') + tr("Escape or F5 returns to editing.");
    if (!message.isEmpty()) text += QLatin1Char('\n') + message;
    return text;
}

void PlayTest::ShowStatus() {
    status->setText(StatusText());
}

void PlayTest::SetEnabled(bool enabled) {
    if (enabled == ticks->isActive()) return;
    if (enabled)
        ticks->start();
    else
        ticks->stop();
}

bool PlayTest::Enabled() const {
    return ticks->isActive();
}

void PlayTest::SetInterval(int milliseconds) {
    ticks->setInterval(milliseconds);
}

int PlayTest::Interval() const {
    return ticks->interval();
}

} // namespace grelk
