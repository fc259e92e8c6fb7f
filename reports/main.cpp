#include "platform/term/run_program.h"
#include "reports/reports_main.h"

int main(int argc, char** argv) { return term::RunProgram(argc, argv, &reports::ReportsMain); }
