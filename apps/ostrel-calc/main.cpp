#include "apps/ostrel-calc/calculator.h"

int main(int argc, char** argv) {
  return RunCalculator(argc, argv);
}
