// levelcheck: tells a level author what is wrong with level files, one fault a line.
#include "levels/level_check.h"

#include <iostream>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: levelcheck [--hazards] FILE.lev...\n"
                 "Prints one line per fault in each level file and exits 1 when there is any.\n"
                 "--hazards also prints how many hazard cells each file holds.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool hazards = false;
    int files = 0;
    bool faulty = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--hazards") {
            hazards = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") return Usage();
        ++files;
        const std::string file(argument);
        const auto problems = grelk::CheckLevelFile(file);
        for (const auto& problem : problems)
            // The file's name as given, in its own bytes; the words in UTF-8.
            std::cout << file << ": " << grelk::ProblemText(problem).toStdString() << '\n';
        faulty = faulty || !problems.empty();
        if (hazards) {
            if (const auto text = grelk::ReadTextFile(file))
                std::cout << file << ": " << grelk::HazardCount(grelk::ParseLevel(*text))
                          << " hazards\n";
        }
    }
    if (files == 0) return Usage();
    return faulty ? 1 : 0;
}
