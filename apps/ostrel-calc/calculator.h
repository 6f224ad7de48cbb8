#pragma once

// ostrel-calc: runs assessment files through the wizard's presses and prints
// the results, rewrites them, or searches the protection measures.
int RunCalculator(int argc, char** argv);
