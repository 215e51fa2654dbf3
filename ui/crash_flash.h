#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace grelk {

// Holds a crash on screen: the crash cell flashes for a moment, then what follows the crash
// (the level set up again, or the name entry) is let through.
class CrashFlash : public QWidget {
    Q_OBJECT
public:
    static constexpr int HoldMs = 600;
    static constexpr int FlashMs = 100;

    explicit CrashFlash(QWidget* field);

    // Flashes cell (x, y) of the field for `holdMs`, lit first or not, then calls `done` once.
    void Start(int x, int y, std::function<void()> done, int holdMs = HoldMs, bool litFirst = true);
    bool Holding() const { return holding; }
    // The cell held, what is left of the hold and whether the flash is lit: what a window built
    // again holds on from.
    QPoint HeldCell() const { return heldCell; }
    int RemainingMs() const;
    bool Lit() const { return lit; }
    // Ends the hold now, as its time running out does.
    void Finish();
    // Stops the flashing without letting anything through: the game has moved on already.
    void Cancel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer flashes;
    QTimer hold;
    bool lit = false;
    bool holding = false;
    QPoint heldCell;
    std::function<void()> whenDone;
};

} // namespace grelk
