// The structured check of arbitrary bytes, for the three file classes (the first byte picks
// one): the records of a buffer write the text report that Examine prints for the same bytes
// as a file, their results agree, each record's field lies where its columns say, and a load
// from memory gives what a load of the file gives.
#include <string>

#include "fuzz_support.h"
#include "zelcfg.h"

namespace {

struct Collected {
  std::string text;  // the text report written from the error records
  int32_t errors = 0;
};

void ZEL_STDCALL Collect(const ZELFAULT* f, void* context) {
  Collected* c = static_cast<Collected*>(context);
  ZELFUZZ_CHECK(f->pszFile != nullptr && f->pszLineText != nullptr && f->pszField != nullptr &&
                f->pszMessage != nullptr && f->pszMessageUtf8 != nullptr && f->pszKept != nullptr);
  ZELFUZZ_CHECK(f->dwSuggestionCount <= ZEL_MAX_SUGGESTIONS);
  for (uint32_t i = 0; i < f->dwSuggestionCount; ++i) ZELFUZZ_CHECK(f->apszSuggestions[i] != nullptr);
  const std::string line = f->pszLineText;
  if (!line.empty()) {
    ZELFUZZ_CHECK(f->lColumn >= 1 && f->lColumn <= f->lEndColumn);
    ZELFUZZ_CHECK(static_cast<size_t>(f->lEndColumn - 1) <= line.size());
    ZELFUZZ_CHECK(line.compare(f->lColumn - 1, f->lEndColumn - f->lColumn, f->pszField) == 0);
  }
  if (f->lSeverity != ZEL_SEVERITY_ERROR) {
    ZELFUZZ_CHECK(f->lSeverity == ZEL_SEVERITY_WARNING && f->lCode > 0);
    return;
  }
  ZELFUZZ_CHECK(f->lCode < 0);
  ++c->errors;
  c->text += std::string("\"") + f->pszFile + "\"(" + std::to_string(f->lLine) + "):Error " +
             (f->pszMessage[0] != '\0' ? std::string(f->pszMessage) : std::to_string(f->lCode)) +
             "\n";
  if (!line.empty()) c->text += line + "\n" + std::string(f->lCaretColumn - 1, '-') + "^\n";
}

// What Examine of the file at `path` prints, and its result.
template <typename File>
std::string ExamineText(const char* path, int32_t* result) {
  char* bytes = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&bytes, &size);
  ZELFUZZ_CHECK(out != nullptr);
  File file;
  *result = file.Examine(path, out);
  fclose(out);
  std::string text(bytes, size);
  free(bytes);
  return text;
}

template <typename File>
void CheckClass(const char* path, const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const uint32_t length = static_cast<uint32_t>(size);
  int32_t examined = 0;
  const std::string text = ExamineText<File>(path, &examined);
  Collected collected;
  File checked;
  const int32_t result = checked.ExamineBufferFaults(path, bytes, length, Collect, &collected);
  ZELFUZZ_CHECK(result == examined);
  ZELFUZZ_CHECK(collected.text == text);
  if (result > 0) ZELFUZZ_CHECK(collected.errors == result);
  File fromFile;
  File fromBuffer;
  ZELFUZZ_CHECK(fromBuffer.LoadBuffer(path, bytes, length) == fromFile.Load(path));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static zelfuzz::InputFile input;
  const char* path = input.Write(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: CheckClass<ZelTgtStnInfo>(path, data + 1, size - 1); break;
    case 1: CheckClass<ZelStnInfo>(path, data + 1, size - 1); break;
    default: CheckClass<ZelStnTypeInfo>(path, data + 1, size - 1); break;
  }
  return 0;
}
