// The yardstick for scripts/measure: the least a Qt Widgets window that does what the game
// does can cost. A toolbar laid out like the game's, a 400 x 400 grid that repaints one cell
// per tick of a 100 ms precise timer, and SDL2_mixer's output opened with the game's buffer.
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

namespace {

constexpr int Cells = 20;
constexpr int CellPixels = 20;
constexpr int FieldPixels = Cells * CellPixels;

class Grid final : public QWidget {
public:
    explicit Grid(QWidget* parent) : QWidget(parent) {
        setFixedSize(FieldPixels, FieldPixels);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    void Step() {
        const QRect old = CellRect(cell);
        cell = (cell + 1) % (Cells * Cells);
        update(old);
        update(CellRect(cell));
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
        painter.fillRect(CellRect(cell).adjusted(1, 1, -1, -1), Qt::green);
    }
    void keyPressEvent(QKeyEvent*) override { ++keys; }

private:
    static QRect CellRect(int index) {
        return {(index % Cells) * CellPixels, (index / Cells) * CellPixels, CellPixels, CellPixels};
    }
    int cell = 0;
    int keys = 0;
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
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudioDevice(grelk::SdlMixerLibrary::OutputRate, AUDIO_S16SYS, 2,
                                           grelk::SdlMixerLibrary::BufferFrames, nullptr, 0) == 0;

    window.show();
    const int result = QApplication::exec();
    if (audio) Mix_CloseAudio();
    SDL_Quit();
    return result;
}
