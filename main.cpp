#include "app/run_game.h"

int main(int argc, char** argv) {
    return grelk::RunGame(argc, argv);
}
