/*
 * Draws a flashing frame over one cell of the play field and holds back a callback until the hold
 * ends. Start places and shows the frame, then runs two timers: one flips the lit state and
 * repaints, and the single-shot one calls Finish. Finish hides the frame and runs the callback
 * once; Cancel stops both timers and drops the callback unrun.
 */
#include "ui/crash_flash.h"

#include <QPainter>

#include <algorithm>

namespace grelk {

namespace {
constexpr int Cell = 20;
// Where the field's pixels start inside picGame's sunken border.
constexpr int FieldOffset = 2;
// The flash reaches a little past the cell, so it shows on any tile.
constexpr int Rim = 3;
} // namespace

CrashFlash::CrashFlash(QWidget* field) : QWidget(field) {
    setObjectName(QStringLiteral("picCrash"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The cell plus a rim on each side: 20 + 2 × 3 = 26 pixels square.
    resize(Cell + 2 * Rim, Cell + 2 * Rim);
    hide();
    flashes.setInterval(FlashMs);
    connect(&flashes, &QTimer::timeout, this, [this] {
        lit = !lit;
        update();
    });
    hold.setSingleShot(true);
    hold.setInterval(HoldMs);
    connect(&hold, &QTimer::timeout, this, &CrashFlash::Finish);
}

void CrashFlash::Start(int x, int y, std::function<void()> done, int holdMs, bool litFirst) {
    whenDone = std::move(done);
    holding = true;
    lit = litFirst;
    heldCell = QPoint(x, y);
    // For cell (3, 1) this gives 2 + 60 − 3 = 59 across and 2 + 20 − 3 = 19 down, so the rim
    // overhangs the cell on every side.
    move(FieldOffset + x * Cell - Rim, FieldOffset + y * Cell - Rim);
    show();
    raise();
    update();
    flashes.start();
    // A negative hold is clamped to zero, so the hold ends as soon as the event loop runs.
    hold.start(std::max(0, holdMs));
}

int CrashFlash::RemainingMs() const {
    // An inactive timer reports −1; the holding check and the clamp keep the answer at 0 or more.
    return holding ? std::max(0, hold.remainingTime()) : 0;
}

void CrashFlash::Finish() {
    if (!holding) return;
    // Cleared first, so a second Finish, from the timer and a direct call both, does nothing.
    holding = false;
    flashes.stop();
    hold.stop();
    hide();
    // Taken out first: what follows may start another hold.
    std::function<void()> done = std::move(whenDone);
    whenDone = nullptr;
    if (done) done();
}

void CrashFlash::Cancel() {
    holding = false;
    whenDone = nullptr;
    flashes.stop();
    hold.stop();
    hide();
}

void CrashFlash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset is half the widest pen, so the 3-pixel outline is not clipped at the widget's
    // edge.
    const QRectF cell = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (lit) {
        p.setPen(QPen(QColor(255, 240, 120), 3));
        p.setBrush(QColor(255, 60, 30, 120));
    } else {
        p.setPen(QPen(QColor(255, 40, 20), 2));
        p.setBrush(Qt::NoBrush);
    }
    p.drawRoundedRect(cell, 4, 4);
}

} // namespace grelk
