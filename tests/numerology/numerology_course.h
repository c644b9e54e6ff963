#pragma once
// A numerology course as the window owns it, without the window: the wizard state and the test
// on it, the tables filled, in a fresh test environment (program folder, settings file, seed).
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "fixtures.h"

struct NumerologyCourse {
    NumerologyCourse();

    TestEnvironment env;
    modLearnNumerologyRun::NumerologyRun run;
    modLearnNumerologyTest::NumerologyTest test{run};
};
