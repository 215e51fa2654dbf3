#include "ui/art_resources.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need an application object; GoogleTest runs inside it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grelk::LoadArt();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
