#include "platform/runtime/run_program.h"
#include "reports/reports_main.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, &reports::ReportsMain); }
