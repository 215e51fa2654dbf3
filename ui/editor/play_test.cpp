#include "ui/editor/play_test.h"

#include "files/safe_file.h"
#include "playfield/level_file.h"
#include "ui/play_field.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace grelk {

PlayTest::PlayTest(const TilePictures& pictures, PracticeGameMaker maker, QWidget* parent)
    : QWidget(parent), games(std::move(maker)) {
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
}

PlayTest::~PlayTest() {
    Stop();
}

bool PlayTest::Start(const std::string& levelText, int position, QString* error) {
    Stop();
    // The editor offers no play-test without the game's way of making one.
    if (!games) return false;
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
    waiting = false;
    over = false;
    played = games(*this, *this, PathOf(folder->Path()));
    Game& game = played->TheGame();
    game.Init();
    game.SetSpeedPosition(position);
    game.ApplySpeed();
    game.NewGame();
    field->setFocus();
    ShowStatus();
    return true;
}

void PlayTest::Stop() {
    // Never unloaded: that would close the borrowed sounds' mixer and rank the game. Its timer
    // goes with it.
    played.reset();
    folder.reset();
}

void PlayTest::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F5) {
        if (EndAsked) EndAsked();
        return;
    }
    // A held key is one press, as in the main window.
    if (event->isAutoRepeat() || !played) return;
    // Steered as in the main window: the player's own keys, the second quick turn.
    played->KeyPressed(event->key(), event->nativeScanCode());
}

void PlayTest::PaintTile(int image, int x, int y) {
    field->PaintPicture(image, x * CellPixels, y * CellPixels);
}

void PlayTest::ClearField() {
    field->Clear();
}

void PlayTest::ShowScore(const QString&) {
    ShowStatus();
}

void PlayTest::ShowLevel(const QString&) {
    // A new level set-up: what was said of the last one is done with.
    message.clear();
    ShowStatus();
}

void PlayTest::ShowLifeIcon(int, bool) {
    ShowStatus();
}

void PlayTest::ShowLevelPanel(bool) {
    ShowStatus();
}

void PlayTest::ShowPhase(const PhaseChange& change) {
    waiting = change.WaitingForStart;
    ShowStatus();
}

void PlayTest::ShowGameOver(bool isOver) {
    over = isOver;
    ShowStatus();
}

void PlayTest::ShowMessage(const QString& text) {
    message = text;
    ShowStatus();
}

QString PlayTest::StatusText() const {
    if (!played) return {};
    const Game& game = played->TheGame();
    QString text = tr("Play-test: level %1, score %2, lives %3.")
                       .arg(game.CurrentLevel())
                       .arg(game.ScoreText())
                       .arg(game.Lives());
    if (over)
        text += QLatin1Char(' ') + tr("Game over.");
    else if (waiting)
        text += QLatin1Char(' ') + tr("Space starts the worm.");
    text += QLatin1Char(' ') + tr("Escape or F5 returns to editing.");
    if (!message.isEmpty()) text += QLatin1Char('\n') + message;
    return text;
}

void PlayTest::ShowStatus() {
    status->setText(StatusText());
}

} // namespace grelk
