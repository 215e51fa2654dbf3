// The yardstick for scripts/measure: the least a Qt Widgets window that does what the game
// does while playing can cost. A toolbar laid out like the game's; a 400 x 400 grid where a
// worm of cells moves one cell per tick of a 100 ms precise timer, repainting four 20 x 20
// cells a tick as a game step does (the new head, the old head, the tail's cell and the one
// before it); a 40 ms tone on every key press, as the game plays its move sound on every turn;
// SDL2_mixer's output opened with the game's buffer and held open throughout, as the game
// holds it while the worm moves.
#include "sound/sdl_mixer_library.h"

#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr int Cells = 20;
constexpr int CellPixels = 20;
constexpr int FieldPixels = Cells * CellPixels;
constexpr int WormCells = 8;

// 40 ms of a quiet 440 Hz tone, in the output's own format (16-bit stereo), so playing it
// converts nothing.
std::vector<std::int16_t> Tone() {
    constexpr int Frames = grelk::SdlMixerLibrary::OutputRate * 40 / 1000;
    std::vector<std::int16_t> samples;
    samples.reserve(2 * Frames);
    for (int frame = 0; frame < Frames; ++frame) {
        const double phase =
            2 * std::numbers::pi * 440 * frame / grelk::SdlMixerLibrary::OutputRate;
        const auto sample = static_cast<std::int16_t>(3000 * std::sin(phase));
        samples.push_back(sample);
        samples.push_back(sample);
    }
    return samples;
}

class Grid final : public QWidget {
public:
    explicit Grid(QWidget* parent) : QWidget(parent) {
        setFixedSize(FieldPixels, FieldPixels);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    std::function<void()> OnKey;

    void Step() {
        head = (head + 1) % (Cells * Cells);
        for (const int back : {0, 1, WormCells, WormCells + 1})
            update(CellRect((head - back + Cells * Cells) % (Cells * Cells)));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        painter.setPen(Qt::darkGray);
        for (int line = 0; line <= Cells; ++line) {
            painter.drawLine(line * CellPixels, 0, line * CellPixels, FieldPixels);
            painter.drawLine(0, line * CellPixels, FieldPixels, line * CellPixels);
        }
        for (int back = 0; back < WormCells; ++back) {
            const QRect cell = CellRect((head - back + Cells * Cells) % (Cells * Cells));
            if (event->rect().intersects(cell))
                painter.fillRect(cell.adjusted(1, 1, -1, -1), back == 0 ? Qt::yellow : Qt::green);
        }
    }
    void keyPressEvent(QKeyEvent*) override {
        if (OnKey) OnKey();
    }

private:
    static QRect CellRect(int index) {
        return {(index % Cells) * CellPixels, (index / Cells) * CellPixels, CellPixels, CellPixels};
    }
    int head = WormCells - 1;
};

QIcon SquareIcon(QColor colour) {
    QPixmap picture(32, 32);
    picture.fill(colour);
    return QIcon(picture);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* client = new QWidget(&window);
    client->setFixedSize(603, 475);
    window.setCentralWidget(client);
    window.setFixedSize(603, 475);

    // The same buttons, sizes and separators as the game's toolbar, so a click lands on the
    // same place in both windows.
    auto* toolbar = new QToolBar(client);
    toolbar->setGeometry(0, 0, 603, 54);
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(32, 32));
    const auto addButton = [&](const QString& caption) {
        auto* button = new QToolButton(toolbar);
        button->setText(caption);
        button->setIcon(SquareIcon(Qt::darkCyan));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFixedSize(62, 52);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        toolbar->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("New Game"));
    addButton(QStringLiteral("Pause"))->setCheckable(true);
    addButton(QStringLiteral("Options"));
    toolbar->addSeparator();
    addButton(QStringLiteral("Top Scores"));
    toolbar->addSeparator();
    addButton(QStringLiteral("Instructions"));
    addButton(QStringLiteral("About"));
    toolbar->addSeparator();
    QObject::connect(addButton(QStringLiteral("Exit")), &QToolButton::clicked, &window,
                     &QWidget::close);

    auto* grid = new Grid(client);
    grid->move(10, 66);
    grid->setFocus();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, grid, &Grid::Step);
    timer.start();

    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The device opens at the first key, as the game's opens when a game starts, and stays
    // open: idle, both windows leave it closed; playing, both hold it open.
    std::vector<std::int16_t> tone = Tone();
    bool deviceTried = false;
    bool deviceOpen = false;
    Mix_Chunk* keySound = nullptr;
    grid->OnKey = [&] {
        if (!deviceTried && audio) {
            deviceTried = true;
            deviceOpen = Mix_OpenAudioDevice(grelk::SdlMixerLibrary::OutputRate, AUDIO_S16SYS, 2,
                                             grelk::SdlMixerLibrary::BufferFrames, nullptr, 0) == 0;
            if (deviceOpen) {
                Mix_AllocateChannels(1);
                keySound = Mix_QuickLoad_RAW(reinterpret_cast<std::uint8_t*>(tone.data()),
                                             static_cast<std::uint32_t>(tone.size() * 2));
            }
        }
        if (keySound != nullptr) Mix_PlayChannel(0, keySound, 0);
    };

    window.show();
    const int result = QApplication::exec();
    if (keySound != nullptr) Mix_FreeChunk(keySound);
    if (deviceOpen) Mix_CloseAudio();
    SDL_Quit();
    return result;
}
