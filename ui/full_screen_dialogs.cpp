/*
 * Enlarges each dialog and message box the application shows while a scale factor above 1 is in
 * force, then gives back every size it changed when the dialog hides. An application-wide event
 * filter watches for Show and Hide on top-level dialogs. Enlarge records one undo step for each
 * change it makes, in the order made, under the dialog's key. GiveBack runs those steps in
 * reverse. The dialog's window also carries the scale as a property, so its own code can read it
 * through Magnification.
 */
#include "ui/full_screen_dialogs.h"

#include "ui/message_icons.h"
#include "ui/scaled_pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>

#include <cmath>

namespace grelk {

namespace {

const char* const MagnificationProperty = "grelkMagnification";

int Times(int length, qreal times) {
    // Rounds to the nearest pixel rather than truncating: 11 at 1.5 gives 16.5, which becomes 17.
    return static_cast<int>(std::lround(length * times));
}

QSize Times(QSize size, qreal times) {
    return {Times(size.width(), times), Times(size.height(), times)};
}

// A widget whose children are placed by hand, by the game's own code: the dialog itself, a
// group box or a plain frame or panel. A composite control (a scroll area, a spin box) places
// its own parts and is left to do so.
bool PlacesByHand(const QWidget& widget) {
    // A widget with a layout has its children placed by that layout, so scaling their geometry by
    // hand would be overwritten.
    if (widget.layout() != nullptr) return false;
    const char* kind = widget.metaObject()->className();
    return widget.isWindow() || qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0 ||
           qstrcmp(kind, "QGroupBox") == 0;
}

} // namespace

FullScreenDialogs::FullScreenDialogs(QObject* parent, std::function<qreal()> scale)
    : QObject(parent), times(std::move(scale)) {
    qApp->installEventFilter(this);
}

FullScreenDialogs::~FullScreenDialogs() {
    // The filter is removed first, so no Show or Hide reaches this object while it gives sizes
    // back.
    qApp->removeEventFilter(this);
    // Full screen has ended: whatever is still enlarged is given back.
    const QList<QWidget*> dialogs = undo.keys();
    for (QWidget* dialog : dialogs)
        GiveBack(dialog);
}

qreal FullScreenDialogs::Magnification(const QWidget& dialog) {
    // Any widget inside the dialog can ask, since the property is read from its window.
    const QVariant times = dialog.window()->property(MagnificationProperty);
    return times.isValid() ? times.toReal() : 1.0;
}

bool FullScreenDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || qobject_cast<QDialog*>(widget) == nullptr) return false;
    // A dialog that is already enlarged is not enlarged again on a second Show. That would scale
    // its scaled sizes a second time.
    if (event->type() == QEvent::Show && !undo.contains(widget)) {
        const qreal scale = times();
        // At a scale of 1 or below nothing is changed and nothing is recorded, so the matching
        // Hide finds no entry.
        if (scale > 1.0) Enlarge(*widget, scale);
    } else if (event->type() == QEvent::Hide) {
        GiveBack(widget);
    }
    return false;
}

void FullScreenDialogs::Enlarge(QWidget& dialog, qreal scale) {
    // This creates the dialog's entry, which is what marks it as enlarged from here on.
    std::vector<std::function<void()>>& back = undo[&dialog];
    // If the dialog is deleted while enlarged, its entry goes too, so no dangling key is left in
    // undo.
    connect(&dialog, &QObject::destroyed, this, [this, at = &dialog] { undo.remove(at); });
    dialog.setProperty(MagnificationProperty, scale);
    // This is the first step recorded, so it runs last, and Magnification reports 1 again once
    // everything else is back.
    back.emplace_back([at = QPointer<QWidget>(&dialog)] {
        if (at) at->setProperty(MagnificationProperty, QVariant());
    });

    // Child windows are left out; a nested dialog is enlarged by its own Show.
    QList<QWidget*> widgets{&dialog};
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (!child->isWindow()) widgets << child;

    // Fonts first, every one read before any is changed: a child's own font is enlarged from
    // what it was, not from its enlarged parent's.
    struct FontOf {
        QPointer<QWidget> Widget;
        QFont Font;
        bool Own;
    };
    std::vector<FontOf> fonts;
    for (QWidget* widget : widgets)
        if (widget == &dialog || widget->testAttribute(Qt::WA_SetFont))
            fonts.push_back({widget, widget->font(), widget->testAttribute(Qt::WA_SetFont)});
    // Only the dialog and widgets with a font of their own are set. Other widgets inherit the
    // enlarged font from their parents.
    for (const FontOf& was : fonts) {
        QFont font = was.Font;
        // A font sized in pixels has no point size, so the pixel size is scaled instead: 8 pt at 2
        // becomes 16 pt, and 12 px at 1.5 becomes 18 px.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else if (font.pixelSize() > 0)
            font.setPixelSize(Times(font.pixelSize(), scale));
        was.Widget->setFont(font);
        back.emplace_back([was] {
            // A widget that had no font of its own gets an empty QFont back, not the copy read
            // here.
            if (was.Widget) was.Widget->setFont(was.Own ? was.Font : QFont());
        });
    }

    for (QWidget* widget : widgets) {
        const QPointer<QWidget> at(widget);
        const QSize least = widget->minimumSize(), most = widget->maximumSize();
        const QRect place = widget->geometry();
        // Sizes the game fixed, and places it gave by hand.
        if (!least.isNull() || most != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
            widget->setMinimumSize(Times(least, scale));
            widget->setMaximumSize(
                most.width() == QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Times(most.width(), scale),
                most.height() == QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Times(most.height(), scale));
            back.emplace_back([at, least, most] {
                if (!at) return;
                at->setMinimumSize(least);
                at->setMaximumSize(most);
            });
        }
        const QWidget* parent = widget->parentWidget();
        if (widget != &dialog && parent != nullptr && PlacesByHand(*parent) &&
            !widget->objectName().startsWith(QLatin1String("qt_"))) {
            // Position and size are both scaled. A control at (10, 20), 75 × 23, becomes (20, 40),
            // 150 × 46 at scale 2.
            widget->setGeometry(QRect(place.topLeft() * scale, Times(place.size(), scale)));
            back.emplace_back([at, place] {
                if (at) at->setGeometry(place);
            });
        } else if (widget == &dialog && dialog.layout() == nullptr) {
            widget->resize(Times(place.size(), scale));
            back.emplace_back([at, place] {
                if (at) at->resize(place.size());
            });
        }
        if (QLayout* layout = widget->layout()) {
            const QMargins margins = layout->contentsMargins();
            const int spacing = layout->spacing();
            layout->setContentsMargins(margins * scale);
            // A negative spacing leaves the spacing to the style, so it is kept as it is.
            if (spacing > 0) layout->setSpacing(Times(spacing, scale));
            back.emplace_back([at, margins, spacing] {
                if (!at || at->layout() == nullptr) return;
                at->layout()->setContentsMargins(margins);
                if (spacing > 0) at->layout()->setSpacing(spacing);
            });
        }
        // Pictures and icons drawn for the size they now show at, never stretched.
        if (auto* picture = dynamic_cast<PictureLabel*>(widget)) {
            // The picture is redrawn for its new size; the undo step sets it back to 1.
            picture->SetMagnification(scale);
            back.emplace_back([picture, at] {
                if (at) picture->SetMagnification(1);
            });
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !button->icon().isNull()) {
            const QSize icon = button->iconSize();
            button->setIconSize(Times(icon, scale));
            back.emplace_back([button, at, icon] {
                if (at) button->setIconSize(icon);
            });
        }
    }
    // A message box's icon is its own label, found by name and replaced by one drawn at this scale
    // and the box's device pixel ratio.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->icon() != QMessageBox::NoIcon)
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
            const QPixmap was = label->pixmap();
            label->setPixmap(MessageIcon(box->icon(), box->devicePixelRatioF(), scale));
            back.emplace_back([label, was, at = QPointer<QLabel>(label)] {
                if (at) label->setPixmap(was);
            });
        }
    // The layout is activated so the new minimum sizes and margins apply before the dialog
    // appears.
    if (QLayout* layout = dialog.layout()) layout->activate();
}

void FullScreenDialogs::GiveBack(QWidget* dialog) {
    const auto found = undo.find(dialog);
    if (found == undo.end()) return;
    // The steps are taken out before they run, so the dialog no longer counts as enlarged and a
    // second GiveBack returns at once.
    const std::vector<std::function<void()>> back = std::move(found.value());
    undo.erase(found);
    // The destroyed connection is dropped. Enlarge makes a new one each time, so keeping this one
    // would stack a connection per showing.
    disconnect(dialog, &QObject::destroyed, this, nullptr);
    // Last change first, so each size given back is the one before it.
    for (auto step = back.rbegin(); step != back.rend(); ++step)
        (*step)();
    // The layout is re-run at the restored sizes.
    if (QLayout* layout = dialog->layout()) layout->activate();
}

} // namespace grelk
