// Runs every line of standard input through the document checks, in one
// process: with the sanitizers on, a fault in the parser, the walk, the
// summary or the record writer stops the run at the line that caused it.
//
//   random_documents 300000 1 | check_lines
#include <cstdio>
#include <iostream>
#include <string>

#include "document_target.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  long count = 0;
  while (std::getline(std::cin, line)) {
    ostrel::fuzz::CheckDocument(line);
    ++count;
  }
  std::printf("%ld documents checked\n", count);
  return 0;
}
