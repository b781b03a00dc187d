// SPDX-License-Identifier: MIT
// Widgets need the application object before the first test builds one.
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    kestrune::platform::Application application(argc, argv);
    kestrune::platform::Application::setTitle(QStringLiteral("Kestrune"));
    return RUN_ALL_TESTS();
}
