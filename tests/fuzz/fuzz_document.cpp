// libFuzzer entry (clang only): every input is one document.
//
//   fuzz_document -max_len=4096 -dict=documents.dict corpus/
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::fuzz::CheckDocument(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
