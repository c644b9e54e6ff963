#pragma once
// Runs a step in a child process whose files cannot grow past a size limit (RLIMIT_FSIZE,
// with SIGXFSZ ignored): every write past the limit fails with EFBIG, the way a write fails on
// a full disk, and nothing needs mounting. The child starts as a copy of the test (its windows,
// its scripted message boxes) and sends back the text the step returns; the files the step
// left are there for the test to look at. QVERIFY does not reach the test from the child:
// the step returns what it saw, and the test checks it.
#include <QString>
#include <functional>

struct LimitedRun {
    // The child ran the step to its end in time.
    bool finished = false;
    QString result;
};

LimitedRun RunWithFileSizeLimit(qint64 limitBytes, const std::function<QString()>& step);
// Inside a step: the disk has room again (the limit goes back to what it was).
void LiftFileSizeLimit();
