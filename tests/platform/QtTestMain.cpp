// SPDX-License-Identifier: MIT
// Widgets need the application object before the first test builds one.
#include "platform/Application.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // No test needs a real screen, and listing the tests runs without the
    // environment that CTest gives a test run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    kestrune::platform::Application application(argc, argv);
    kestrune::platform::Application::setTitle("Kestrune");
    return RUN_ALL_TESTS();
}
