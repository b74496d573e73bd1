#include "gui/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widgets need one QApplication for the whole run, made before any test.
int main(int argc, char** argv) {
    // Listing the tests at build time runs without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    zorbiut::gui::configureApplication(app);
    return RUN_ALL_TESTS();
}
