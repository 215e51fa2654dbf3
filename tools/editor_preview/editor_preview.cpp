// editor_preview: the level editor on its own, for screenshots and for trying it out.
// Usage: editor_preview [FILE.lev [FAULT]]: opens FILE, and picks fault number FAULT in the list.
#include "ui/art_resources.h"
#include "ui/editor/level_editor_window.h"

#include <QApplication>
#include <QListWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grelk::LoadArt();
    grelk::LevelEditorWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && !window.OpenFile(arguments[1])) return 1;
    if (arguments.size() > 2)
        window.findChild<QListWidget*>(QStringLiteral("faultList"))
            ->setCurrentRow(arguments[2].toInt() - 1);
    window.show();
    return QApplication::exec();
}
