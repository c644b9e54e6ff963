/*
 * Builds the course state with its numerology tables already filled.
 */
#include "numerology_course.h"

NumerologyCourse::NumerologyCourse() { run.Tables.FillNumerologyTables(); }
