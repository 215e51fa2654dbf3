#include "ui/accessibility.h"

#include "common/game_numbers.h"
#include "common/qt_text.h"
#include "common/version.h"
#include "playfield/tiles.h"
#include "ui/web_link.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace grelk {

namespace {

template <typename T = QWidget> T* Child(QWidget& parent, const QString& name) {
    return parent.findChild<T*>(name);
}

void Name(QWidget* widget, const QString& name, const QString& description = {}) {
    if (!widget) return;
    widget->setAccessibleName(name);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
}

bool IsWormCode(int code) {
    return (code >= TileBodyHorizontal && code <= TileCornerUpLeft) ||
           (code >= TileHeadUp && code <= TileTailRight);
}

QString LifeIconName(int index) {
    return QStringLiteral("picLives(%1)").arg(index);
}

// The main window's client area as a screen reader sees it: the five life icons are one
// picture there, the first, named "Lives: N", so the lives are read once, not as five hearts.
class ClientWithLivesAsOne : public QAccessibleWidget {
public:
    explicit ClientWithLivesAsOne(QWidget* client)
        : QAccessibleWidget(client, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> shown = Shown();
        if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (child && child->object() == shown[i]) return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<QWidget*> Shown() const {
        std::vector<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow()) continue;
            const QString name = child->objectName();
            if (name.startsWith(QLatin1String("picLives(")) && name != LifeIconName(0)) continue;
            shown.push_back(child);
        }
        return shown;
    }
};

const char* const LivesAsOneProperty = "grelkLivesAsOne";
const char* const AnnouncementProperty = "grelkAnnouncement";

QAccessibleInterface* LivesAsOneFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(LivesAsOneProperty).toBool())
        return new ClientWithLivesAsOne(widget);
    // Orca speaks a notification as it comes to show, whatever has the focus; it speaks a
    // description change only on the focused object, and an alert event not at all.
    if (widget && widget->property(AnnouncementProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

QString ScreenReaderNews::FieldName() {
    return tr("Play field");
}

QString ScreenReaderNews::TitleDescription() {
    return tr("The title picture: the name Grelk! glowing green, and beneath it a pink worm "
              "winding after a zimble. Choose New Game to play.");
}

ScreenReaderNews::ScreenReaderNews(QWidget& window) : QObject(&window) {
    setObjectName(QStringLiteral("screenReaderNews"));
    picGame = Child(window, QStringLiteral("picGame"));
    txtScore = Child<QLineEdit>(window, QStringLiteral("txtScore"));
    txtLevel = Child<QLineEdit>(window, QStringLiteral("txtLevel"));
    txtLives = Child<QLineEdit>(window, QStringLiteral("txtLives"));
    livesGroup = Child(window, LifeIconName(0));

    Name(Child(window, QStringLiteral("tbrMenu")), tr("Commands"));
    Name(picGame, FieldName());
    Name(Child(window, QStringLiteral("picInfo")), tr("Level panel"));
    Name(Child(window, QStringLiteral("picPaused")), tr("Paused"));
    Name(Child(window, QStringLiteral("imgDorvane")), QStringLiteral("Dorvane"),
         tr("The publisher's logo: the word Dorvane glowing green above a pink worm. Opens the "
            "Grelk world top 10 list in the web browser."));
    Name(Child(window, QStringLiteral("Label2")), PublisherAddress,
         tr("Link: opens the Grelk world top 10 list in the web browser."));
    Name(txtScore, tr("Score"));
    Name(txtLevel, tr("Level"));
    Name(txtLives, tr("Lives"));
    static const bool installed = [] {
        QAccessible::installFactory(LivesAsOneFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (QWidget* client = Child(window, QStringLiteral("client"))) {
        client->setProperty(LivesAsOneProperty, true);
        Name(client, ToQString(GameTitle));
        // Drawn as nothing, a pixel in the corner: it only needs to come to show.
        newsHome = client;
    }
    LivesShown();
    Describe();
}

void ScreenReaderNews::TilePainted(int code, int x, int y) {
    if (x < 0 || y < 0 || x >= BoardStorage || y >= BoardStorage) return;
    int& cell = shown[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    const bool wormChanged = IsWormCode(cell) != IsWormCode(code);
    cell = code;
    if (!wormChanged) return;
    wormCells += IsWormCode(code) ? 1 : -1;
    DescribeSoon();
}

void ScreenReaderNews::DescribeSoon() {
    if (describeWaiting) return;
    describeWaiting = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            describeWaiting = false;
            // A step that moved the worm without growing it leaves nothing new to say.
            if (wormCells != describedWormCells) Describe();
        },
        Qt::QueuedConnection);
}

void ScreenReaderNews::FieldCleared() {
    shown = {};
    wormCells = 0;
}

void ScreenReaderNews::ScoreShown(const QString& text) {
    if (!txtScore) return;
    QAccessibleValueChangeEvent event(txtScore, text);
    QAccessible::updateAccessibility(&event);
}

void ScreenReaderNews::LevelShown(const QString& text) {
    levelShown = levelShown || !text.isEmpty();
    if (txtLevel) {
        QAccessibleValueChangeEvent event(txtLevel, text);
        QAccessible::updateAccessibility(&event);
    }
    Describe();
}

void ScreenReaderNews::LivesShown() {
    int lives = 0;
    for (int index = 0; index < MaxLives; ++index)
        if (const QWidget* icon = parent()->findChild<QWidget*>(LifeIconName(index));
            icon && !icon->isHidden())
            ++lives;
    const QString name = tr("Lives: %1").arg(lives);
    // The box shows nothing while lives are left (the icons show them): its name tells them.
    if (txtLives && txtLives->accessibleName() != name) Name(txtLives, name);
    if (livesGroup && livesGroup->accessibleName() != name) {
        Name(livesGroup, name);
        QAccessibleValueChangeEvent event(livesGroup, lives);
        QAccessible::updateAccessibility(&event);
    }
    Describe();
}

void ScreenReaderNews::PhaseShown(GamePhase phase) {
    const GamePhase before = lastPhase;
    lastPhase = phase;
    Describe();
    if (phase == before) return;
    if (phase == GamePhase::Paused)
        Announce(tr("Paused"));
    else if (before == GamePhase::Paused &&
             (phase == GamePhase::Running || phase == GamePhase::WaitingForSpace))
        Announce(tr("Resumed"));
}

int ScreenReaderNews::WormLength() const {
    return wormCells;
}

QString ScreenReaderNews::FieldDescription() const {
    if (!levelShown) return TitleDescription();
    QString text = tr("Level %1, worm length %2, %3.")
                       .arg(txtLevel ? txtLevel->text() : QString())
                       .arg(WormLength())
                       .arg(livesGroup ? livesGroup->accessibleName().toLower() : QString());
    if (lastPhase == GamePhase::Paused) text += tr(" Paused.");
    if (lastPhase == GamePhase::Over) text += tr(" Game over.");
    return text;
}

void ScreenReaderNews::Describe() {
    if (!picGame) return;
    describedWormCells = wormCells;
    const QString description = FieldDescription();
    // Setting it sends the change to a screen reader; an unchanged one would be read again.
    if (picGame->accessibleDescription() != description)
        picGame->setAccessibleDescription(description);
}

void ScreenReaderNews::Announce(const QString& news) {
    lastAnnouncement = news;
    // With no screen reader listening nothing is shown, so nothing is drawn or sent.
    if (!newsHome || !QAccessible::isActive()) return;
    // Orca passes over what an inactive window shows: news told while a dialog is up is shown
    // in the dialog, in a notification of its own that goes with the dialog.
    QWidget* host = QApplication::activeModalWidget();
    if (!host) host = newsHome;
    auto* notification =
        host->findChild<QWidget*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!notification) {
        // Drawn as nothing, a pixel in the corner: it only needs to come to show.
        notification = new QWidget(host);
        notification->setObjectName(QStringLiteral("announcement"));
        notification->setProperty(AnnouncementProperty, true);
        notification->setAttribute(Qt::WA_TransparentForMouseEvents);
        notification->setFocusPolicy(Qt::NoFocus);
        notification->setGeometry(0, 0, 1, 1);
    }
    notification->hide();
    notification->setAccessibleName(news);
    notification->show();
}

void NameAboutDialog(QWidget& dialog) {
    Name(Child(dialog, QStringLiteral("picIcon")),
         QCoreApplication::translate("Accessibility", "Grelk! icon"),
         QCoreApplication::translate("Accessibility",
                                     "The game's icon: a pink worm's head with two eyes."));
}

void NameOptionsDialog(QWidget& dialog) {
    // Its name says the speed, set as the slider moves (NameSpeedSlider).
    if (QWidget* slider = Child(dialog, QStringLiteral("sldSpeed")))
        slider->setAccessibleDescription(QCoreApplication::translate(
            "Accessibility", "From slower on the left to faster on the right"));
}

void NameInstructionsDialog(QWidget& dialog) {
    Name(Child(dialog, QStringLiteral("Picture1")),
         QCoreApplication::translate("Accessibility", "Legend"));
    // The words before the colon name the picture; the whole line describes it.
    const std::array<std::pair<int, const char*>, 4> pictures{{
        {0, QT_TRANSLATE_NOOP("Accessibility", "Zimble: a blue-violet grinning face")},
        {1, QT_TRANSLATE_NOOP("Accessibility", "Hazard: an orange shaded square")},
        {2, QT_TRANSLATE_NOOP("Accessibility", "Level warp: an orange disc with a blue W")},
        {3, QT_TRANSLATE_NOOP("Accessibility", "Extra life: a red heart")},
    }};
    for (const auto& [index, english] : pictures) {
        QWidget* picture = Child(dialog, QStringLiteral("picObjects(%1)").arg(index));
        const QString description = QCoreApplication::translate("Accessibility", english);
        Name(picture, description.section(QLatin1Char(':'), 0, 0), description);
    }
}

void NameTopScoresDialog(QWidget& dialog) {
    for (int row = 1; row <= TopScoreRows; ++row) {
        auto* name = Child<QLineEdit>(dialog, QStringLiteral("txtScoreBoard(%1)").arg(row));
        auto* score = Child<QLineEdit>(dialog, QStringLiteral("txtScores(%1)").arg(row));
        if (!name || !score) continue;
        // Read as the row is seen: place, name, score. The name being typed is read as a box
        // for the name, with what is typed as its text.
        const QString reading =
            name->isReadOnly() ? QCoreApplication::translate("Accessibility", "%1, %2, %3")
                                     .arg(row)
                                     .arg(name->text(), score->text())
                               : QCoreApplication::translate("Accessibility", "Name %1").arg(row);
        Name(name, reading);
        Name(score, QCoreApplication::translate("Accessibility", "%1, %2, %3")
                        .arg(row)
                        .arg(name->text(), score->text()));
    }
}

void NameSpeedSlider(QWidget& slider, const QString& speed) {
    Name(&slider, QCoreApplication::translate("Accessibility", "Speed: %1").arg(speed));
}

void NameSystemInfoWindow(QWidget& dialog) {
    Name(Child(dialog, QStringLiteral("txtFacts")), dialog.windowTitle());
}

} // namespace grelk
