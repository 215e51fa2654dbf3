// editor_preview: the level editor on its own, for screenshots and for trying it out.
// Usage: editor_preview [FILE.lev [FAULT]]: opens FILE, and picks fault number FAULT in the list.
// Its play-tests are silent and steer with the cursor keys.
#include "app/game_assembly.h"
#include "preferences/live_preferences.h"
#include "ui/art_resources.h"
#include "ui/editor/level_editor_window.h"

#include <QApplication>
#include <QListWidget>

namespace {

class Silence final : public grelk::Sounds {
public:
    bool MixInit() override { return true; }
    void MixLoadWave(const std::string& /*file*/, int /*slot*/) override {}
    void MixPlay(int /*slot*/, int /*loops*/) override {}
    void MixCloseAll() override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grelk::LoadArt();
    Silence silence;
    grelk::LivePreferences preferences;
    grelk::LevelEditorWindow window;
    window.SetPlayTestGames(grelk::PracticeGames(silence, preferences));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && !window.OpenFile(arguments[1])) return 1;
    if (arguments.size() > 2)
        window.findChild<QListWidget*>(QStringLiteral("faultList"))
            ->setCurrentRow(arguments[2].toInt() - 1);
    window.show();
    return QApplication::exec();
}
