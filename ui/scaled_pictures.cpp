#include "ui/scaled_pictures.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <system_error>

#include <sched.h>

namespace grelk {

int PictureScale(qreal ratio) {
    // A hair of tolerance: a ratio of 2.0000001 is still a 2× screen.
    const int scale = static_cast<int>(std::ceil(ratio - 0.01));
    return std::clamp(scale, 1, LargestDrawing);
}

QString ScaledPicturePath(const QString& path, int scale) {
    if (scale <= 1) return path;
    QString scaled = path;
    const qsizetype dot = scaled.lastIndexOf(QLatin1Char('.'));
    return scaled.insert(dot < 0 ? scaled.size() : dot, QStringLiteral("@%1x").arg(scale));
}

namespace {

// Drawings being read on the reading thread, by path; only the interface thread touches this.
std::map<QString, std::future<QImage>>& Preloading() {
    static std::map<QString, std::future<QImage>> preloading;
    return preloading;
}

// One reading thread takes the drawings in the order asked for, and ends once none is left:
// a thread for each would cost each its own stack and its own share of the memory allocator.
struct Reader {
    std::mutex lock;
    std::deque<std::pair<QString, std::promise<QImage>>> waiting;
    std::future<void> running;
    bool busy = false;
};

Reader& TheReader() {
    static Reader reader;
    return reader;
}

void ReadWaiting() {
    // Reading ahead must never take a core from the interface thread, which is building the
    // window meanwhile: this thread runs only on a core left idle.
    const sched_param none{};
    sched_setscheduler(0, SCHED_IDLE, &none);
    Reader& reader = TheReader();
    for (;;) {
        std::pair<QString, std::promise<QImage>> next;
        {
            const std::lock_guard<std::mutex> held(reader.lock);
            if (reader.waiting.empty()) {
                reader.busy = false;
                return;
            }
            next = std::move(reader.waiting.front());
            reader.waiting.pop_front();
        }
        next.second.set_value(QImage(next.first));
    }
}

// A reading never asked for must end while the application still stands: left to run after
// main() returns, a reader starved of idle cores still reads with Qt torn down.
void FinishPreloading() {
    Reader& reader = TheReader();
    {
        const std::lock_guard<std::mutex> held(reader.lock);
        reader.waiting.clear();
    }
    if (reader.running.valid()) reader.running.wait();
    Preloading().clear();
}

} // namespace

void PreloadPicture(const QString& path, qreal ratio) {
    const QString scaledPath = ScaledPicturePath(path, PictureScale(ratio));
    QPixmap cached;
    if (QPixmapCache::find(scaledPath, &cached) || Preloading().contains(scaledPath)) return;
    static const bool finishedAtExit = [] {
        qAddPostRoutine(FinishPreloading);
        return true;
    }();
    static_cast<void>(finishedAtExit);
    // A QImage may be read on any thread; only the pixmap must be made on this one.
    Reader& reader = TheReader();
    const std::lock_guard<std::mutex> held(reader.lock);
    std::promise<QImage> promise;
    std::future<QImage> image = promise.get_future();
    reader.waiting.emplace_back(scaledPath, std::move(promise));
    if (!reader.busy) {
        try {
            reader.running = std::async(std::launch::async, ReadWaiting);
            reader.busy = true;
        } catch (const std::system_error&) {
            // No thread to spare: the picture is read when it is first asked for.
            reader.waiting.pop_back();
            return;
        }
    }
    Preloading()[scaledPath] = std::move(image);
}

QPixmap ScaledPicture(const QString& path, qreal ratio) {
    const int scale = PictureScale(ratio);
    const QString scaledPath = ScaledPicturePath(path, scale);
    QPixmap picture;
    if (!QPixmapCache::find(scaledPath, &picture)) {
        const auto preloaded = Preloading().find(scaledPath);
        if (preloaded != Preloading().end()) {
            picture = QPixmap::fromImage(preloaded->second.get());
            Preloading().erase(preloaded);
        } else {
            picture = QPixmap(scaledPath);
        }
        if (picture.isNull()) return picture;
        picture.setDevicePixelRatio(scale);
        QPixmapCache::insert(scaledPath, picture);
    }
    return picture;
}

namespace {

// Loads a drawing only when a screen asks for it: Qt's own file icons read every file given to
// them at once.
class ScaledIconEngine : public QIconEngine {
public:
    explicit ScaledIconEngine(QString picturePath)
        : path(std::move(picturePath)), base(QImageReader(path).size()) {}

    // `size` is in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (base.isEmpty() || size.isEmpty()) return {};
        const qreal ratio =
            std::max(qreal(size.width()) / base.width(), qreal(size.height()) / base.height());
        QPixmap picture = ScaledPicture(path, ratio);
        if (picture.isNull()) return picture;
        picture.setDevicePixelRatio(1);
        if (picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || mode == QIcon::Active) return picture;
        const QString key = QStringLiteral("%1 mode %2 %3x%4")
                                .arg(path)
                                .arg(int(mode))
                                .arg(picture.width())
                                .arg(picture.height());
        QPixmap styled;
        if (QPixmapCache::find(key, &styled)) return styled;
        QStyleOption option;
        option.palette = QApplication::palette();
        styled = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        QPixmapCache::insert(key, styled);
        return styled;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return base.isEmpty() ? QSize() : base.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        if (base.isEmpty()) return {};
        // The window system reads every size offered; larger drawings are still painted
        // wherever a zoomed window asks for them.
        return {base, base * 2, base * 3};
    }

    QIconEngine* clone() const override { return new ScaledIconEngine(*this); }
    QString key() const override { return QStringLiteral("grelk-scaled"); }

private:
    QString path;
    QSize base;
};

} // namespace

QIcon ScaledIcon(const QString& path) {
    return QIcon(new ScaledIconEngine(path));
}

PictureLabel::PictureLabel(Source pictureSource, QWidget* parent)
    : QLabel(parent), source(std::move(pictureSource)) {
    Refresh();
}

PictureLabel::PictureLabel(const QString& path, QWidget* parent)
    : PictureLabel([path](qreal ratio) { return ScaledPicture(path, ratio); }, parent) {}

void PictureLabel::Reload() {
    shownRatio = 0;
    Refresh();
}

void PictureLabel::Refresh() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == shownRatio) return;
    shownRatio = ratio;
    QPixmap picture = source(ratio * magnification);
    if (!picture.isNull()) picture.setDevicePixelRatio(picture.devicePixelRatio() / magnification);
    setPixmap(picture);
}

void PictureLabel::SetMagnification(qreal times) {
    magnification = times > 0 ? times : 1;
    shownRatio = 0;
    Refresh();
}

bool PictureLabel::event(QEvent* event) {
    // Moved to another screen: the drawing for the new one.
    if (event->type() == QEvent::ScreenChangeInternal) Refresh();
    return QLabel::event(event);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    // A screen's ratio can also change under the label (the user rescales the desktop).
    Refresh();
    QLabel::paintEvent(event);
    QPainter painter(this);
    const qreal ratio = painter.deviceTransform().m11();
    if (qFuzzyCompare(ratio, shownRatio)) return;
    // Painted larger than the screen shows the label (the full-screen view): the drawing for
    // that size goes over the stretched one, in the place the label gives its picture.
    const QPixmap picture = source(ratio);
    if (picture.isNull()) return;
    if (hasScaledContents()) {
        painter.drawPixmap(contentsRect(), picture);
        return;
    }
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(),
                                           picture.deviceIndependentSize().toSize(),
                                           contentsRect()),
                       picture);
}

} // namespace grelk
