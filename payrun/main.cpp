#include "payrun/dorvi32_p.h"
#include "platform/runtime/run_program.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, &payrun::PayRunMain); }
