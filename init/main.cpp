#include "init/dv32_i.h"
#include "platform/term/run_program.h"

int main(int argc, char** argv) { return term::RunProgram(argc, argv, &init::InitializationMain); }
