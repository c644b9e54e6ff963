#pragma once
// Entry point of a test program: one Qt Test class per program, as QTEST_MAIN gives, with the
// set-up every test shares (the user's real files out of reach, this build's modules).
#include <QApplication>
#include <QTest>

namespace orvanel_test {

// Before the application object: headless by default, test mode for the standard folders.
void prepareProcess();
// After it: modules from the build folder.
void prepareApplication();

} // namespace orvanel_test

#define ORVANEL_TEST_MAIN(Class)                                                                   \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        orvanel_test::prepareProcess();                                                            \
        QApplication app(argc, argv);                                                              \
        orvanel_test::prepareApplication();                                                        \
        Class test;                                                                                \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
