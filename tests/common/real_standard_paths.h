#pragma once
// While it lives, QStandardPaths gives the folders the $XDG_* variables name, as for a user
// (its test mode is off), with the home folder in the test's own place.
#include <QStandardPaths>

#include "scoped_variable.h"

class RealStandardPaths {
public:
    explicit RealStandardPaths(const QString& home) : m_home("HOME", home) { QStandardPaths::setTestModeEnabled(false); }
    ~RealStandardPaths() { QStandardPaths::setTestModeEnabled(true); }
    RealStandardPaths(const RealStandardPaths&) = delete;
    RealStandardPaths& operator=(const RealStandardPaths&) = delete;

private:
    ScopedVariable m_home;
};
