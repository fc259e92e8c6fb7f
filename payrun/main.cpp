#include "payrun/dorvi32_p.h"
#include "platform/term/run_program.h"

int main(int argc, char** argv) { return term::RunProgram(argc, argv, &payrun::PayRunMain); }
